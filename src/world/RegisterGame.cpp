/*
 * One function hands registration to nine classes in turn, passing no arguments and reading no
 * result, so whatever is registered has to be kept by those classes or by something they reach
 * themselves.
 */
#include "src/world/RegisterGame.h"

#include "src/auction/AuctionStateValues.h"
#include "src/auction/ItemGroupLibrary.h"
#include "src/auction/OpponentLibrary.h"
#include "src/game/DirectorStateValues.h"
#include "src/game/ProgressStateValues.h"
#include "src/game/SellingStateValues.h"
#include "src/tutorial/GuidanceStateValues.h"
#include "src/ui/MenuStateValues.h"
#include "src/world/BuildList.h"

namespace bidtown {

void RegisterGame() {
    ItemGroupLibrary::RegisterAll();
    OpponentLibrary::RegisterAll();
    BuildList::Register();
    ProgressStateValues::Register();
    DirectorStateValues::Register();
    AuctionStateValues::Register();
    SellingStateValues::Register();
    MenuStateValues::Register();
    GuidanceStateValues::Register();
}

}  // namespace bidtown
