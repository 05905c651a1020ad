#include "src/world/ShowroomScene.h"

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/platform/Log.h"

namespace bidtown {
namespace {

using namespace engine;

/// Turns its object slowly and bobs it up and down, so a run shows the loop is alive.
class Turntable : public Component {
public:
    float degreesPerSecond = 30.0f;

    void Start() override { StartRoutine(Bob()); }
    void Update() override { transform()->Rotate({0.0f, degreesPerSecond * Time::deltaTime(), 0.0f}); }

private:
    Routine Bob() {
        for (;;) {
            Tween::MoveLocalY(transform(), 1.5f, 1.0f).Ease(Ease::InOutQuad);
            co_await WaitSeconds(1.0f);
            Tween::MoveLocalY(transform(), 0.5f, 1.0f).Ease(Ease::InOutQuad);
            co_await WaitSeconds(1.0f);
        }
    }
};

}  // namespace

void ShowroomScene::Build() {
    GameObject::Create("Ground");
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetLocalPosition({0.0f, 0.5f, 3.0f});
    box->AddComponent<Turntable>();
    Log::Info("Showroom scene built");
}

}  // namespace bidtown
