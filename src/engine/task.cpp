/*
 * Runs coroutine tasks one step at a time. start() takes over the coroutine and runs it to its
 * first wait; WaitAwaiter stores that wait in the task's record, and the two resume passes later
 * pick the records that are due and continue them from resumePoint. Finishing a record and
 * destroying its coroutine are separate steps, because a frame must not be destroyed while it is
 * executing. Finished records stay in records_ until compact() runs.
 */
#include "engine/task.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"

namespace engine {

void detail::WaitAwaiter::await_suspend(Task::Handle h) {
  TaskRecord* record = h.promise().record;
  if (!record) throw std::logic_error("a task awaited outside a started task");
  const Time& time = record->scheduler->time();
  // The handle is the innermost task; awaiting a nested task passes the record down to it, so the
  // wait resumes there and not at the root.
  record->resumePoint = h;
  record->wait = kind;
  record->waitId++;
  // Both wake values are set for every kind, but only the matching one is read. A wait begun in
  // frame 10 wakes in frame 11.
  record->wakeFrame = time.frameCount + 1;
  record->wakeTime = time.time + seconds;
  record->condition = std::move(condition);
}

bool TaskHandle::running() const {
  auto record = record_.lock();
  return record && !record->finished;
}

void TaskHandle::stop() {
  if (auto record = record_.lock()) record->scheduler->stop(*record);
}

TaskScheduler::~TaskScheduler() { stopAll(); }

TaskHandle TaskScheduler::start(Component& owner, Task task) {
  if (!task.valid()) return {};
  auto record = std::make_shared<detail::TaskRecord>();
  Task::Handle root = task.release();
  root.promise().record = record.get();
  record->scheduler = this;
  record->owner = &owner;
  record->root = root;
  record->resumePoint = root;
  owner.taskCount_++;
  // Listed before the first step runs, so that a stop of the owner's tasks during that step finds
  // this one.
  records_.push_back(record);
  resume(*record);
  return TaskHandle(record);
}

void TaskScheduler::finish(detail::TaskRecord& record) {
  record.finished = true;
  record.condition = nullptr;
  record.owner->taskCount_--;
  finishedCount_++;
}

void TaskScheduler::stop(detail::TaskRecord& record) {
  if (record.finished) return;
  finish(record);
  // A task stopping itself is destroyed once its current step returns.
  if (!record.running) std::exchange(record.root, {}).destroy();
}

// Destroying a coroutine runs the destructors of its locals, which may start tasks and grow
// records_; hence the index loop and the copied pointer that keeps the record alive.
void TaskScheduler::stopAllOf(const Component& owner) {
  if (owner.taskCount_ == 0) return;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    auto record = records_[i];
    if (record->owner == &owner) stop(*record);
  }
}

void TaskScheduler::stopAll() {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    auto record = records_[i];
    stop(*record);
  }
  records_.clear();
  finishedCount_ = 0;
}

void TaskScheduler::resume(detail::TaskRecord& record) {
  record.wait = detail::WaitKind::None;
  record.condition = nullptr;
  record.running = true;
  record.resumePoint.resume();
  record.running = false;
  // The record holds an untyped handle; it is rebuilt with its promise type to reach the stored
  // error.
  auto root = Task::Handle::from_address(record.root.address());
  if (!record.finished && !root.done()) return;
  // Ended, or stopped during its own step (its failure, if any, is still logged).
  std::exception_ptr error = root.done() ? root.promise().error : nullptr;
  if (!record.finished) finish(record);
  std::exchange(record.root, {}).destroy();
  if (error) Engine::logFailure("task of \"" + record.owner->gameObject().path() + "\"", error);
}

void TaskScheduler::resumeFrameWaits() {
  // Tasks started during this pass have already run their first step, so they are first looked at
  // in the next pass.
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::TaskRecord& record = *records_[i];
    if (record.finished) continue;
    bool ready = false;
    switch (record.wait) {
      case detail::WaitKind::NextFrame: ready = time_.frameCount >= record.wakeFrame; break;
      // The small tolerance keeps rounding in the time sum from delaying the wake by a frame.
      case detail::WaitKind::Seconds: ready = time_.time + 1e-9 >= record.wakeTime; break;
      case detail::WaitKind::Until: ready = conditionHolds(record); break;
      case detail::WaitKind::None:
      case detail::WaitKind::EndOfFrame: break;
    }
    if (ready) resume(*records_[i]);
  }
  compact();
}

bool TaskScheduler::conditionHolds(detail::TaskRecord& record) {
  // The condition may stop its own task or destroy its owner: it is held here, and the task's frame
  // is kept (as during a step) until it returns.
  std::function<bool()> condition = std::move(record.condition);
  bool holds = false, failed = false;
  // Marks the task as mid-step, so stop() leaves its coroutine alive until the condition has
  // returned.
  record.running = true;
  try {
    holds = condition();
  } catch (...) {
    Engine::logFailure("wait condition of a task of \"" + record.owner->gameObject().path() + "\"",
                       std::current_exception());
    failed = true;
  }
  record.running = false;
  if (failed) stop(record);
  if (record.finished) {
    // After a throw, stop() has already destroyed the root, as running was false by then; after a
    // stop from inside the condition it is still here to destroy.
    if (record.root) std::exchange(record.root, {}).destroy();
    return false;
  }
  // Put back for the next frame's test; resume() clears it if the wait is over.
  record.condition = std::move(condition);
  return holds;
}

void TaskScheduler::resumeEndOfFrame() {
  // Collected first, so a task that waits for the end of the frame again is not resumed twice in
  // one pass. The wait id skips a record that has moved on to a newer wait.
  std::vector<std::pair<std::shared_ptr<detail::TaskRecord>, std::uint64_t>> due;
  for (const auto& record : records_)
    if (!record->finished && record->wait == detail::WaitKind::EndOfFrame) due.emplace_back(record, record->waitId);
  for (auto& [record, waitId] : due)
    if (!record->finished && record->wait == detail::WaitKind::EndOfFrame && record->waitId == waitId) resume(*record);
  compact();
}

std::size_t TaskScheduler::runningCount() const { return records_.size() - finishedCount_; }

void TaskScheduler::compact() {
  // Waits until a quarter of the records are finished: of 100, 24 stay and 25 are swept. It is
  // called only after the passes, as erasing would shift the indices they use.
  if (finishedCount_ == 0 || finishedCount_ * 4 < records_.size()) return;
  std::erase_if(records_, [](const auto& r) { return r->finished; });
  finishedCount_ = 0;
}

}  // namespace engine
