/*
 * Keeps one process-wide list of playing tweens and advances it once per Tick, by scaled or
 * unscaled time. Entries that are finished, orphaned or owned by a sequence are skipped at once
 * but erased only at the end of Tick, so Count and KillTarget apply the same Gone test.
 */
#include "engine/time/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/time/Time.h"
#include "engine/time/TweenCore.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<TweenCore>>& Playing() {
    static std::vector<std::shared_ptr<TweenCore>> playing;
    return playing;
}
bool Gone(const std::shared_ptr<TweenCore>& t) { return t->Finished() || t->inSequence || t->TargetDied(); }
}  // namespace

void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) { Playing().push_back(tween); }

void TweenManager::Tick() {
    auto& playing = Playing();
    // Tweens made during this pass start with the next one.
    const std::size_t count = playing.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexing and a copied pointer are needed because callbacks run by Advance may Add
        // tweens, which can reallocate the list.
        std::shared_ptr<TweenCore> t = playing[i];
        if (Gone(t)) continue;
        t->Advance(t->realTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    playing.erase(std::remove_if(playing.begin(), playing.end(), Gone), playing.end());
}

int TweenManager::KillTarget(const ObjectHandle* handle, bool complete) {
    int killed = 0;
    // Walks a copy, since Kill may run completion callbacks that add tweens.
    for (auto& t : std::vector(Playing())) {
        if (Gone(t) || t->target.get() != handle) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::Count() {
    return std::count_if(Playing().begin(), Playing().end(), [](const auto& t) { return !Gone(t); });
}

void TweenManager::Reset() { Playing().clear(); }

}  // namespace engine
