#include "standin_process.h"

#include <mutex>
#include <stdexcept>

#include "peer_support/peer_server.h"

using namespace std::chrono_literals;

StandinProcess::StandinProcess(std::vector<std::string> arguments) {
  const std::string script = (peer::sourceDir() / "tests" / "standin" / "server.js").string();
  std::vector<std::string> args = {script, "--port", "0", "--exit-on-eof"};
  args.insert(args.end(), arguments.begin(), arguments.end());
  process_ = std::make_unique<peer::NodeProcess>("stand-in", std::move(args), true,
                                                 [this](std::string line) { lines_.push_back(std::move(line)); });
  const std::string prefix = "standin listening on 127.0.0.1:";
  const auto line = waitLine(prefix, 20s);
  if (!line) throw std::runtime_error("stand-in: did not report its port");
  port_ = std::stoi(line->substr(line->find(prefix) + prefix.size()));
}

std::vector<std::string> StandinProcess::lines() const {
  std::lock_guard lock(process_->mutex());
  return lines_;
}

std::optional<std::string> StandinProcess::waitLine(std::string_view fragment, std::chrono::milliseconds timeout) {
  std::optional<std::string> found;
  process_->waitFor(timeout, [&] {
    // Each check scans from the first line, so a line printed before the call counts as well.
    for (const auto& line : lines_)
      if (line.find(fragment) != std::string::npos) return (found = line).has_value();
    return false;
  });
  return found;
}
