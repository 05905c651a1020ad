/*
 * Creates tweens by filling a TweenCore with functions that begin, apply and restore a value, then
 * hands it to TweenManager. The returned Tweener shares that core, so chained settings change the
 * registered tween. Moves and colours go through the To template, while Value builds its own core.
 * On an empty Tweener the setters and stops do nothing.
 */
#include "engine/time/Tween.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/time/TweenManager.h"

namespace engine {

Tweener& Tweener::Delay(float seconds) {
    // A negative delay becomes 0.
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tweener& Tweener::Ease(engine::Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tweener& Tweener::Ease(std::string_view name) {
    if (auto ease = EaseFromName(name)) return Ease(*ease);
    Log::Warning("Unknown easing curve \"" + std::string(name) + "\"");
    return *this;
}

Tweener& Tweener::RealTime(bool realTime) {
    if (core_) core_->realTime = realTime;
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

void Tweener::Rewind() {
    if (core_) core_->Rewind();
}

void Tweener::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

// A tween whose target died counts as inactive even if it has not finished.
bool Tweener::IsActive() const { return core_ && !core_->Finished() && !core_->TargetDied(); }
bool Tweener::IsComplete() const { return core_ && core_->complete; }

Tweener Tween::Play(std::shared_ptr<TweenCore> core) {
    // The manager receives the core before the caller chains its settings, which both see because
    // the pointer is shared.
    TweenManager::Add(core);
    return Tweener(std::move(core));
}

Tweener Tween::MoveLocal(Transform* target, const Vector3& to, float seconds) {
    return To<Vector3>(target, [target] { return target->localPosition(); },
                       [target](Vector3 v) { target->SetLocalPosition(v); }, to, seconds);
}

namespace {
Tweener MoveLocalAxis(Transform* target, int axis, float to, float seconds) {
    return Tween::To<float>(target, [target, axis] { return target->localPosition()[axis]; },
                            [target, axis](float value) {
                                // Reads the position anew at each step and replaces one component,
                                // so tweens on different axes can run together. Writing 2 to axis
                                // 1 of (3, 0, 5) gives (3, 2, 5).
                                Vector3 p = target->localPosition();
                                p[axis] = value;
                                target->SetLocalPosition(p);
                            },
                            to, seconds);
}
}  // namespace

Tweener Tween::MoveLocalX(Transform* target, float to, float seconds) { return MoveLocalAxis(target, 0, to, seconds); }
Tweener Tween::MoveLocalY(Transform* target, float to, float seconds) { return MoveLocalAxis(target, 1, to, seconds); }
Tweener Tween::MoveLocalZ(Transform* target, float to, float seconds) { return MoveLocalAxis(target, 2, to, seconds); }

// Same as MoveLocal but reads and writes the world position, so a parent's movement does not shift
// the end point.
Tweener Tween::Move(Transform* target, const Vector3& to, float seconds) {
    return To<Vector3>(target, [target] { return target->position(); },
                       [target](Vector3 v) { target->SetPosition(v); }, to, seconds);
}

Tweener Tween::Value(float from, float to, float seconds, std::function<void(float)> setter, Object* target) {
    auto core = std::make_shared<TweenCore>();
    // Without a target the tween has no handle tying it to an object's life.
    if (target) core->target = target->Handle();
    core->duration = seconds;
    // From 10 to 20, a t of 0.25 writes 12.5.
    core->apply = [setter, from, to](float t) { setter(from + (to - from) * t); };
    core->restore = [setter, from] { setter(from); };
    // The start is the given number, not one read from the target as in To, so begin writes it out
    // at once.
    core->begin = [setter, from] { setter(from); };
    return Play(core);
}

Tweener Tween::Color(Object* target, std::function<engine::Color()> getter,
                     std::function<void(engine::Color)> setter, const engine::Color& to, float seconds) {
    return To<engine::Color>(target, std::move(getter), std::move(setter), to, seconds);
}

int Tween::Kill(const Object* target, bool complete) {
    // Tweens are matched by the target's handle, the same one stored when they were created; a
    // null target stops nothing and returns 0.
    return target ? TweenManager::KillTarget(target->Handle().get(), complete) : 0;
}

}  // namespace engine
