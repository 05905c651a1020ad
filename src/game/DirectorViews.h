#pragma once

namespace bidtown {

class GameManager;

/// The director's two view switches: the pawn shop's camera view for selling, and the
/// truck's minimap marker, hidden while the player marker stands for the truck.
class DirectorViews {
public:
    explicit DirectorViews(GameManager& director) : director_(director) {}

    void SetPawnShopCamActiveSet(bool activeState);
    void SetVehcicleMinimapHUDStatus(bool isInVehicle);

private:
    GameManager& director_;
};

}  // namespace bidtown
