/*
 * Hands a coroutine to StartRoutine, so ReviewRequest does not wait for the frame the routine
 * spans.
 */
#include "src/ui/ReviewManagerHandle.h"

using namespace engine;

namespace bidtown {

void ReviewManagerHandle::ReviewRequest() { StartRoutine(AndroidReviewRequest()); }

void ReviewManagerHandle::IOSReviewRequest() {}

Routine ReviewManagerHandle::AndroidReviewRequest() { co_await NextFrame(); }

}  // namespace bidtown
