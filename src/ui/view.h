#pragma once

/// What a view's header starts from: the base class, and the names of the parts that it keeps handles to.

#include "engine/scene/template.h"
#include "foundation/prelude.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class ContentSizeFitter;
class GraphicRaycaster;
class GridLayoutGroup;
class Image;
class Label;
class LayoutGroup;
class ScrollRect;
class Sprite;
}  // namespace Engine

namespace Code {
class SafeArea;
class TextPanel;
class ZelvoTextUI;
}  // namespace Code

namespace Code::Kit {
class Box;
class Plate;
class ProgressBar;
class PushButton;
class RewardIcon;
class Tally;
class Switch;
struct PopupFrame;
}  // namespace Code::Kit
