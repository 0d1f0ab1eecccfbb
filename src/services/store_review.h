#pragma once

// The store's in-app review flow: first ask the store for the review information, then launch the
// flow with it. Each step completes later, once, through its callback, with an error code (and, for
// the request, the information the launch needs). A callback may run before the call returns.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class ReviewErrorCode {
  NoError,
  // This build or device has no store review service.
  ServiceUnavailable,
  RequestFailed,
  LaunchFailed,
};

// The code's name as the log shows it ("NoError", "ServiceUnavailable" ...).
std::string_view reviewErrorName(ReviewErrorCode code);

// What the store hands back for one review; only the launch reads it.
struct ReviewInfo {
  std::string token;
};

class StoreReview {
 public:
  using RequestDone = std::function<void(ReviewErrorCode, ReviewInfo)>;
  using LaunchDone = std::function<void(ReviewErrorCode)>;

  virtual ~StoreReview() = default;
  virtual void requestReviewFlow(RequestDone done) = 0;
  virtual void launchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
};

// Desktop implementation: there is no store, so every request answers ServiceUnavailable at once.
class UnavailableStoreReview final : public StoreReview {
 public:
  void requestReviewFlow(RequestDone done) override;
  void launchReviewFlow(const ReviewInfo& info, LaunchDone done) override;
};

// Test double: records the calls and keeps their callbacks until the test answers them.
class ScriptedStoreReview final : public StoreReview {
 public:
  void requestReviewFlow(RequestDone done) override { requests.push_back(std::move(done)); }
  void launchReviewFlow(const ReviewInfo& info, LaunchDone done) override {
    launchedWith.push_back(info);
    launches.push_back(std::move(done));
  }

  // Answers the oldest open request or launch; false when there is none.
  bool answerRequest(ReviewErrorCode code, ReviewInfo info = {});
  bool answerLaunch(ReviewErrorCode code);

  std::vector<RequestDone> requests;
  std::vector<LaunchDone> launches;
  std::vector<ReviewInfo> launchedWith;
};

}  // namespace services
