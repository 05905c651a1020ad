// One item group content file, read as the item group library reads each file it finds. A group
// it accepts goes straight into bodies, colliders and meshes, so every number must be usable.
#include <cmath>

#include "fuzz/FuzzInput.h"
#include "src/auction/ItemGroupFile.h"

namespace {

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Positive(const engine::Vector3& v) { return Finite(v) && v.x > 0.0f && v.y > 0.0f && v.z > 0.0f; }

void CheckItem(const bidtown::ItemDefinition& item) {
    fuzz::Require(std::isfinite(item.mass) && item.mass > 0.0f, "an accepted item has an unusable mass");
    fuzz::Require(Finite(item.position) && Finite(item.rotation), "an accepted item has an unusable placement");
    fuzz::Require(Finite(item.colliderCenter) && Positive(item.colliderSize), "an accepted item has an unusable collider");
    fuzz::Require(Finite(item.itemPickedUpPosition) && Finite(item.itemPickedUpRotation) && Finite(item.truckOffset),
                  "an accepted item has an unusable carry placement");
    for (const bidtown::ItemModelPart& part : item.model)
        fuzz::Require(Positive(part.size) && Finite(part.offset) && Finite(part.rotation),
                      "an accepted item has an unusable model part");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto group = bidtown::ItemGroupFile::Parse(fuzz::Text(data, size), "ItemsGroup1.json", 1);
    if (!group) return 0;
    fuzz::Require(!group->items.empty(), "an accepted group has no item");
    for (const bidtown::ItemDefinition& item : group->items) CheckItem(item);
    return 0;
}
