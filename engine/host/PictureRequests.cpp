#include "engine/host/PictureRequests.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {
namespace {
std::vector<PictureRequests::Request>& Pending() {
    static std::vector<PictureRequests::Request> pending;
    return pending;
}
}  // namespace

void PictureRequests::Add(const std::string& sprite, GameObject* model) {
    if (sprite.empty() || !model) return;
    SpriteLibrary::Register(sprite, Vector2(static_cast<float>(kPixels)));
    // Headless nothing takes them: keep the latest request of each sprite (it would draw over
    // the earlier ones anyway) and none of a model that is gone, so they stay as few as the
    // pictures however long the run.
    auto& pending = Pending();
    std::erase_if(pending, [&sprite](const Request& r) { return r.sprite == sprite || !r.model; });
    pending.push_back({sprite, Ref<GameObject>(model)});
}

std::vector<PictureRequests::Request> PictureRequests::Take() {
    std::vector<Request> taken;
    taken.swap(Pending());
    return taken;
}

void PictureRequests::Clear() { Pending().clear(); }

}  // namespace engine
