/*
 * Builds small physics scenes and records the callbacks they cause as strings in one list. Static
 * helpers make box objects, bodies and a floor. Each probe added through the fixture gets a
 * pointer to the fixture's list, so entries from several objects stand in the order their
 * callbacks ran.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace testing_support {

/// Writes every physics callback it gets as "<object>:<kind>:<other object>".
class PhysicsProbe : public engine::Component {
public:
    // Borrowed from the fixture; while it is null, callbacks are dropped.
    std::vector<std::string>* events = nullptr;
    void OnTriggerEnter(engine::Collider* other) override { Note("enter", other); }
    void OnTriggerExit(engine::Collider* other) override { Note("exit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { Note("contact", c.collider); }

private:
    void Note(const char* kind, engine::Collider* other) {
        if (events) events->push_back(gameObject()->name() + ":" + kind + ":" + other->gameObject()->name());
    }
};

class PhysicsTest : public EngineTest {
protected:
    static engine::GameObject* Box(const std::string& name, engine::Vector3 pos, engine::Vector3 size,
                                   engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        go->transform()->SetPosition(pos);
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }
    // The size is a full edge length, so a default body rests with its centre 0.25 above a
    // surface.
    static engine::Rigidbody* Body(const std::string& name, engine::Vector3 pos, float size = 0.5f) {
        auto* go = Box(name, pos, engine::Vector3(size));
        return go->AddComponent<engine::Rigidbody>();
    }
    static engine::GameObject* Floor() {
        // One unit thick and centred at y = -0.5, which puts the top face at y = 0.
        return Box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    }
    PhysicsProbe* Probe(engine::GameObject* go) {
        auto* p = go->AddComponent<PhysicsProbe>();
        p->events = &events;
        return p;
    }
    std::vector<std::string> events;
};

}  // namespace testing_support
