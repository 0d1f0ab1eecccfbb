/*
 * Gives the review steps their answers where no store takes part: the unavailable version reports
 * ServiceUnavailable inside the call, the scripted one runs the oldest kept callback when a test
 * answers. Requests and launches wait in separate lists.
 */
#include "services/store_review.h"

#include <utility>

namespace services {

std::string_view reviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ServiceUnavailable: return "ServiceUnavailable";
    case ReviewErrorCode::RequestFailed: return "RequestFailed";
    case ReviewErrorCode::LaunchFailed: return "LaunchFailed";
  }
  return "Unknown";
}

void UnavailableStoreReview::requestReviewFlow(RequestDone done) {
  if (done) done(ReviewErrorCode::ServiceUnavailable, {});
}

void UnavailableStoreReview::launchReviewFlow(const ReviewInfo&, LaunchDone done) {
  if (done) done(ReviewErrorCode::ServiceUnavailable);
}

bool ScriptedStoreReview::answerRequest(ReviewErrorCode code, ReviewInfo info) {
  if (requests.empty()) return false;
  // Moved out and erased before the call, because the callback may request again and grow the
  // vector, which could relocate a function that is still running.
  RequestDone done = std::move(requests.front());
  requests.erase(requests.begin());
  if (done) done(code, std::move(info));
  return true;
}

bool ScriptedStoreReview::answerLaunch(ReviewErrorCode code) {
  if (launches.empty()) return false;
  LaunchDone done = std::move(launches.front());
  launches.erase(launches.begin());
  if (done) done(code);
  return true;
}

}  // namespace services
