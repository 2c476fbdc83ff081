#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->tag == t; }

bool Component::isActiveAndEnabled() const {
    return !IsDestroyed() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on || IsDestroyed()) return;
    enabled_ = on;
    if (!awoken_) return;  // Awake has not run: the object is inactive or still being built
    if (on)
        World::Get().Activate(this);
    else
        World::Get().Deactivate(this);
}

// The base steps run only for components that do not override them; the first call takes the
// component off that step's list.
void Component::Update() { steps_ &= static_cast<uint8_t>(~kUpdateStep); }
void Component::LateUpdate() { steps_ &= static_cast<uint8_t>(~kLateUpdateStep); }
void Component::FixedUpdate() { steps_ &= static_cast<uint8_t>(~kFixedUpdateStep); }
void Component::OnTriggerEnter2D(Collider2D* /*other*/) { steps_ &= static_cast<uint8_t>(~kTriggerEnterStep); }
void Component::OnTriggerExit2D(Collider2D* /*other*/) { steps_ &= static_cast<uint8_t>(~kTriggerExitStep); }

RoutineHandle Component::StartCoroutine(Routine routine) { return World::Get().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle& handle) { World::Get().StopRoutine(handle); }
void Component::StopAllCoroutines() { World::Get().StopRoutinesOf(this); }

}  // namespace eng
