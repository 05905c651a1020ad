/*
 * Builds a TweenCore whose members are other cores, and registers only that outer core with
 * TweenManager. Append and AppendInterval add members in playing order.
 */
#include "engine/time/Sequence.h"

#include "engine/time/TweenCore.h"
#include "engine/time/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<TweenCore>();
    TweenManager::Add(core);
    return Sequence(core);
}

Sequence& Sequence::Append(const Tweener& tween) {
    const auto& member = tween.Core();
    // An empty handle, a finished tween or one already in a sequence is ignored, so no tween is
    // added twice.
    if (!member || member->inSequence || member->Finished()) return *this;
    member->inSequence = true;
    // One real-time member switches the whole sequence; a later RealTime(false) switches it back.
    if (member->realTime) core_->realTime = true;
    core_->members.push_back(member);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A pause is a core with a duration but nothing to apply.
    auto pause = std::make_shared<TweenCore>();
    pause->duration = seconds;
    pause->inSequence = true;
    core_->members.push_back(pause);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    core_->onComplete = std::move(callback);
    return *this;
}

Sequence& Sequence::RealTime(bool realTime) {
    core_->realTime = realTime;
    return *this;
}

void Sequence::Rewind() { core_->Rewind(); }
void Sequence::Kill(bool complete) { core_->Kill(complete); }
bool Sequence::IsActive() const { return !core_->Finished(); }

}  // namespace engine
