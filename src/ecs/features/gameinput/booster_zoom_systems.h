#pragma once

#include <optional>
#include <utility>

#include "ecs/input_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"
#include "ui/widgets/camera_extensions.h"

namespace Code {

class BoostersController;
class IBoardUnderOverlay;
class IQuickSolveForecast;
class GameVariables;

/// The view that shows the magnet's side and the play that its pull leaves. Where the arrows still to fly bring up the
/// quick solve's button, it keeps their room clear of it already, as the button moves nothing when it comes.
CameraPlacement MagnetViewClearOfQuickSolve(const BoardServices& board, GameVariables& variables,
                                            const IQuickSolveForecast& quickSolve, MagnetSide side);

/// Shows the whole picture before the global hint lights its arrows, or as much of it as a tile can still be touched
/// at, and takes the player back to the view before once the hint has run out, unless the player has moved it since.
class ZoomOutCameraOnGlobalHintBoosterSystem : public Service, public System {
    void Execute() override;
    void TearDown() override {
        _drawnOut.reset();
        _heldSide = false;
    }
    void ZoomBack();
    void Glide(CameraPlacement target, bool holdsSide = false);

    /// The view before the zoom, and the one it left.
    std::optional<std::pair<CameraPlacement, CameraPlacement>> _drawnOut;
    /// Whether the view before the zoom held the side that the magnet framed.
    bool _heldSide = false;
    BoardServices& _board = Inject();
    GameVariables& _variables = Inject();
    BoostersController& _boosters = Inject();
};

/// Shows the side of the picture that the magnet pulls from.
class ZoomOutCameraOnMagnetBoosterSystem : public Service, public ReactiveSystem<InputEntity> {
public:
    ZoomOutCameraOnMagnetBoosterSystem() { Watch(_board.Input, InputMatcher::ProcessMagnetSideClicked.Added()); }

private:
    bool Filter(Handle<InputEntity> entity) const override;
    void React(const List<Handle<InputEntity>>&) override;

    BoardServices& _board = Inject();
    GameVariables& _variables = Inject();
    BoostersController& _boosters = Inject();
    IQuickSolveForecast& _quickSolve = Inject();
    IBoardUnderOverlay& _overlay = Inject();
};

}  // namespace Code
