// Programs started without waiting (the simulator program), and the wait for their end that
// processes no window events.
//
// Each program runs in a process group of its own, so that stopping it stops whatever it
// started too (a wrapper script's simulator, for one): nothing it started writes its output
// file after it was stopped, and nothing it left running outlives its run.
//
// Nor does anything of the group outlive this program, however it ends (a SIGKILL included):
// the program gets SIGKILL when this program's thread that started it ends, and a watcher
// in the group (forked before the program starts, holding nothing but one end of a pipe whose
// other end only this program holds) stops the whole group the moment that pipe closes, which
// the system does when this program ends. The program's own children are stopped that way
// too, which a parent-death signal alone would leave running.
//
// What the program writes is read while it is waited for and only its end is kept
// (platform::kKeptOutputBytes): a program that writes without end costs no more memory.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <algorithm>
#include <climits>
#include <cmath>

#include "gui/qtsystem.h"

namespace gui {

namespace {

// Runs in the watcher, a child of the started program's process before that program starts:
// keeps only the pipe's read end, waits until every write end has closed, then stops every
// process of its group (itself with them). Only calls that are safe after a fork.
[[noreturn]] void watchForParentEnd(int readEnd) {
  if (::close_range(0, unsigned(readEnd) - 1, 0) != 0 ||
      ::close_range(unsigned(readEnd) + 1, ~0U, 0) != 0)
    for (int fd = 0; fd < 65536; ++fd)
      if (fd != readEnd) ::close(fd);
  char c;
  while (::read(readEnd, &c, 1) < 0 && errno == EINTR) {
  }
  ::kill(0, SIGKILL);
  ::_exit(0);
}

class QtStartedProgram : public platform::StartedProgram {
 public:
  QtStartedProgram(std::unique_ptr<QProcess> p, int watchWriteEnd)
      : p_(std::move(p)), group_(pid_t(p_->processId())), watch_(watchWriteEnd) {}
  ~QtStartedProgram() override {
    if (p_->state() != QProcess::NotRunning) kill();
    // The watcher sees the pipe close and stops the group: nothing is left of the run.
    if (watch_ >= 0) ::close(watch_);
  }
  bool waitForEnd(double seconds) override {
    const double ms = std::clamp(seconds * 1000.0, 0.0, double(INT_MAX));
    const QDeadlineTimer deadline(qint64(std::llround(ms)), Qt::PreciseTimer);
    // The process object wakes the moment the program writes or ends; the time is only the
    // limit. Each piece it has read is taken at once, so it never holds more than one.
    while (p_->state() != QProcess::NotRunning) {
      keep(p_->readAll());
      if (deadline.hasExpired()) break;
      const int left = int(std::min<qint64>(deadline.remainingTime(), INT_MAX));
      // No more to read (the program closed its output) but still running: only its end or
      // the time is waited for.
      if (!p_->waitForReadyRead(left) && p_->state() != QProcess::NotRunning &&
          !deadline.hasExpired())
        p_->waitForFinished(int(std::min<qint64>(deadline.remainingTime(), INT_MAX)));
    }
    keep(p_->readAll());
    if (p_->state() != QProcess::NotRunning) return false;
    stopLeftovers();
    return true;
  }
  int exitCode() override {
    if (p_->state() != QProcess::NotRunning) return -1;
    return p_->exitStatus() == QProcess::NormalExit ? p_->exitCode() : -1;
  }
  QString output() override {
    keep(p_->readAll());
    // A kept end that starts within a character starts at the next one.
    qsizetype from = 0;
    if (cut_)
      while (from < kept_.size() && (uchar(kept_[from]) & 0xC0) == 0x80) ++from;
    return QString::fromLocal8Bit(QByteArrayView(kept_).sliced(from));
  }
  void kill() override {
    if (p_->state() == QProcess::NotRunning) return;
    // While the program has not been reaped its number is its group's, and no other
    // program's: the whole group goes, then the program is reaped.
    if (group_ > 0) ::kill(-group_, SIGKILL);
    p_->kill();
    p_->waitForFinished(3000);
    keep(p_->readAll());
  }

 private:
  // The last platform::kKeptOutputBytes of what the program wrote.
  void keep(const QByteArray& more) {
    if (more.isEmpty()) return;
    if (more.size() >= platform::kKeptOutputBytes) {
      kept_ = more.right(platform::kKeptOutputBytes);
      cut_ = true;
      return;
    }
    const qsizetype over = kept_.size() + more.size() - platform::kKeptOutputBytes;
    if (over > 0) {
      kept_.remove(0, over);
      cut_ = true;
    }
    kept_ += more;
  }

  // What the program left running in its group, stopped at once after its end. The group's
  // number is nobody else's while any of its processes lives, and the number of a group that
  // has just emptied is not handed out again until the system has gone round all the others.
  void stopLeftovers() {
    if (group_ > 0) ::kill(-group_, SIGKILL);
    group_ = 0;
  }

  std::unique_ptr<QProcess> p_;
  pid_t group_ = 0;
  int watch_ = -1;
  QByteArray kept_;
  bool cut_ = false;
};

}  // namespace

std::unique_ptr<platform::StartedProgram> QtProcessRunner::start(const QString& program,
                                                                 const QStringList& arguments,
                                                                 const QString& workingFolder) {
  auto p = std::make_unique<QProcess>();
  p->setProcessChannelMode(QProcess::MergedChannels);
  if (!workingFolder.isEmpty()) p->setWorkingDirectory(workingFolder);
  // The pipe the watcher waits on; both ends close on exec, so no other program holds one.
  int watch[2] = {-1, -1};
  if (::pipe2(watch, O_CLOEXEC) != 0) watch[0] = watch[1] = -1;
  const int readEnd = watch[0];
  const pid_t self = ::getpid();
  // In the child before the program starts: a group of its own, led by the program; SIGKILL
  // when this program goes (and at once when it has already gone); the group's watcher.
  p->setChildProcessModifier([readEnd, self] {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != self) ::_exit(127);
    if (readEnd >= 0 && ::fork() == 0) watchForParentEnd(readEnd);
  });
  p->start(program, arguments);
  if (readEnd >= 0) ::close(readEnd);
  if (!p->waitForStarted(10000)) {
    // A watcher forked for a program that did not start stops its group, itself alone.
    if (watch[1] >= 0) ::close(watch[1]);
    return nullptr;
  }
  return std::make_unique<QtStartedProgram>(std::move(p), watch[1]);
}

}  // namespace gui
