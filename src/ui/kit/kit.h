#pragma once

/// Everything a view's `Build()` needs; docs/views.md shows how it is used. Include it from .cpp files only: a view's
/// header gets by with `ui/view.h`.

#include "engine/text/localization.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/scenes/scene_view.h"
#include "ui/kit/basics.h"
#include "ui/kit/buttons.h"
#include "ui/kit/cards.h"
#include "ui/kit/frames.h"
