#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Callbacks posted from any thread, run on the main thread in posting order at the start of a frame.
class MainThreadQueue {
 public:
  using Callback = std::function<void()>;

  void post(Callback callback);

  // Takes everything posted so far, in order; what is posted meanwhile waits for the next take.
  std::vector<Callback> take();

  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Callback> pending_;
};

}  // namespace engine
