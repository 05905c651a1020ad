#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"

namespace engine::detail {

/// Lives while Instantiate copies a tree. Every Ref copied meanwhile is noted, so that once
/// the whole tree exists the Refs that point into the original can be pointed at the copies.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current();
    void NoteCopy(RefBase* ref) { copiedRefs_.insert(ref); }
    void ForgetCopy(RefBase* ref) { copiedRefs_.erase(ref); }
    void Map(const Object* original, const Object* copy) { map_[original->Handle().get()] = copy->Handle(); }
    /// Points every noted Ref whose target was copied at the copy.
    void Remap();

private:
    CloneContext* previous_;
    std::unordered_set<RefBase*> copiedRefs_;
    std::unordered_map<ObjectHandle*, std::shared_ptr<ObjectHandle>> map_;
};

}  // namespace engine::detail
