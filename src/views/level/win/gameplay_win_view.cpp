#include "views/level/win/gameplay_win_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_SCENE_VIEW(GameplayWinView, SceneRoot::Game, Layers::LevelOverlays);

}  // namespace Code
