/*
 * The base version only writes a log line and publishes no values.
 */
#include "src/auction/AuctionItem.h"

#include "engine/platform/Log.h"

namespace bidtown {

void AuctionItem::SetItemData() { engine::Log::Info("BASE CLASS"); }

}  // namespace bidtown
