#pragma once

#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/task.h"
#include "services/store_review.h"

namespace engine {
class GameObject;
}

// Runs the store's in-app review flow: asks for the review information, launches the flow with
// it, and hides the given object when the flow ends, whatever its result.
class ReviewManagerScript : public engine::Component {
 public:
  using ServiceFactory = std::function<std::shared_ptr<services::StoreReview>()>;

  // The store's review service object of the running request; made anew for each request.
  std::shared_ptr<services::StoreReview> _reviewManager;

  void RequestReview(engine::GameObject& rootGO);

  // Makes the review service objects: by default the desktop one, which has no store.
  static void setServiceFactory(ServiceFactory factory);

 private:
  engine::Task review(engine::Handle<engine::GameObject> rootGO, std::shared_ptr<services::StoreReview> service);
};
