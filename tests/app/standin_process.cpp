#include "standin_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "peer_support/peer_server.h"

extern char** environ;

using namespace std::chrono_literals;

StandinProcess::StandinProcess(std::vector<std::string> arguments) {
  const std::string script = (peer::sourceDir() / "tests" / "standin" / "server.js").string();
  std::vector<std::string> args = {"node", script, "--port", "0", "--exit-on-eof"};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("stand-in: pipe failed");
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    throw std::runtime_error("stand-in: pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  const int spawned = ::posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  stdinFd_ = in[1];
  stdoutFd_ = out[0];
  if (spawned != 0) {
    ::close(stdinFd_);
    ::close(stdoutFd_);
    pid_ = -1;
    throw std::runtime_error(std::string("stand-in: cannot start node: ") + std::strerror(spawned));
  }
  reader_ = std::thread([this] { readOutput(); });

  const std::string prefix = "standin listening on 127.0.0.1:";
  const auto line = waitLine(prefix, 20s);
  if (!line) {
    stop();  // a constructor that throws gets no destructor call
    throw std::runtime_error("stand-in: did not report its port");
  }
  port_ = std::stoi(line->substr(line->find(prefix) + prefix.size()));
}

StandinProcess::~StandinProcess() { stop(); }

void StandinProcess::stop() {
  if (pid_ <= 0) return;
  ::close(stdinFd_);
  ::kill(pid_, SIGTERM);
  int status = 0;
  for (int i = 0; i < 500 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(10ms);
  if (::waitpid(pid_, &status, WNOHANG) == 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
  }
  pid_ = -1;
  if (reader_.joinable()) reader_.join();
  ::close(stdoutFd_);
}

void StandinProcess::readOutput() {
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
      lines_.push_back(pending.substr(start, end - start));
    }
    pending.erase(0, start);
    changed_.notify_all();
  }
  std::lock_guard lock(mutex_);
  ended_ = true;
  changed_.notify_all();
}

std::vector<std::string> StandinProcess::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::optional<std::string> StandinProcess::waitLine(std::string_view fragment, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  std::optional<std::string> found;
  changed_.wait_for(lock, timeout, [&] {
    for (const auto& line : lines_)
      if (line.find(fragment) != std::string::npos) return (found = line), true;
    return ended_;
  });
  return found;
}
