// Leaks on both sides of the ngspice library, for tests/lsan/check-suppressions.sh: ngspice's
// own (a blank circuit line, whose copy ngSpice_Circ keeps) and one of ours whose stack passes
// through ngspice (the print callback, called during the run, keeps each line it is given).
// Built only by the sanitizer build; the check reads the leak report it ends with.
#include <ngspice/sharedspice.h>

#include <cstring>
#include <string>
#include <vector>

namespace leakcheck {

bool running = false;

int onPrint(char* text, int, void*) {
  if (running) new std::string(text);  // the leak of ours
  return 0;
}
int onStatus(char*, int, void*) { return 0; }
int onExit(int, bool, bool, int, void*) { return 0; }
int onBackground(bool, int, void*) { return 0; }

}  // namespace leakcheck

int main() {
  using namespace leakcheck;
  ngSpice_Init(&onPrint, &onStatus, &onExit, nullptr, nullptr, &onBackground, nullptr);
  std::string noAskQuit = "set noaskquit";
  ngSpice_Command(noAskQuit.data());
  std::vector<std::string> lines = {"leak check", "V1 in 0 AC 1", "R1 in out 1k", "",
                                    "C1 out 0 1u", ".ac dec 5 1 1k", ".end"};
  std::vector<char*> circuit;
  for (std::string& l : lines) circuit.push_back(l.data());
  circuit.push_back(nullptr);
  ngSpice_Circ(circuit.data());
  std::string run = "run";
  running = true;
  ngSpice_Command(run.data());
  running = false;
  return 0;
}
