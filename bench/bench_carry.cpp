// The game's logic and physics per frame (no drawing) in the real town with the truck driving
// up Main Street with six items jointed to its bed, and about 300 loose items lying in the
// storage units. Target: under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/TownBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/Log.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/ItemFactory.h"
#include "src/auction/ItemGroupLibrary.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/world/TownRecord.h"

using namespace engine;
using namespace bidtown;

namespace {

/// Two lots in every unit of the three areas, the second dropped on the first: about 300 items.
int FillTheUnits() {
    int items = 0;
    int group = 1;
    for (const ItemGroupSpawnPoints& area : TownRecord::Instance()->auctionAreaSpawnPoints)
        for (const auto& place : area.itemGroupSpawnPoints)
            for (float height : {0.0f, 1.2f}) {
                AuctionGroup* lot = ItemFactory::CreateItemGroup("ItemsGroup" + std::to_string(group));
                group = group % ItemGroupLibrary::kGroupCount + 1;
                if (!lot) continue;
                lot->transform()->SetParent(place.Get(), false);
                lot->transform()->SetLocalPosition({0.0f, height, 0.0f});
                items += static_cast<int>(lot->AuctionItems().size());
            }
    return items;
}

/// The truck at the south end of Main Street heading north, with the first lot's six items
/// dropped on its bed one by one, as a player loads them.
int LoadTheTruck() {
    Transform* truck = GameManager::Instance()->playerVehicle->transform();
    auto* body = truck->gameObject()->GetComponent<Rigidbody>();
    body->SetPosition({1.5f, 0.8f, -70.0f});
    body->SetRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    HeadlessRunner::RunSeconds(1.0f);
    AuctionGroup* lot = ItemFactory::CreateItemGroup("ItemsGroup1");
    const Vector3 spots[6] = {{-0.42f, 0.9f, -2.05f}, {0.42f, 0.9f, -2.05f}, {-0.42f, 0.9f, -1.3f},
                              {0.42f, 0.9f, -1.3f},   {-0.42f, 0.9f, -0.55f}, {0.42f, 0.9f, -0.55f}};
    int i = 0;
    for (const auto& item : lot->AuctionItems()) {
        item->transform()->SetParent(nullptr);
        item->transform()->SetPosition(truck->TransformPoint(spots[i++ % 6]));
        HeadlessRunner::RunSeconds(0.8f);
    }
    const auto* loaded = GameManager::Instance()->inventoryManager->GetInventoryItems();
    return loaded ? static_cast<int>(loaded->size()) : 0;
}

void BM_TownLoadedTruckDrivingWithFullUnits(benchmark::State& state) {
    Log::SetVerbose(false);
    bench_support::StartTown();
    const int loose = FillTheUnits();
    const int loaded = LoadTheTruck();
    HeadlessRunner::RunSeconds(3.0f);  // the units' items settle and rest
    VehicleController* truck = GameManager::Instance()->vehicleController.Get();
    GameObject* pedals = GameObject::Create("BenchPedals");
    auto* gas = pedals->AddComponent<VehicleButton>();
    truck->gasButton = gas;
    truck->driver = pedals;
    gas->SetHeld(true);
    HeadlessRunner::RunFrames(1);
    for (auto _ : state) HeadlessRunner::RunFrames(1);
    const auto* still = GameManager::Instance()->inventoryManager->GetInventoryItems();
    state.counters["looseItems"] = loose;
    state.counters["itemsLoaded"] = loaded;
    state.counters["itemsStillOnTruck"] = still ? static_cast<double>(still->size()) : 0.0;
    state.counters["truckKmh"] = truck->speed;
    Engine::Reset();
}
// Eight seconds from a standstill to full speed, short of the next crossing.
BENCHMARK(BM_TownLoadedTruckDrivingWithFullUnits)->Iterations(480)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
