// startandwait PROGRAM FOLDER: starts PROGRAM in FOLDER as the window starts the simulator
// program and waits for its end (at most ten minutes). The tests kill this process to see
// that nothing of the program outlives the one that started it.
#include <QCoreApplication>

#include "gui/qtsystem.h"
#include "spice/ngspiceprogram.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return 2;
  gui::QtProcessRunner runner;
  const spice::ShellResult r = spice::ShellAndWait(
      runner, QString::fromLocal8Bit(argv[1]), {}, QString::fromLocal8Bit(argv[2]), 600);
  return r.Started ? 0 : 1;
}
