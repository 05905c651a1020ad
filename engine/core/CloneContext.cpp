/*
 * Keeps a per-thread chain of clone contexts. Ref copies, assignments and destructions report to
 * the innermost one, and Remap later gives each noted Ref the handle of its target's copy, if
 * there is one. Contexts must end in reverse order, as each restores its predecessor.
 */
#include "engine/core/CloneContext.h"

namespace engine {
namespace detail {
namespace {
thread_local CloneContext* current = nullptr;
}

CloneContext::CloneContext() : previous_(current) { current = this; }
CloneContext::~CloneContext() { current = previous_; }
CloneContext* CloneContext::Current() { return current; }

void CloneContext::Remap() {
    for (RefBase* ref : copiedRefs_) {
        if (!ref->handle_) continue;
        auto it = map_.find(ref->handle_.get());
        if (it != map_.end()) ref->handle_ = it->second;
    }
    copiedRefs_.clear();
}

}  // namespace detail

RefBase::RefBase(const RefBase& other) : handle_(other.handle_) {
    if (auto* context = detail::CloneContext::Current()) context->NoteCopy(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
    handle_ = other.handle_;
    if (auto* context = detail::CloneContext::Current()) context->NoteCopy(this);
    return *this;
}

// A Ref that dies mid-copy, such as a temporary, must leave the set, or Remap would read freed
// memory.
RefBase::~RefBase() {
    if (auto* context = detail::CloneContext::Current()) context->ForgetCopy(this);
}

}  // namespace engine
