#include "ui/widgets/calendar_gift_info_view.h"

#include <limits>

#include "engine/render/screen.h"
#include "foundation/input/popup_click_detection.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/promise_extensions.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/currency_view_data.h"
#include "ui/kit/kit.h"
#include "ui/kit/one_bubble.h"

namespace Code {
namespace {

constexpr float ItemWidth = 150;
constexpr float ItemsOffset = 50;
constexpr float BodyHeight = 184;
constexpr float TailHeight = 33;
/// The body standing over its gift's row, which is a little lower than it.
constexpr float OverRowHeight = 172;
/// A gift nearer than this to the top of its list lies in the first row in sight, with no row above it there.
constexpr float FirstRowReach = 110;
/// The least room between the rows' names and a body beside a gift.
constexpr float NameGap = 8;
/// Between goods that stand in a column.
constexpr float ColumnGap = 20;
/// The body's edge stays this far beyond the tail, for its round corner.
constexpr float TailInset = 76;
constexpr float CornerRadius = 44;
/// On the body's side, the tail's middle stays this far from the body's top and foot: its root, which is 60 broad,
/// then ends where the round corner has turned in by no more than a unit.
constexpr float SideTailInset = 64;
/// Standing beside a gift in the room around its bar, the body keeps this far inside that room's sides.
constexpr float SpareMargin = 24;
/// Beside a gift in a table, the body keeps this clear of the room's top and foot, as far as its tail lets it lean,
/// so that it never stands against what bounds the room there: a pinned row, a mark of left-out rows, the timer.
constexpr float RoomGap = Theme::Gap;
/// How far off the middle of a gift's side the tail beside it may point, to keep the body in its room.
constexpr float TailRise = 12;
static_assert(CalendarGiftInfoView::Reach == TailHeight + BodyHeight);

float UnitOf(const Node& area) {
    return area.Height() > 0 ? area.WorldRect().Height() / area.Height() : 1;
}

}  // namespace

REGISTER_TEMPLATE(CalendarGifItem);

void CalendarGifItem::Build(float cardSize) {
    if (cardSize > 0) {
        const Vector2 extent = Kit::RewardCardExtent(cardSize);
        _icon = Kit::RewardCard(Kit::Place(this).Size(extent.x, extent.y), {}, {}, cardSize, Theme::Mist);
    } else {
        _icon = Kit::RewardItem(Kit::Place(this).Size(ItemWidth), {}, {}, 140);
    }
}

void CalendarGifItem::Setup(const CurrencyViewData& data) {
    _icon->Show(data.Sprite, AmountLabel(data));
}

REGISTER_TEMPLATE(CalendarGiftInfoView);

void CalendarGiftInfoView::Build(bool isAbove) {
    _canvas = Kit::Layer(Kit::Place(this).Size(0), Layers::Bubbles);
    _tail = Kit::Icon(this, "ui/tail", 0, Theme::Ink).Size(60, 35).Pivot(0.5f, 0.5f).Root;
    const auto body = Kit::Group(this, "Body").Size(ItemWidth, BodyHeight);
    _body = body;
    _bubbleTransform = body;
    Kit::Rounded(body, Theme::Ink, CornerRadius);
    // Its goods stand in a row, or, beside a gift with little room, in a column.
    _grid = body.With<GridLayoutGroup>();
    _grid->CellSize = Vector2(ItemWidth);
    SetAbove(isAbove);
}

void CalendarGiftInfoView::SetAbove(bool isAbove) {
    _beside = false;
    _tail->SetActive(true);
    LayItems(false);
    const float side = isAbove ? 1 : -1;
    _tail->SetAnchoredPosition({0, side * 18}).SetLocalRotation(isAbove ? 0 : 180);
    _body->SetAnchoredPosition({0, side * (TailHeight + BodyHeight / 2)});
}

void CalendarGiftInfoView::PlaceBy(const Node& gift, const Node& area, float edge) {
    const Rect room = area.WorldRect();
    const bool isAbove = gift.Position().y + (edge + Reach) * UnitOf(area) <= room.Max().y;
    SetAbove(isAbove);
    Self().SetPosition(gift.Position());
    Self().SetAnchoredY(Self().AnchoredPosition().y + (isAbove ? edge : -edge));
}

void CalendarGiftInfoView::PlaceBeside(const Node& gift, const Node& area, float edge, std::optional<float> clearOfX,
                                       std::optional<float> ceiling, std::optional<Rect> room,
                                       std::optional<float> columnClearOfX) {
    _beside = true;
    _besideAt = {gift.Position(), edge, room.value_or(area.WorldRect()), UnitOf(area), clearOfX, ceiling};
    _besideAt.ColumnClearOfX = columnClearOfX;
    SetBodyBeside();
}

void CalendarGiftInfoView::PlaceOverBar(const Node& gift, const Node& area, float edge, float floor,
                                        const List<Rect>& others, std::optional<Rect> spare) {
    _beside = true;
    _besideAt = {gift.Position(), edge,  area.WorldRect(), UnitOf(area), std::nullopt,
                 std::nullopt,    floor, others,           spare};
    SetBodyBeside();
}

void CalendarGiftInfoView::PlaceUnderRoof(const Node& gift, const Node& area, float edge, float roof) {
    _beside = true;
    _besideAt = {.Gift = gift.Position(), .Edge = edge, .Room = area.WorldRect(), .Unit = UnitOf(area), .Roof = roof};
    SetBodyBeside();
}

void CalendarGiftInfoView::SetBodyBeside() {
    const Beside& at = _besideAt;
    if (at.Floor) return StandOverBar();
    if (at.Roof) return StandUnderRoof();
    Self().SetPosition(at.Gift);
    Self().SetAnchoredX(Self().AnchoredPosition().x - at.Edge);
    const float tip = Self().Position().x;
    // A body of its width beside the gift, its near edge at the tail's root, would reach over the rows' names.
    const auto reachesNames = [&] {
        return at.ClearOfX && tip - (TailHeight + _body->Width() + NameGap) * at.Unit < *at.ClearOfX;
    };
    const auto reachesColumnNames = [&] {
        const std::optional<float> clear = at.ColumnClearOfX ? at.ColumnClearOfX : at.ClearOfX;
        return clear && tip - (TailHeight + _body->Width() + NameGap) * at.Unit < *clear;
    };
    _tail->SetActive(true);
    LayItems(false);
    // A row of the goods beside the gift, where it can lean into the room: a gift on the room's very edge, as on a row
    // pinned there, leaves it none, and it would reach past the room.
    if (!reachesNames() && FitsBeside()) {
        StandBeside();
        return;
    }
    // The first row in sight has no row above it within the list: where the table gives room over the list, the body
    // stands above the gift there, its tail on it, and hides nothing of the row, its points included.
    const bool firstRow = (at.Room.Max().y - at.Gift.y) / at.Unit < FirstRowReach;
    const bool above = at.Ceiling && firstRow && at.Gift.y + (at.Edge + Reach) * at.Unit <= *at.Ceiling;
    if (above) return StandAboveGift();
    // Elsewhere a column of the goods beside the gift hangs over the blank middles of the rows above and below, between
    // their names and their gifts, where it fits there and the names of every row it reaches over are known: so it
    // hides no name and no points, which the player reads the table for.
    LayItems(true);
    if (at.ColumnClearOfX && !reachesColumnNames() && FitsBeside()) {
        StandBeside();
        return;
    }
    // Without that room the row of goods stands over the gift, or under it where the room above is short, its tail on
    // the gift: over the gifts and points of the rows beside, which the tap that closes it still reaches, and clear of
    // every name.
    LayItems(false);
    const float reach = (at.Edge + Reach + RoomGap) * at.Unit;
    const bool clearOfNames =
        !at.ClearOfX || at.Gift.x + (OverGiftX() - _body->Width() / 2 - NameGap) * at.Unit >= *at.ClearOfX;
    if (clearOfNames && at.Gift.y + reach <= at.Room.Max().y) return StandAboveGift();
    if (clearOfNames && at.Gift.y - reach >= at.Room.Min.y) return StandAboveGift(false);
    // Where names reach too far for that, a column of them still fits between the names and the gifts: it reaches up
    // and down over the rows' blank middles, clear of their names and of every gift.
    LayItems(true);
    if (!reachesColumnNames()) {
        StandBeside();
        return;
    }
    // With names too long for even that, it stands over the gift and the points of its own row instead, as far right
    // as the row lets it, a little lower so that it stays off the gifts of the rows above and below, and needs no tail.
    LayItems(false);
    _tail->SetActive(false);
    _body->SetHeight(OverRowHeight);
    constexpr float Margin = 24;
    const float width = _body->Width();
    const float right = (at.Room.Max().x - tip) / at.Unit - Margin;
    const float left = (*at.ClearOfX - tip) / at.Unit;
    _body->SetAnchoredPosition({std::max(left + width / 2, right - width / 2), LeanIntoRoom(OverRowHeight)});
}

bool CalendarGiftInfoView::FitsBeside() const {
    // As far as the body may lean with its tail still on its straight side, and the tail on the gift's side.
    const float height = _body->Height();
    return std::abs(LeanIntoRoom(height)) <= std::max(0.f, height / 2 - SideTailInset) + TailRise;
}

void CalendarGiftInfoView::StandBeside() {
    const float width = _body->Width(), height = _body->Height();
    // The tail keeps to the body's straight side, off its round corners; for the rest the tail itself moves a little
    // up or down the gift's side, still on the gift.
    const float lean = std::max(0.f, height / 2 - SideTailInset), want = LeanIntoRoom(height);
    const float bodyLean = std::clamp(want, -lean, lean);
    Self().SetAnchoredY(Self().AnchoredPosition().y + std::clamp(want - bodyLean, -TailRise, TailRise));
    _tail->SetAnchoredPosition({-18, 0}).SetLocalRotation(90);
    _body->SetAnchoredPosition({-(TailHeight + width / 2), bodyLean});
}

void CalendarGiftInfoView::StandOverBar() {
    constexpr float FloorGap = 6;
    const Beside& at = _besideAt;
    LayItems(false);
    _tail->SetActive(true);
    const float width = _body->Width(), height = _body->Height();
    const float reach = (at.Edge + TailHeight + width) * at.Unit;
    // The body rises as far as its straight side lets the tail stay on it; the tail itself rises on the gift for the
    // rest, which keeps it on the gift's side, as the gifts stand taller than the room the floor leaves under them.
    const float rise = std::max(0.f, (*at.Floor - at.Gift.y) / at.Unit + height / 2 + FloorGap);
    const float lean = std::min(rise, std::max(0.f, height / 2 - SideTailInset));
    // A side is clear where the body there covers no other gift: the player may want to tap that one next.
    const auto covered = [&](float side) {
        const Vector2 centre = at.Gift + Vector2(side * (at.Edge + TailHeight + width / 2), rise) * at.Unit;
        const Rect body = Rect::Around(centre, Vector2(width, height) * at.Unit);
        return at.Others.CountIf([&](const Rect& other) { return other.Overlaps(body); });
    };
    const auto fitsIn = [&](const Rect& room, float side, float margin = 0) {
        return (side > 0 ? room.Max().x - at.Gift.x : at.Gift.x - room.Min.x) >= reach + margin * at.Unit;
    };
    std::optional<float> chosen;
    for (const float side : {1.f, -1.f}) {
        if (!chosen && fitsIn(at.Room, side) && covered(side) == 0) chosen = side;
    }
    // Without such a side, it reaches over the rest of what the bar stands in, over as few other gifts as it can,
    // rather than over what stands above the bar: a gift it hides is still a tap away, as that tap closes the bubble
    // and reaches the gift.
    if (!chosen && at.Spare) {
        int fewest = std::numeric_limits<int>::max();
        for (const float side : {1.f, -1.f}) {
            if (!fitsIn(*at.Spare, side, SpareMargin) || covered(side) >= fewest) continue;
            fewest = covered(side);
            chosen = side;
        }
    }
    if (!chosen) return StandAboveGift();
    const float side = *chosen;
    const bool right = side > 0;
    Self().SetPosition(at.Gift);
    Self().SetAnchoredPosition(Self().AnchoredPosition() + Vector2(side * at.Edge, rise - lean));
    _tail->SetAnchoredPosition({side * 18, 0}).SetLocalRotation(right ? -90 : 90);
    _body->SetAnchoredPosition({side * (TailHeight + width / 2), lean});
}

void CalendarGiftInfoView::StandAboveGift(bool above) {
    const Beside& at = _besideAt;
    const float side = above ? 1 : -1;
    Self().SetPosition(at.Gift);
    Self().SetAnchoredY(Self().AnchoredPosition().y + side * at.Edge);
    _tail->SetAnchoredPosition({0, side * 18}).SetLocalRotation(above ? 0 : 180);
    _body->SetAnchoredPosition({OverGiftX(), side * (TailHeight + BodyHeight / 2)});
}

float CalendarGiftInfoView::OverGiftX() const {
    constexpr float Margin = 24;
    const Beside& at = _besideAt;
    const float width = _body->Width();
    const float right = (at.Room.Max().x - at.Gift.x) / at.Unit - Margin - width / 2;
    const float left = (at.Room.Min.x - at.Gift.x) / at.Unit + Margin + width / 2;
    const float reach = std::max(0.f, width / 2 - TailInset);
    return std::clamp(std::max(left, std::min(0.f, right)), -reach, reach);
}

void CalendarGiftInfoView::StandUnderRoof() {
    /// Between the body's top and the roof.
    constexpr float RoofGap = 8;
    const Beside& at = _besideAt;
    LayItems(false);
    _tail->SetActive(true);
    const float width = _body->Width(), height = _body->Height();
    // The body sinks as far as its straight side lets the tail stay on it; the tail itself sinks on the gift's side
    // for the rest.
    const float drop = std::max(0.f, (at.Gift.y - *at.Roof) / at.Unit + height / 2 + RoofGap);
    const float lean = std::min(drop, std::max(0.f, height / 2 - SideTailInset));
    Self().SetPosition(at.Gift);
    Self().SetAnchoredPosition(Self().AnchoredPosition() + Vector2(-at.Edge, -(drop - lean)));
    _tail->SetAnchoredPosition({-18, 0}).SetLocalRotation(90);
    _body->SetAnchoredPosition({-(TailHeight + width / 2), -lean});
}

float CalendarGiftInfoView::LeanIntoRoom(float height) const {
    // Taller than a row, the body of a gift at the list's top or foot leans into the list rather than past its edge.
    const Beside& at = _besideAt;
    const float y = at.Gift.y, half = (height / 2 + RoomGap) * at.Unit;
    return (std::min(0.f, at.Room.Max().y - (y + half)) + std::max(0.f, at.Room.Min.y - (y - half))) / at.Unit;
}

void CalendarGiftInfoView::LayItems(bool column) {
    const int count = _items.Count();
    _grid->ConstraintCount = column ? 1 : std::max(1, count);
    // Stacked, each good's amount stands a little apart from the good under it.
    _grid->Spacing = {0, column ? ColumnGap : 0};
    // A column keeps as narrow a margin at its sides as a row keeps over and under its goods.
    _body->SetWidth(column ? BodyHeight : ItemsOffset + ItemWidth * static_cast<float>(count));
    _body->SetHeight(BodyHeight + (column ? (ItemWidth + ColumnGap) * static_cast<float>(std::max(0, count - 1)) : 0));
}

void CalendarGiftInfoView::Awake() {
    _canvas->SetEnabled(false);
    Self().SetLocalScale(0);
}

void CalendarGiftInfoView::ShowRewards(const List<Ref<ICurrency>>& rewards, CurrencyProcessor& currencyProcessor,
                                       bool held) {
    Hide(true);
    Clear();
    for (const Ref<ICurrency>& reward : rewards) {
        const Handle<CalendarGifItem> item = GetView();
        currencyProcessor.GetViewData(reward).Then(item->CurrentUse(), [item](const auto& data) { item->Setup(data); });
    }
    // The bubble before goes as a tap anywhere closes it, shrinking, rather than vanish under this one.
    Kit::OneBubble::Opening(this, [this] { Hide(); });
    Show(held);
    KeepOnScreen();
    if (!held) _popupId = PopupClickDetection::Add(this, [this] { Hide(); });
}

Handle<CalendarGifItem> CalendarGiftInfoView::GetView() {
    const auto item = _items.Add(ObjectPool::CreatePoolAndSpawn<CalendarGifItem>(_bubbleTransform));
    item->Setup({});
    return item;
}

void CalendarGiftInfoView::Clear() {
    ObjectPool::RecycleAll(_items);
}

Promise<> CalendarGiftInfoView::Show(bool instant, bool setOverrideSorting) {
    if (Opened) return Promise<>::Resolved();
    Interrupt();
    Opened = true;
    _canvas->SetEnabled(true);
    SetOverrideSorting(setOverrideSorting);
    LayItems(false);
    if (_beside) SetBodyBeside();
    return ScaleTo(1, instant ? 0 : 0.3f);
}

Promise<> CalendarGiftInfoView::Hide(bool instant) {
    if (!Opened && !instant) return Promise<>::Resolved();
    Interrupt();
    Opened = false;
    PopupClickDetection::Remove(std::exchange(_popupId, 0));

    const auto finish = [this] {
        Self().SetLocalScale(0);
        _canvas->SetEnabled(false);
        Clear();
        Kit::OneBubble::Closed(this);
    };
    if (instant) {
        finish();
        return Promise<>::Resolved();
    }
    const Promise<> hidden = ScaleTo(0, 0.2f);
    _tween.OnComplete(this, finish);
    return hidden;
}

Promise<> CalendarGiftInfoView::ScaleTo(float scale, float duration) {
    const Promise<> done = _promise = Promise<>::Pending();
    _tween = Tweens::Scale(Self(), scale, duration).OnComplete(this, [done] { done.Resolve(); });
    return done;
}

void CalendarGiftInfoView::Interrupt() {
    _tween.Kill();
    PromiseExtensions::ResolveAndClear(_promise);
}

void CalendarGiftInfoView::SetOverrideSorting(bool isEnabled) {
    _canvas->OverrideSorting = isEnabled;
    // In front of the canvas it stands in, whichever that is: a win screen's card is drawn far above the menu's
    // bubbles.
    const Handle<Node> parent = Self().Parent();
    const Handle<Canvas> around = parent ? parent->GetInParents<Canvas>() : nullptr;
    _canvas->SortingOrder = std::max(Layers::Bubbles, around ? around->PlacedOrder().Order + 1 : 0);
}

void CalendarGiftInfoView::SetSide(bool isCenter) {
    ShiftBody(isCenter ? 0 : -_bubbleTransform->Width());
}

void CalendarGiftInfoView::SetAutoSide(const Node& parent) {
    if (_beside) return;
    const float reach = _bubbleTransform->Width() / 2 + 16;
    const float x = parent.InverseTransformPoint(Self().Position()).x - parent.LocalRect().Center().x;
    const float limit = std::max(0.f, parent.Width() / 2 - reach);
    ShiftBody(std::clamp(x, -limit, limit) - x);
}

void CalendarGiftInfoView::KeepOnScreen() {
    SetAutoSide(Self().GetInParents<CanvasScaler>()->Self());
}

void CalendarGiftInfoView::ShiftBody(float shift) {
    const float limit = std::max(0.f, _bubbleTransform->Width() / 2 - TailInset);
    _bubbleTransform->SetAnchoredX(std::clamp(shift, -limit, limit));
}

}  // namespace Code
