/*
 * Charges the time between looks to the item current until then, so Look belongs before GoFor
 * switches it.
 */
#include "src/bot/ItemPatience.h"

namespace bidtown {

void ItemPatience::Reset(double now) {
    current_.reset();
    spent_.clear();
    lastLook_ = now;
}

void ItemPatience::Look(double now) {
    if (current_) spent_[*current_] += now - lastLook_;
    lastLook_ = now;
}

bool ItemPatience::GoFor(std::uintptr_t id) {
    current_ = id;
    // Indexing enters a new id at zero seconds, so it starts within its time.
    return spent_[id] > kLeaveAfter;
}

double ItemPatience::Spent() const {
    if (!current_) return 0.0;
    const auto it = spent_.find(*current_);
    return it == spent_.end() ? 0.0 : it->second;
}

}  // namespace bidtown
