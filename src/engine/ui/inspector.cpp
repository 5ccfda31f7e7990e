#include "engine/ui/inspector.h"

#include <optional>

#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/masks.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_rect.h"

namespace Engine::Inspector {
namespace {

constexpr float FaintestAlpha = 0.02f;
/// What a size measured through the screen may lose to rounding: a label set at the readable size is not below it.
constexpr float MeasuringSlack = 0.05f;
/// As the text mesh sets its lines.
constexpr float TextLineHeight = 1.2f;
/// How far, in units of the canvas, a node beside a label may reach into its letters unseen: an edge's antialiasing.
constexpr float CoverSliver = 6;

// Calls `visit` with each node on show, and the alpha that the canvas groups leave it.
template <class Visit>
void Walk(Node& node, float alpha, Visit& visit) {
    const Vector2 scale = node.LocalScale();
    if (scale.x == 0 || scale.y == 0) return;
    alpha *= CanvasWalk::GroupAlpha(node);
    visit(node, alpha);
    for (Node* child : node.Children()) {
        if (CanvasWalk::IsInline(*child)) Walk(*child, alpha, visit);
    }
}

template <class Visit>
void WalkScreen(const std::vector<Canvas*>& canvases, Visit visit) {
    for (Canvas* canvas : canvases) Walk(canvas->Self(), CanvasWalk::AlphaAbove(canvas->Self()), visit);
}

bool IsOnScreen(Vector2 point) {
    return Rect{{0, 0}, Screen::Size()}.Contains(point);
}

bool IsUnmasked(const Node& node, Vector2 screenPoint) {
    const Handle<Canvas> canvas = node.Get<Canvas>();
    const Handle<Node> parent = node.Parent();
    if (!parent || (canvas && canvas->OverrideSorting)) return true;
    bool unmasked = true;
    CanvasWalk::ForEach<UiBehaviour>(*parent, [&](const UiBehaviour& part) {
        unmasked &= part.LetsChildrenCatch(ScreenSpace::ToLocal(*parent, screenPoint));
    });
    return unmasked && IsUnmasked(*parent, screenPoint);
}

std::string VisibleText(const Node& node, float alpha) {
    const Label* label = CanvasWalk::FirstEnabled<Label>(node);
    if (!label || label->Color.A * alpha < FaintestAlpha) return {};
    const Vector2 center = ScreenSpace::CenterOf(node);
    return IsOnScreen(center) && IsUnmasked(node, center) ? StripMarkup(label->Text()) : "";
}

// A label fitted to its text, or laid out in a row or a column, would take another size for another text.
bool IsSizedByItsText(const Node& node) {
    if (node.Get<ContentSizeFitter>() || node.GetInParents<SizedByItsText>()) return true;
    const Handle<Node> parent = node.Parent();
    const Handle<LayoutElement> element = node.Get<LayoutElement>();
    return parent && parent->Get<LinearLayoutGroup>() && !(element && element->IgnoreLayout);
}

std::string TextOn(Node& button) {
    std::string joined;
    auto gather = [&](const Node& node, float alpha) {
        const std::string text = VisibleText(node, alpha);
        if (!text.empty()) joined += (joined.empty() ? "" : " ") + text;
    };
    Walk(button, 1, gather);
    return joined;
}

// A view is any behaviour of the game's that is not itself a building block of the interface.
std::string OwningView(Handle<Node> node) {
    for (; node; node = node->Parent()) {
        for (Behaviour* behaviour : node->Behaviours()) {
            const Behaviour& view = *behaviour;
            const std::string name = FullTypeName(typeid(view));
            if (name.starts_with("Engine::") || dynamic_cast<const UiBehaviour*>(&view)) continue;
            return SimpleTypeName(typeid(view));
        }
    }
    return {};
}

/// The box that holds a label's letters on the screen: the part of its rectangle that the fitted text takes, from the
/// tops of the capitals to the feet of the letters.
Rect LettersOnScreen(const Node& node, const Label& label) {
    const Rect rect = node.LocalRect();
    const float size = label.FittedFontSize();
    const float fullWidth = label.FontSize > 0 ? label.PreferredWidth() * size / label.FontSize : 0;
    // No line, wrapped or not, is wider than the text set on one.
    const float width = std::min(rect.Width(), fullWidth);
    const float height =
        std::min(rect.Height(), size * (TextLineHeight * static_cast<float>(label.LineCount()) - 0.5f));
    const auto share = [](auto align, auto low, auto high) { return align == low ? 0.f : align == high ? 1.f : 0.5f; };
    const float x = rect.Min.x + (rect.Width() - width) * share(label.Alignment, TextAlign::Left, TextAlign::Right);
    const float y = rect.Min.y + (rect.Height() - height) *
                                     share(label.VerticalAlignment, VerticalAlign::Bottom, VerticalAlign::Top);
    const Vector2 a = ScreenSpace::FromLocal(node, {x, y});
    const Vector2 b = ScreenSpace::FromLocal(node, {x + width, y + height});
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

Rect OnScreen(const Node& node) {
    const Rect rect = node.LocalRect();
    const Vector2 a = ScreenSpace::FromLocal(node, rect.Min);
    const Vector2 b = ScreenSpace::FromLocal(node, rect.Max());
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

/// Where a node beside a label draws: each rectangle of its own and of what it holds that is on show, with its
/// letters for a text. What is drawn before the label lies behind it, unless it is a text too.
void Drawings(const Node& node, float alpha, bool isAfter, Rect clip, std::vector<Rect>& drawn) {
    if (!node.ActiveInHierarchy() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
    alpha *= CanvasWalk::GroupAlpha(node);
    if (alpha < FaintestAlpha) return;
    const auto add = [&](const Rect& rect) {
        const Vector2 low = glm::max(rect.Min, clip.Min), high = glm::min(rect.Max(), clip.Max());
        if (high.x > low.x && high.y > low.y) drawn.push_back(Rect::Between(low, high));
    };
    if (const Label* label = CanvasWalk::FirstEnabled<Label>(node)) {
        if (label->Color.A * alpha >= FaintestAlpha && !StripMarkup(label->Text()).empty())
            add(LettersOnScreen(node, *label));
    } else if (const Graphic* graphic = CanvasWalk::FirstEnabled<Graphic>(node);
               isAfter && graphic && graphic->Color.A * alpha >= FaintestAlpha) {
        add(OnScreen(node));
    }
    // What a mask clips is drawn only within it.
    if (node.Get<RectMask>() || node.Get<Mask>()) {
        const Rect own = OnScreen(node);
        clip = Rect::Between(glm::max(clip.Min, own.Min), glm::min(clip.Max(), own.Max()));
    }
    for (Node* child : node.Children()) {
        if (CanvasWalk::IsInline(*child)) Drawings(*child, alpha, isAfter, clip, drawn);
    }
}

bool RunsInto(const Rect& letters, const std::vector<Rect>& drawn, float sliver) {
    for (const Rect& other : drawn) {
        const Vector2 low = glm::max(letters.Min, other.Min), high = glm::min(letters.Max(), other.Max());
        if (high.x - low.x > sliver && high.y - low.y > sliver) return true;
    }
    return false;
}

/// The first node beside a label whose drawing runs into the label's letters by more than a sliver; empty when there
/// is none: anything drawn after it, and a text drawn before it, whether beside it under the same parent or further
/// off, in another row or another view of the same canvas, as the countdown of an icon set too close to the next.
std::string CoveringSibling(const Node& node, const Label& label, const Canvas* canvas) {
    const Handle<Node> parent = node.Parent();
    if (!parent) return {};
    const Rect letters = LettersOnScreen(node, label);
    const float sliver = CoverSliver * (canvas ? canvas->ScaleFactor() : 1);
    bool isAfter = false;
    for (Node* sibling : parent->Children()) {
        if (sibling == &node) {
            isAfter = true;
            continue;
        }
        std::vector<Rect> drawn;
        Drawings(*sibling, 1, isAfter, {{0, 0}, Screen::Size()}, drawn);
        if (RunsInto(letters, drawn, sliver)) return OwningView(sibling) + "/" + sibling->Name;
    }
    // A list's rows pass under one another as it scrolls, and under what stands over the list, so the search ends at
    // the list's rows, as it does at the canvas.
    const auto isList = [](const Node& node) {
        const Handle<Node> above = node.Parent();
        return node.Get<ScrollRect>() || (above && above->Get<ScrollRect>());
    };
    for (Handle<Node> inner = parent; inner && !inner->Get<Canvas>(); inner = inner->Parent()) {
        const Handle<Node> outer = inner->Parent();
        if (!outer || isList(*outer)) break;
        isAfter = false;
        for (Node* sibling : outer->Children()) {
            if (sibling == inner.Get()) {
                isAfter = true;
                continue;
            }
            // A list drawn before passes its rows under what stands over it, as a road under its play button.
            if (!isAfter && sibling->Get<ScrollRect>()) continue;
            std::vector<Rect> drawn;
            Drawings(*sibling, 1, isAfter, {{0, 0}, Screen::Size()}, drawn);
            if (RunsInto(letters, drawn, sliver)) return OwningView(sibling) + "/" + sibling->Name;
        }
    }
    return {};
}

/// The scroll view above a label whose mask cuts off part of its letters, named as a covering node is; empty when none
/// does. A list that scrolls up and down lets its rows pass under its top and foot, but nothing cuts a word at the
/// side: a row that scrolls sideways is a strip of tabs or chips, each to be read whole. Carousels and animations that
/// clip what they move are masks of their own and have their pictures cut on purpose.
std::string CuttingScroll(const Node& node, const Label& label, const Canvas* canvas) {
    const Rect letters = LettersOnScreen(node, label);
    const float sliver = CoverSliver * (canvas ? canvas->ScaleFactor() : 1);
    for (Handle<Node> above = node.Parent(); above; above = above->Parent()) {
        if (const Handle<Canvas> own = above->Get<Canvas>(); own && own->OverrideSorting) break;
        const Handle<ScrollRect> scroll = above->Get<ScrollRect>();
        if (!scroll || (!above->Get<RectMask>() && !above->Get<Mask>())) continue;
        const Rect clip = OnScreen(*above);
        const bool sideCut = letters.Min.x < clip.Min.x - sliver || letters.Max().x > clip.Max().x + sliver;
        const bool endCut = letters.Min.y < clip.Min.y - sliver || letters.Max().y > clip.Max().y + sliver;
        if (sideCut || (endCut && !scroll->Vertical)) return OwningView(above) + "/" + above->Name;
    }
    return {};
}

// Tries the middle first, then the edges, since a button may be partly covered or lie behind a panel.
std::optional<Vector2> ReachablePoint(Node& node, const std::vector<Canvas*>& canvases) {
    const Rect rect = node.LocalRect();
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            Vector2 point = ScreenSpace::FromLocal(node, rect.Min + rect.Size * Vector2(x, y));
            if (IsOnScreen(point) && EventSystem::PressTargetAt(point, canvases).Get() == &node) return point;
        }
    }
    return std::nullopt;
}

// The interactable buttons on show, back to front, whether or not a touch reaches them.
std::vector<Node*> ButtonsOnShow(const std::vector<Canvas*>& canvases) {
    std::vector<Node*> buttons;
    WalkScreen(canvases, [&](Node& node, float) {
        const Button* button = CanvasWalk::FirstEnabled<Button>(node);
        if (button && button->IsInteractable()) buttons.push_back(&node);
    });
    return buttons;
}

ButtonInfo Describe(Node& button, Vector2 point) {
    return {OwningView(&button) + "/" + button.Name, TextOn(button), point};
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    WalkScreen(Canvas::BackToFront(), [&](const Node& node, float alpha) {
        if (std::string text = VisibleText(node, alpha); !text.empty()) texts.push_back(std::move(text));
    });
    return texts;
}

std::vector<CrampedLabel> CrampedLabels(float readableSize) {
    std::vector<CrampedLabel> cramped;
    const std::string current = Localization::CurrentLanguageCode();
    WalkScreen(Canvas::BackToFront(), [&](Node& node, float alpha) {
        std::string text = VisibleText(node, alpha);
        if (text.empty()) return;
        const Label& label = *CanvasWalk::FirstEnabled<Label>(node);
        const float unitOnScreen = Distance(ScreenSpace::FromLocal(node, {0, 1}), ScreenSpace::FromLocal(node, {0, 0}));
        const Handle<Canvas> canvas = Canvas::Above(node);
        const float toCanvas = unitOnScreen / (canvas ? canvas->ScaleFactor() : 1);
        const auto check = [&](const std::string& language, std::string shown, Label::Fitting fitting) {
            const float size = fitting.FontSize * toCanvas;
            if (fitting.Fits && size >= readableSize - MeasuringSlack) return;
            cramped.push_back({std::move(shown), OwningView(&node) + "/" + node.Name, language, size,
                               label.FontSize * toCanvas, !fitting.Fits});
        };
        // Letters that run under a node beside them are cut too, for the player, in this language.
        if (std::string covered = CoveringSibling(node, label, canvas.Get()); !covered.empty()) {
            cramped.push_back({text, OwningView(&node) + "/" + node.Name, current, label.FittedFontSize() * toCanvas,
                               label.FontSize * toCanvas, true, std::move(covered)});
        }
        if (std::string mask = CuttingScroll(node, label, canvas.Get()); !mask.empty()) {
            cramped.push_back({text, OwningView(&node) + "/" + node.Name, current, label.FittedFontSize() * toCanvas,
                               label.FontSize * toCanvas, true, std::move(mask)});
        }
        check(current, std::move(text), {label.FittedFontSize(), label.FitsItsRect()});
        // A term is tried in the other languages too, in the same place, unless that place would change with it.
        if (label.Term().empty() || IsSizedByItsText(node)) return;
        for (const std::string& language : Localization::Languages()) {
            const std::string code = Localization::CodeOf(language);
            if (code == current) continue;
            const std::string translated = Localization::TranslateInto(label.Term(), language);
            check(code, StripMarkup(translated), label.FittingOf(translated));
        }
    });
    return cramped;
}

// Nothing changes while the buttons are tried, so the canvases are put in order and fitted once for all of them.
std::vector<ButtonInfo> ReachableButtons() {
    std::vector<ButtonInfo> buttons;
    const std::vector<Canvas*> canvases = Canvas::BackToFront();
    EventSystem::FitToScreen(canvases);
    for (Node* node : ButtonsOnShow(canvases)) {
        if (const auto point = ReachablePoint(*node, canvases)) buttons.push_back(Describe(*node, *point));
    }
    return buttons;
}

// Tried in a random order, the first button that a touch reaches is any of the reachable ones with equal chance.
std::optional<ButtonInfo> AnyReachableButton(const std::function<int(int)>& below) {
    const std::vector<Canvas*> canvases = Canvas::BackToFront();
    EventSystem::FitToScreen(canvases);
    std::vector<Node*> untried = ButtonsOnShow(canvases);
    while (!untried.empty()) {
        const auto index = static_cast<std::size_t>(below(static_cast<int>(untried.size())));
        Node& node = *untried.at(index);
        if (const auto point = ReachablePoint(node, canvases)) return Describe(node, *point);
        untried[index] = untried.back();
        untried.pop_back();
    }
    return std::nullopt;
}

}  // namespace Engine::Inspector
