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
#include "engine/ui/screen_space.h"

namespace Engine::Inspector {
namespace {

constexpr float FaintestAlpha = 0.02f;
/// What a size measured through the screen may lose to rounding: a label set at the readable size is not below it.
constexpr float MeasuringSlack = 0.05f;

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
