#pragma once

#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class BlockedAreaZoneView;
class GameVariables;
class ItemFactory;

/// Lays clouds over the areas that are still locked when the level starts.
class CreateBlockedAreaViewsSystem : public Service, public System {
    void Initialize() override;
    void TearDown() override;

    Handle<BlockedAreaZoneView> CreateView(int area) const;

    BoardServices& _board = Inject();
    ItemFactory& _factory = Inject();
};

/// Opens an area once enough cells outside the clouds are open, one area at a time.
class ProcessBlockedAreaUnlockSystem : public Service, public System {
public:
    /// Does nothing in a level without areas.
    void UpdateBlockedAreaCounters();
    /// At the end of a level won with areas still closed: no arrow is left to earn them, so their clouds lift.
    void LiftAllClouds();

private:
    void Execute() override;

    /// Stops for good where it is when the level is left, since its animations never complete.
    Promise<> Open(int area);
    Promise<> MoveCameraToZone(const BlockedAreaZoneView& view);
    /// Stops for good where it is when the level is left; the view goes with the level's others.
    Promise<> LiftCloud(int area);
    void UnlockArea(int area);
    Handle<BlockedAreaZoneView> ViewOf(int area) const;

    BoardServices& _board = Inject();
    GameVariables& _variables = Inject();
};

}  // namespace Code
