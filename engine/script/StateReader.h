#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// The game's state by dotted name, for script conditions (`state cash >= 500`) and dumps.
/// Each system adds its own values in its own folder, reading through its singleton so a
/// value reads as null while the system is absent:
///
///     StateReader::Add("cash", [] { auto* e = EconomyManager::Instance(); return e ? json(e->cash) : json(); });
///
/// The engine's values (scene, time, frame, time scale, visible canvases and panels) are
/// added by EngineStateValues.
class StateReader {
public:
    using Read = std::function<nlohmann::json()>;

    /// Adds or replaces the value called `name` ("player.inVehicle").
    static void Add(std::string name, Read read);
    static void Remove(std::string_view name);
    static bool Has(std::string_view name);
    /// The value now; null when it is unknown or its system is absent.
    static nlohmann::json Value(std::string_view name);
    /// Every name, sorted.
    static std::vector<std::string> Names();
    /// Every value now, nested by the parts of its name: "player.inVehicle" is
    /// {"player": {"inVehicle": ...}}.
    static nlohmann::json Dump();

    /// A float as JSON in its shortest text form (0.1f reads 0.1, not 0.10000000149).
    static nlohmann::json Number(double value);
};

}  // namespace engine
