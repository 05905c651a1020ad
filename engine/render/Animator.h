#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// What a track moves on its target transform.
enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale, Custom };

/// A value at a time, seconds from the clip's start.
struct AnimationKey {
    float time = 0.0f;
    Vector3 value{0.0f};
};

/// Keys for one property of one transform, found by a name or "a/b" path below the animator's
/// object ("" is the object itself). Values between keys ease in and out.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<AnimationKey> keys;
    /// Custom tracks only: receives the target object and the value (a fade's alpha in x).
    /// It gets the target each time, so copies of the object drive their own targets.
    std::function<void(GameObject*, const Vector3&)> apply;
};

/// A short procedural animation: tracks played together for the time of the longest one.
struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    /// Starts over at the end instead of stopping (idle motions).
    bool loop = false;
    /// The last key time over all tracks, seconds.
    float length() const;
};

/// Plays a clip when its trigger is set ("HandRaise 0", "Start"). A clip that is set again
/// restarts; one that ends holds its last keys and the idle clip, if any, takes over.
class Animator : public Component {
public:
    /// Trigger name to the clip it plays.
    std::map<std::string, AnimationClip, std::less<>> clips;
    /// Plays whenever no triggered clip does; none when it has no tracks.
    AnimationClip idle;
    /// Playback rate; 1 by default.
    float speed = 1.0f;
    /// Runs on real time when true (scene fades during a pause or a load).
    bool useUnscaledTime = false;

    /// Starts the trigger's clip. An unknown trigger is logged as a warning and changes nothing.
    void SetTrigger(std::string_view trigger);
    bool HasTrigger(std::string_view trigger) const { return clips.find(trigger) != clips.end(); }
    /// The trigger whose clip plays now; empty when none does.
    const std::string& currentTrigger() const { return current_; }
    /// Seconds into the current clip.
    float clipTime() const { return time_; }
    /// How many times `trigger` was set on this animator (tests read it).
    int TriggerCount(std::string_view trigger) const;

    /// Advances by `seconds` and poses the targets (Update calls it).
    void Advance(float seconds);

    void Update() override;

private:
    void Pose(const AnimationClip& clip, float time);

    std::string current_;
    float time_ = 0.0f;
    float idleTime_ = 0.0f;
    std::map<std::string, int, std::less<>> counts_;
};

}  // namespace engine
