#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "src/auction/ItemCategory.h"
#include "src/auction/ItemRarity.h"

namespace bidtown {

/// Primitive shapes an item model is made of. Each fills the box `size` of its part.
enum class ItemPartShape { Box, Sphere, Cylinder, Capsule };

/// One primitive of an item's model, in the item's own space (origin at the bottom centre,
/// front towards -Z).
struct ItemModelPart {
    std::string name;
    ItemPartShape shape = ItemPartShape::Box;
    /// Full extents in metres; cylinders and capsules run along their Y.
    engine::Vector3 size{1.0f};
    /// Centre of the part.
    engine::Vector3 offset{0.0f};
    /// Euler degrees.
    engine::Vector3 rotation{0.0f};
    engine::Color color{1.0f};
};

/// Everything a group file says about one item.
struct ItemDefinition {
    // The values the item template carries (see Item).
    std::string itemName;
    std::int32_t baseMarketPrice = 0;
    ItemCategory category = ItemCategory::Furniture;
    ItemRarity rarity = ItemRarity::Common;
    std::string itemSprite;
    std::string rarityHeaderSprite;
    std::int32_t itemID = 0;
    bool isItemSold = false;

    /// Placement in the lot: local position of the item's origin and Euler degrees.
    engine::Vector3 position{0.0f};
    engine::Vector3 rotation{0.0f};

    /// Rigid body mass in kilograms and the box collider around the model.
    float mass = 1.0f;
    engine::Vector3 colliderCenter{0.0f};
    engine::Vector3 colliderSize{1.0f};

    /// How the item is held and loaded (read by the carrying and vehicle-loading code).
    engine::Vector3 itemPickedUpPosition{0.0f};
    engine::Vector3 itemPickedUpRotation{0.0f};
    bool overrideItmePos = false;
    engine::Vector3 truckOffset{0.0f};

    std::vector<ItemModelPart> model;
};

/// One item group file: the lot template "ItemsGroup{number}".
struct ItemGroupDefinition {
    int number = 0;
    /// The file it came from, for messages.
    std::string file;
    std::string description;
    std::vector<ItemDefinition> items;
};

}  // namespace bidtown
