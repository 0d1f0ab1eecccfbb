/*
 * Runs the two-step review flow as a coroutine: request the information, then launch with it. Each
 * step turns a service callback into an awaitable operation, and each outcome ends in hiding the
 * caller's object. The service comes from a replaceable factory shared by all instances.
 */
#include "menu/review/ReviewManagerScript.h"

#include <string>
#include <utility>

#include "core/files/MyDebug.h"
#include "engine/async_operation.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace {

ReviewManagerScript::ServiceFactory& factory() {
  // Returned by reference so that setServiceFactory can replace the stored function.
  static ReviewManagerScript::ServiceFactory made = [] { return std::make_shared<services::UnavailableStoreReview>(); };
  return made;
}

void hide(const engine::Handle<engine::GameObject>& object) {
  if (engine::GameObject* o = object.get()) o->setActive(false);
}

}  // namespace

void ReviewManagerScript::setServiceFactory(ServiceFactory made) {
  // An empty function restores the default, so RequestReview always has something to call.
  factory() = made ? std::move(made) : [] { return std::make_shared<services::UnavailableStoreReview>(); };
}

void ReviewManagerScript::RequestReview(engine::GameObject& rootGO) {
  _reviewManager = factory()();
  // A handle is passed because the object may be destroyed while the flow is waiting; hide then
  // finds nothing and returns.
  startTask(review(engine::Handle<engine::GameObject>(rootGO), _reviewManager));
}

// The coroutine holds its own share of the service, so a second request that replaces
// _reviewManager does not destroy the one in use here.
engine::Task ReviewManagerScript::review(engine::Handle<engine::GameObject> rootGO,
                                         std::shared_ptr<services::StoreReview> service) {
  using services::ReviewErrorCode;
  engine::AsyncOperation<std::pair<ReviewErrorCode, services::ReviewInfo>> request;
  service->requestReviewFlow(
      [request](ReviewErrorCode code, services::ReviewInfo info) mutable { request.complete(code, std::move(info)); });
  const auto [requestCode, info] = co_await request;
  if (requestCode != ReviewErrorCode::NoError) {
    engine::Log::error("Error requesting review: " + std::string(services::reviewErrorName(requestCode)));
    hide(rootGO);
    co_return;
  }
  engine::AsyncOperation<ReviewErrorCode> launch;
  service->launchReviewFlow(info, [launch](ReviewErrorCode code) mutable { launch.complete(code); });
  const ReviewErrorCode launchCode = co_await launch;
  if (launchCode != ReviewErrorCode::NoError) {
    engine::Log::error("Error launching review flow: " + std::string(services::reviewErrorName(launchCode)));
    hide(rootGO);
    co_return;
  }
  hide(rootGO);
  MyDebug::Log("Review request sent");
  co_await engine::nextFrame();
}
