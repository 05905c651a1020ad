#pragma once

namespace bidtown {

/// The truck's inventory and the selling panel as script state values: `inventory.count`,
/// `inventory.items` (the items' names in the order they were loaded) and `selling.rows` (the
/// names of the items with a selling row, top to bottom); each null while its manager is absent.
class SellingStateValues {
public:
    static void Register();
};

}  // namespace bidtown
