/*
 * Starts node with its input and output on pipes, splits the output into lines on a reader thread,
 * and shuts the process down. The constructor spawns first and starts the reader last, once the
 * descriptors are set. stop closes the input, signals and reaps the child, then joins the reader,
 * which finishes when the output ends.
 */
#include "peer_support/node_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace peer {

using namespace std::chrono_literals;

NodeProcess::NodeProcess(std::string what, std::vector<std::string> args, bool withStderr,
                         std::function<void(std::string line)> onLine)
    : what_(std::move(what)), onLine_(std::move(onLine)) {
  // Must come before the pointers below are taken, as inserting can move the strings.
  args.insert(args.begin(), "node");
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int in[2], out[2];
  // Close-on-exec keeps these ends out of other children; a copy of the write end held elsewhere
  // would hide the end of input from node. The dup2 actions below give the child descriptors
  // without that flag.
  if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error(what_ + ": pipe failed");
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    throw std::runtime_error(what_ + ": pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (withStderr) posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  const int spawned = ::posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  stdinFd_ = in[1];
  stdoutFd_ = out[0];
  // posix_spawnp returns the error number instead of setting errno.
  if (spawned != 0) {
    ::close(stdinFd_);
    ::close(stdoutFd_);
    pid_ = -1;
    throw std::runtime_error(what_ + ": cannot start node: " + std::strerror(spawned));
  }
  reader_ = std::thread([this] { readOutput(); });
}

NodeProcess::~NodeProcess() { stop(); }

void NodeProcess::writeInput(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(stdinFd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error(what_ + ": cannot write its input: " + std::strerror(errno));
    done += static_cast<std::size_t>(n);
  }
}

void NodeProcess::stop() {
  // Makes a second call harmless, such as the destructor's after an explicit stop.
  if (pid_ <= 0) return;
  ::close(stdinFd_);
  ::kill(pid_, SIGTERM);
  int status = 0;
  // waitpid gives 0 while the child runs, so this waits up to 500 x 10 ms = 5 s. Once the child is
  // reaped, the next call gives -1 and the SIGKILL branch is skipped.
  for (int i = 0; i < 500 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(10ms);
  if (::waitpid(pid_, &status, WNOHANG) == 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
  }
  pid_ = -1;
  if (reader_.joinable()) reader_.join();
  ::close(stdoutFd_);
}

void NodeProcess::readOutput() {
  // Keeps a line cut by a read: "STEP 1 O" then "K\nPO" hands over "STEP 1 OK" and leaves "PO".
  std::string pending;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(stdoutFd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(chunk, static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      std::lock_guard lock(mutex_);
      onLine_(pending.substr(start, end - start));
    }
    pending.erase(0, start);
    changed_.notify_all();
  }
  // Set under the lock, so a waiter cannot check ended_ and then sleep through the notification.
  std::lock_guard lock(mutex_);
  ended_ = true;
  changed_.notify_all();
}

}  // namespace peer
