#include "engine/anim/clip_player.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

void ClipPlayer::start(std::shared_ptr<const AnimationClip> clip, GameObject& root) {
  clip_ = std::move(clip);
  time_ = 0;
  loops_ = 0;
  includeStart_ = true;
  playing_ = true;
  ++generation_;
  bind(root);
  apply(0);
}

void ClipPlayer::stop() {
  if (!playing_) return;
  playing_ = false;
  ++generation_;
}

void ClipPlayer::bind(GameObject& root) {
  bindings_.clear();
  bool complete = true;
  for (const auto& curve : clip_->curves()) {
    Binding binding;
    GameObject* object = curve.path.empty() ? &root : root.findChild(curve.path);
    binding.object = object;
    const bool wantsTint = curve.property == AnimProperty::Color || curve.property == AnimProperty::Alpha;
    if (object && wantsTint) {
      binding.tint = object->getComponent<Tintable>();
      binding.tintOwner = dynamic_cast<Component*>(binding.tint);
      if (!binding.tint) binding.object.reset();
    }
    complete = complete && binding.object;
    bindings_.push_back(binding);
  }
  if (complete || std::find(warned_.begin(), warned_.end(), clip_.get()) != warned_.end()) return;
  warned_.push_back(clip_.get());
  std::string missing;
  for (std::size_t i = 0; i < bindings_.size(); ++i)
    if (!bindings_[i].object) missing += (missing.empty() ? "\"" : ", \"") + clip_->curves()[i].path + "\"";
  Log::warning("Animation clip \"" + clip_->name() + "\" on \"" + root.path() + "\" finds nothing to animate at " +
               missing);
}

void ClipPlayer::apply(float t) {
  const auto& curves = clip_->curves();
  const std::uint64_t generation = generation_;
  for (std::size_t i = 0; i < curves.size() && generation_ == generation; ++i) {
    GameObject* object = bindings_[i].object.get();
    if (!object) continue;
    const AnimationCurve& curve = curves[i];
    const auto v = curve.sample(t);
    Transform& transform = object->transform();
    switch (curve.property) {
      case AnimProperty::Position: transform.setLocalPosition({v[0], v[1], v[2]}); break;
      case AnimProperty::Rotation: {
        Vec3 euler = transform.localEulerAngles();
        euler.z = v[0];
        transform.setLocalEulerAngles(euler);
        break;
      }
      case AnimProperty::EulerAngles: transform.setLocalEulerAngles({v[0], v[1], v[2]}); break;
      case AnimProperty::Scale: transform.setLocalScale({v[0], v[1], v[2]}); break;
      case AnimProperty::Color:
        if (bindings_[i].tintOwner) bindings_[i].tint->setTint({v[0], v[1], v[2], v[3]});
        break;
      case AnimProperty::Alpha:
        if (bindings_[i].tintOwner) {
          Color c = bindings_[i].tint->tint();
          c.a = v[0];
          bindings_[i].tint->setTint(c);
        }
        break;
      case AnimProperty::Active: object->setActive(v[0] >= 0.5f); break;
    }
  }
}

}  // namespace engine
