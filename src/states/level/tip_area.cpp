#include "states/level/tip_area.h"

#include <algorithm>
#include <optional>

#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "shop/offers/offers_container_view.h"
#include "ui/kit/buttons.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/story_progress_bar.h"

namespace Code {

std::optional<TipArea> TipAreas::BetweenBars(const SceneObjectContainer& scene, const Camera& camera, Vector2 min,
                                             Vector2 max) {
    const auto bars = scene.TryGetObject<GameplayBarsView>();
    if (!bars || !bars->Self().ActiveInHierarchy()) return std::nullopt;
    TipArea area;
    const Rect safe = Screen::SafeArea();
    area.Base = safe.Min.y / Screen::Size().y;
    area.Roof = safe.Max().y / Screen::Size().y;
    // Under the lowest of the rows above the board that shows something: the combo's bar, the story's marks, the icons
    // of running offers.
    // Each of them, with all that it draws, as an offer's countdown under its icon, is what a tip over the bars keeps
    // off: not a glow wider than the screen behind it, which a tip may lie over.
    const auto reach = [](const auto& self, const Node& node, Rect& whole) -> void {
        if (!node.ActiveInHierarchy()) return;
        const Rect rect = TipRoom::OnScreen(node);
        if (rect.Size.x > 0 && rect.Size.y > 0 && rect.Size.x < 1) {
            whole = whole.Size.x > 0 ? Rect::Between(glm::min(whole.Min, rect.Min), glm::max(whole.Max(), rect.Max()))
                                     : rect;
        }
        for (const Node* child : node.Children()) self(self, *child, whole);
    };
    for (const char* name : {"TopRow", "ComboRow", "StoryRow"}) {
        const Handle<Node> row = bars->Self().Find(name);
        if (!row) continue;
        for (const Node* shown : row->Children()) {
            if (!shown->ActiveInHierarchy()) continue;
            area.Ceiling = std::min(area.Ceiling, TipRoom::OnScreen(*shown).Min.y);
            Rect whole;
            reach(reach, *shown, whole);
            if (whole.Size.x > 0) area.BarItems.Add(whole);
        }
    }
    area.Ceiling = std::min(area.Ceiling, bars->OffersParent->ScreenFoot() / Screen::Size().y);
    // An icon still growing in or sliding to its place in the row is kept off as it will stand, so that a tip placed
    // beside it now is not under it a moment later. One shrinking away is kept off as it stands: it only grows
    // smaller, and it is gone within a fifth of a second. The room between the bars, too, ends where the icons will
    // stand: a level's first frames grow its icons in, and a tip placed then would stand where they come.
    for (Node* icon : bars->OffersParent->Self().Children()) {
        const Handle<OfferIngameWidget> widget = icon->Get<OfferIngameWidget>();
        const bool leaving = widget && widget->Leaving();
        const Vector2 scale = icon->LocalScale();
        const bool growing = !leaving && scale != Vector2(1);
        if (growing) icon->SetLocalScale(1);
        Rect whole;
        reach(reach, *icon, whole);
        // What shows of an icon is its button and, under it, its countdown; its own box is a win screen's card. Where
        // the countdown is not on show, the room above the board ends at the button's foot; an icon with neither on
        // show keeps none.
        std::optional<float> foot;
        std::optional<float> top;
        if (widget) {
            const Node& timer = *widget->Text->Self().Parent();
            const Node& button = widget->Button->Self();
            if (button.ActiveInHierarchy()) {
                foot = TipRoom::OnScreen(button).Min.y;
                top = TipRoom::OnScreen(button).Max().y;
            }
            if (timer.ActiveInHierarchy()) foot = TipRoom::OnScreen(timer).Min.y;
        }
        if (growing) icon->SetLocalScale(scale);
        if (whole.Size.x <= 0) continue;
        if (widget && !leaving) {
            const Node& row = *icon->Parent();
            const Vector2 ahead = (ScreenSpace::FromLocal(row, widget->TargetPosition) -
                                   ScreenSpace::FromLocal(row, icon->AnchoredPosition())) /
                                  Screen::Size();
            whole.Min += ahead;
            if (foot) *foot += ahead.y;
            if (top) *top += ahead.y;
        }
        area.BarItems.Add(whole);
        if (leaving) continue;
        if (foot) area.Ceiling = std::min(area.Ceiling, *foot);
        if (top) area.OffersTop = std::max(area.OffersTop.value_or(0), *top);
    }
    if (const std::optional<float> offers = bars->OffersParent->ScreenTop())
        area.OffersTop = std::max(area.OffersTop.value_or(0), *offers / Screen::Size().y);
    // The story's steps say where in the story the player stands: a tip over the bars leaves them in sight.
    // Their marks stand out of the bar's own rectangle: each counts.
    const auto markTops = [&](const auto& self, const Node& node) -> void {
        if (!node.ActiveInHierarchy()) return;
        area.MarksTop = std::max(area.MarksTop.value_or(0), TipRoom::OnScreen(node).Max().y);
        for (const Node* child : node.Children()) self(self, *child);
    };
    if (bars->StoryProgressBar) markTops(markTops, bars->StoryProgressBar->Self());
    const auto boosters = scene.TryGetObject<BoostersView>();
    if (boosters && boosters->ButtonRow && boosters->ButtonRow->ActiveInHierarchy()) {
        area.Floor = TipRoom::OnScreen(*boosters->ButtonRow).Max().y;
    }
    area.Kept = Rect::Between(camera.WorldToViewportPoint(min), camera.WorldToViewportPoint(max));
    return area;
}

}  // namespace Code
