/*
 * Hands callbacks between threads through a vector guarded by a mutex.
 */
#include "engine/main_thread_queue.h"

namespace engine {

void MainThreadQueue::post(Callback callback) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(callback));
}

std::vector<MainThreadQueue::Callback> MainThreadQueue::take() {
  std::vector<Callback> taken;
  std::lock_guard lock(mutex_);
  // Swapping keeps the lock short, and the callbacks later run without it, so they may post again.
  taken.swap(pending_);
  return taken;
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace engine
