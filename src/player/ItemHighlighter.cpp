/*
 * Gives an item object the components for being carried and for glowing, and switches the glow on.
 * DecorateItem has to run first, since EnableItemHighlight does nothing on an item without an
 * AnimateGlow. Decorated items share one template material, which AnimateGlow copies before
 * pulsing it.
 */
#include "src/player/ItemHighlighter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/ItemGroupDefinition.h"
#include "src/player/AnimateGlow.h"
#include "src/player/ItemCollision.h"

namespace bidtown {

using namespace engine;

std::shared_ptr<Material> ItemHighlighter::GlowMaterial() {
    // Built on the first call and then shared, so a change to it would reach every copy made
    // later.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(ShaderKind::GlowOutline, "ItemGlow");
        m->SetColor("_Color", Color(0.0f, 1.0f, 0.0f, 0.0f));
        m->SetColor("_EmissionColor", Color(0.0f, 1.0f, 0.0f, 0.0f));
        m->SetFloat("_OutlineWidth", kOutlineWidth);
        return m;
    }();
    return material;
}

void ItemHighlighter::DecorateItem(GameObject& itemObject, const ItemDefinition& data) {
    auto* pose = itemObject.AddComponent<ItemCollision>();
    // The body must already be on the object, or `rb` stays null and ItemCollision ignores
    // contacts with other items.
    pose->rb = itemObject.GetComponent<Rigidbody>();
    pose->itemPickedUpPosition = data.itemPickedUpPosition;
    pose->itemPickedUpRotation = data.itemPickedUpRotation;
    pose->overrideItmePos = data.overrideItmePos;
    pose->truckOffset = data.truckOffset;
    auto* glow = itemObject.AddComponent<AnimateGlow>();
    glow->glowMaterial = GlowMaterial();
    // Starts off; ItemCollision turns it on again after an item has left the vehicle.
    glow->SetEnabled(false);
}

void ItemHighlighter::EnableItemHighlight(AuctionItem* item) {
    if (!item) return;
    if (auto* glow = item->GetComponent<AnimateGlow>()) glow->SetEnabled(true);
}

}  // namespace bidtown
