/*
 * Runs a shell command in a forked child that writes to a file in a temporary folder. The waits
 * poll that file and the child's state. HasEnded reaps the child and keeps its exit code for them.
 */
#include "tools/process/Process.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <system_error>
#include <thread>

#include "engine/storage/Files.h"

namespace {

bool Eventually(const std::function<bool()>& done) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + 60s;
  while (!done()) {
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

}  // namespace

Process::Process(const std::string& command) {
  // The shell's exec replaces the shell, so signals sent to pid_ reach the command itself.
  const std::string line = fmt::format("exec {} >'{}/output' 2>&1", command, folder_.Path());
  pid_ = fork();
  if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (pid_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);  // A parent that crashes leaves nothing running.
  execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
  _exit(127);
}

std::string Process::Output() const { return Files::Read(folder_.Path() + "/output").value_or(""); }

bool Process::WaitFor(const std::string& text) {
  size_t found = std::string::npos;
  Eventually([&] {
    // Checked before reading, so output written just before the exit is still searched.
    const bool ended = HasEnded();
    found = Output().find(text, consumed_);
    return ended || found != std::string::npos;
  });
  if (found == std::string::npos) return false;
  consumed_ = found + text.size();
  return true;
}

// Kills a child that outlasts the 60 seconds, then polls again until it is reaped.
int Process::Wait() {
  while (!Eventually([this] { return HasEnded(); })) kill(pid_, SIGKILL);
  return *exitCode_;
}

int Process::Terminate() {
  if (!HasEnded()) kill(pid_, SIGTERM);
  return Wait();
}

bool Process::HasEnded() {
  int status = 0;
  // A child can be reaped only once, so a stored code skips waitpid.
  if (!exitCode_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return exitCode_.has_value();
}
