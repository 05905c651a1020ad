#pragma once

#include <memory>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace bidtown {

class AuctionItem;
struct ItemDefinition;

/// What makes a lot's items takeable: each item template gets its carrying pose and bed
/// contact (ItemCollision) and a glow that stays off until the lot is won; winning switches
/// the glow on for every item.
class ItemHighlighter {
public:
    ItemHighlighter() = delete;

    /// Outline width of the glow, metres.
    static constexpr float kOutlineWidth = 0.035f;

    /// The outline every item's glow copies: green, pulsed by AnimateGlow.
    static std::shared_ptr<engine::Material> GlowMaterial();
    /// Adds ItemCollision (from the file's carry values) and a disabled AnimateGlow to an item
    /// template object.
    static void DecorateItem(engine::GameObject& itemObject, const ItemDefinition& data);
    /// Switches the item's glow on; an item without one is left alone.
    static void EnableItemHighlight(AuctionItem* item);
};

}  // namespace bidtown
