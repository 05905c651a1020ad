#include "src/auction/ItemModelBuilder.h"

#include "engine/core/GameObject.h"
#include "src/auction/ItemGroupDefinition.h"

// The bodies and models come from the physics and render parts of the engine; until those are
// in the build the items are data only.
#if __has_include("engine/physics/Rigidbody.h") && __has_include("engine/physics/BoxCollider.h")
#define BIDTOWN_ITEM_BODIES 1
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#endif
#if __has_include("engine/render/MeshRenderer.h")
#define BIDTOWN_ITEM_MODELS 1
#include "engine/render/MeshRenderer.h"
#endif

using namespace engine;

namespace bidtown {

void ItemModelBuilder::AddModel(GameObject& itemObject, const ItemDefinition& item) {
#ifdef BIDTOWN_ITEM_MODELS
#endif
}

void ItemModelBuilder::AddBody(GameObject& itemObject, const ItemDefinition& item) {
#ifdef BIDTOWN_ITEM_BODIES
#endif
}

}  // namespace bidtown
