/*
 * Plays keyframed clips on the transforms below an object. A trigger selects a clip and poses its
 * first moment at once; each update then moves the clock on and poses again, until the clip ends
 * and the idle clip takes over. Clips refer to targets by path, looked up at every pose.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Needs keys in ascending time order; times outside them hold the first or last value. Two keys at
// the same time make a jump.
Vector3 Sample(const std::vector<AnimationKey>& keys, float time) {
    if (keys.empty()) return Vector3(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        if (time > b.time) continue;
        float span = b.time - a.time;
        float t = span > 0.0f ? (time - a.time) / span : 1.0f;
        // Smoothstep flattens the motion at both keys: t = 0.25 becomes 0.15625, while 0.5 stays
        // 0.5.
        t = t * t * (3.0f - 2.0f * t);
        return glm::mix(a.value, b.value, t);
    }
    return keys.back().value;
}

}  // namespace

float AnimationClip::length() const {
    float longest = 0.0f;
    for (const AnimationTrack& track : tracks)
        if (!track.keys.empty()) longest = std::max(longest, track.keys.back().time);
    return longest;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!HasTrigger(trigger)) {
        Log::Warning("Animator on '" + name() + "' has no trigger '" + std::string(trigger) + "'");
        return;
    }
    ++counts_[std::string(trigger)];
    current_ = std::string(trigger);
    time_ = 0.0f;
    Pose(clips.find(trigger)->second, 0.0f);
}

int Animator::TriggerCount(std::string_view trigger) const {
    auto it = counts_.find(trigger);
    return it == counts_.end() ? 0 : it->second;
}

void Animator::Update() { Advance((useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed); }

void Animator::Advance(float seconds) {
    if (!current_.empty()) {
        auto it = clips.find(current_);
        // `clips` is public, so the playing clip may have been removed; idle then takes over in
        // this same call.
        if (it == clips.end()) {
            current_.clear();
        } else {
            const AnimationClip& clip = it->second;
            time_ += seconds;
            float length = clip.length();
            if (clip.loop && length > 0.0f) {
                // Keeps the overshoot, so a loop runs evenly: 1.2 seconds into a 1 second clip
                // becomes 0.2.
                time_ = std::fmod(time_, length);
            } else if (time_ >= length) {
                // Posed at the exact end, so a long frame can't skip the last keys. Idle starts
                // from zero on the next call.
                Pose(clip, length);
                current_.clear();
                idleTime_ = 0.0f;
                return;
            }
            Pose(clip, time_);
            return;
        }
    }
    if (idle.tracks.empty()) return;
    idleTime_ += seconds;
    float length = idle.length();
    if (length > 0.0f) idleTime_ = std::fmod(idleTime_, length);
    Pose(idle, idleTime_);
}

void Animator::Pose(const AnimationClip& clip, float time) {
    for (const AnimationTrack& track : clip.tracks) {
        Transform* target = track.path.empty() ? transform() : transform()->Find(track.path);
        // A path that finds nothing skips only its own track; the others still play.
        if (!target || track.keys.empty()) continue;
        Vector3 v = Sample(track.keys, time);
        switch (track.property) {
            case AnimatedProperty::LocalPosition: target->SetLocalPosition(v); break;
            case AnimatedProperty::LocalEulerAngles: target->SetLocalEulerAngles(v); break;
            case AnimatedProperty::LocalScale: target->SetLocalScale(v); break;
            case AnimatedProperty::Custom:
                if (track.apply) track.apply(target->gameObject(), v);
                break;
        }
    }
}

}  // namespace engine
