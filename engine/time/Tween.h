#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Ease.h"

namespace engine {

struct TweenCore;
class Transform;

/// A handle on a playing tween, for chaining its settings:
/// `Tween::MoveLocalY(t, 2, 1).Delay(0.5f).Ease(Ease::InOutQuint).RealTime().OnComplete(fn)`.
/// Handles share the tween; dropping them does not stop it.
class Tweener {
public:
    Tweener() = default;
    explicit Tweener(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tweener& Delay(float seconds);
    Tweener& Ease(engine::Ease ease);
    /// By name ("InOutQuint"); an unknown name keeps the current curve and logs a warning.
    Tweener& Ease(std::string_view name);
    /// Runs on real time, unaffected by the time scale.
    Tweener& RealTime(bool realTime = true);
    Tweener& OnComplete(std::function<void()> callback);

    /// Puts the target back where this tween started it and stops it.
    void Rewind();
    /// Stops it where it is (or at its end when `complete`, running OnComplete).
    void Kill(bool complete = false);
    /// Still playing.
    bool IsActive() const;
    bool IsComplete() const;
    const std::shared_ptr<TweenCore>& Core() const { return core_; }

private:
    std::shared_ptr<TweenCore> core_;
};

/// Tweens of positions, values and colours. Each starts playing on the next frame, takes its
/// start value when its delay is over, and dies with its target. The default curve is OutQuad.
class Tween {
public:
    static Tweener MoveLocal(Transform* target, const Vector3& to, float seconds);
    static Tweener MoveLocalX(Transform* target, float to, float seconds);
    static Tweener MoveLocalY(Transform* target, float to, float seconds);
    static Tweener MoveLocalZ(Transform* target, float to, float seconds);
    /// World position.
    static Tweener Move(Transform* target, const Vector3& to, float seconds);

    /// Anchored position of an interface rectangle (any type with anchoredPosition() and
    /// SetAnchoredPosition(Vector2)).
    template <class R> static Tweener AnchorPos(R* rect, const Vector2& to, float seconds);
    template <class R> static Tweener AnchorPosX(R* rect, float to, float seconds);
    template <class R> static Tweener AnchorPosY(R* rect, float to, float seconds);

    /// A number from `from` to `to`, written through `setter`; dies with `target` when given.
    static Tweener Value(float from, float to, float seconds, std::function<void(float)> setter,
                         Object* target = nullptr);
    static Tweener Color(Object* target, std::function<engine::Color()> getter,
                         std::function<void(engine::Color)> setter, const engine::Color& to, float seconds);

    /// Any interpolable value read with `getter` and written with `setter`.
    template <class V>
    static Tweener To(Object* target, std::function<V()> getter, std::function<void(V)> setter, V to, float seconds);

    /// Stops every tween on `target`; returns how many.
    static int Kill(const Object* target, bool complete = false);

private:
    static Tweener Play(std::shared_ptr<TweenCore> core);
};

}  // namespace engine

#include "engine/time/TweenCore.h"

namespace engine {

template <class V>
Tweener Tween::To(Object* target, std::function<V()> getter, std::function<void(V)> setter, V to, float seconds) {
    auto core = std::make_shared<TweenCore>();
    if (target) core->target = target->Handle();
    core->duration = seconds;
    auto start = std::make_shared<V>();
    core->begin = [getter, start] { *start = getter(); };
    core->apply = [setter, start, to](float t) { setter(*start + (to - *start) * t); };
    core->restore = [setter, start] { setter(*start); };
    return Play(core);
}

template <class R> Tweener Tween::AnchorPos(R* rect, const Vector2& to, float seconds) {
    return To<Vector2>(rect, [rect] { return rect->anchoredPosition(); },
                       [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, to, seconds);
}
template <class R> Tweener Tween::AnchorPosX(R* rect, float to, float seconds) {
    return To<float>(rect, [rect] { return rect->anchoredPosition().x; },
                     [rect](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); }, to, seconds);
}
template <class R> Tweener Tween::AnchorPosY(R* rect, float to, float seconds) {
    return To<float>(rect, [rect] { return rect->anchoredPosition().y; },
                     [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, to, seconds);
}

}  // namespace engine
