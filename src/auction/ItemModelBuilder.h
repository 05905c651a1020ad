#pragma once

namespace engine {
class GameObject;
}

namespace bidtown {

struct ItemDefinition;

/// Gives an item object its look and its physics from the group file.
class ItemModelBuilder {
public:
    /// The model's parts, merged into one mesh per colour. The first part's colour goes on the
    /// item object itself (so the glow and the held-item layer reach the bulk of the model);
    /// every other colour on a child object on the item's layer.
    static void AddModel(engine::GameObject& itemObject, const ItemDefinition& item);
    /// A rigid body of the item's mass and a box collider around the model.
    static void AddBody(engine::GameObject& itemObject, const ItemDefinition& item);
};

}  // namespace bidtown
