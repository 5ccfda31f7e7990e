#include "views/events/lines/lines_event_main_view.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/kit/scroll_edge_fade.h"
#include "views/events/event_info_view.h"
#include "views/events/lines/line_animation_view.h"
#include "views/events/lines/lines_level_view.h"

namespace Code {
namespace {

constexpr float MapEdgeFade = 60;
/// Deep enough that a level which the foot cuts, where the map can roll no further, shows only inside it.
constexpr float MapFootFade = 300;
/// The trail crosses a meadow in a pale tone of the event's lime, its grass a shade deeper and its flowers in colours
/// of their own.
constexpr Color Meadow = Color::Hex(0xE9F6D2);
constexpr float MeadowSideFade = 140;

}  // namespace

REGISTER_TEMPLATE(LinesEventMainView);

REGISTER_TEMPLATE_AS(EventInfoView, "LinesEventInfoView", [](EventInfoView& view) {
    view.Build({}, {{"emoji/backhand-index-pointing-up", "lines_event.step1"},
                    {"emoji/collision", {}},
                    {"emoji/wrapped-gift", "lines_event.step3"}});
});

void LinesEventMainView::Build() {
    const Kit::Box sheet = BuildEventWindow();
    // The glint crosses the hero's picture, inside its disc, and under the small pictures beside it.
    _lineAnimationView = Kit::View<LineAnimationView>(_heroDisc, _heroDisc->Width());
    _lineAnimationView->Self().SetSiblingIndex(1);
    _sheet->Color = Meadow;
    const auto scroll = Kit::ScrollArea(Kit::Group(sheet, "Map").Fill().FillHeight(0, PlayBand));
    _scroll = scroll;
    // The meadow rolls with the map, from its foot to its top.
    const auto meadow = Kit::Solid(scroll.Content, Theme::White).Fill().Named("Meadow");
    meadow->Sprite = Sprite("lines/meadow");
    meadow->Type = ImageType::Tiled;
    // Where the window is wider than the map, the meadow's grass and flowers thin out into the ground beside it
    // instead of ending on a straight cut.
    for (const bool left : {true, false}) {
        const auto side = Kit::Solid(scroll.Content, Theme::White).Width(MeadowSideFade).FillHeight();
        if (left)
            side.Left(0);
        else
            side.Right(0);
        side->Gradient = left ? CornerColors{Meadow, Meadow, Meadow.WithAlpha(0), Meadow.WithAlpha(0)}
                              : CornerColors{Meadow.WithAlpha(0), Meadow.WithAlpha(0), Meadow, Meadow};
    }
    _fades = Kit::EdgeFades(scroll, _sheet, MapEdgeFade, MapFootFade);
    _shallowFoot = MapFootFade;
    _playButton = BuildPlayButton(sheet);
    PlayButtonRect = _playButton->Self();
    // The first level stands high enough that the trail leading in to it ends whole above the map's foot, clear of the
    // play button under it.
    _bottomPadding = LinesEventMainItemView::LeadInReach + Theme::Gap;
    _levelStep = LinesEventMainItemView::LevelStep;
    _stageExtraStep = LinesEventMainItemView::StageExtraStep;
    _levelSideOffset = LinesEventMainItemView::SideOffset;
    // One trail winds through the map, in the yarn's colour where it has been walked.
    _connectorColors = {LinesLevelView::Yarn.Face};
    _startConnectorColor = Theme::Gold;
}

void LinesEventMainView::Awake() {
    _playButton->OnClick.Connect(this, OnPlayClick);
    _scroll->OnValueChanged.Connect(this, &LinesEventMainView::OnScroll);
}

void LinesEventMainView::SetupMap(bool allCompleted) {
    _playButton->SetActive(!allCompleted);
    _lineAnimationView->StopLineAnim();
    _lineAnimationView->StartLineAnim();
}

void LinesEventMainView::SpawnItems(const List<int>& stageSizes) {
    int total = 0;
    for (const int size : stageSizes) total += size;
    int index = 0;
    float y = _bottomPadding;
    for (const int size : stageSizes) {
        for (int j = 0; j < size; ++j, ++index) {
            const auto item = ObjectPool::CreatePoolAndSpawn<LinesEventMainItemView>(_scroll->Content);
            item->LevelView->Self().SetActive(true);
            const bool isRight = index % 2 == 0;
            const Color connector =
                _connectorColors.IsEmpty() ? Theme::White : _connectorColors[index % _connectorColors.Count()];
            item->Setup(isRight, index < total - 1, j == size - 1, index == 0,
                        {isRight ? _levelSideOffset : -_levelSideOffset, y}, connector, _startConnectorColor);
            _items.Add(item);
            y += _levelStep;
            if (j == size - 1) y += _stageExtraStep;
        }
    }
    const float height =
        _items.IsEmpty() ? _bottomPadding + _topPadding : _items.Last()->Self().AnchoredPosition().y + _topPadding;
    // A map shorter than its window stands on the window's foot, as it is read from the bottom up.
    _scroll->Content->SetHeight(std::max(height, _scroll->Self().Height()));
}

void LinesEventMainView::SetScrollLimit(Handle<LinesEventMainItemView> topItem) {
    if (!topItem) return;
    const float keep = MapY();
    const float top = topItem->Self().AnchoredPosition().y;
    const float height = std::max(top + _topPadding, _scroll->Self().Height());
    _scroll->Content->SetHeight(height);
    // The stages beyond cannot be reached: a level of theirs shows only where it stands whole below the map's top,
    // and otherwise their trail leads on alone.
    for (const auto& item : _items) {
        const float y = item->Self().AnchoredPosition().y;
        item->LevelView->Self().SetActive(y <= top || y + LinesLevelView::Reach <= height - MapEdgeFade);
    }
    SetMapY(keep);
}

float LinesEventMainView::ContentHeight() const {
    return _scroll->Content->Height();
}

float LinesEventMainView::GetMinScrollPosY() const {
    return std::min(0.0f, _scroll->Self().Height() - ContentHeight());
}

namespace {

// How far up from the map's foot its fade reaches where the map is rolled to y: it shades no deeper than twice what
// lies out of sight below.
float FootFadeAt(float y) {
    return std::min(-2 * y, MapFootFade);
}

// The lowest the map may be rolled to with a level at that height clear of the fade at its foot.
float ClearOfFoot(float level) {
    const float belowFullFade = MapFootFade + LinesLevelView::Reach - level;
    return belowFullFade <= -MapFootFade / 2 ? belowFullFade : (LinesLevelView::Reach - level) / 3;
}

}  // namespace

float LinesEventMainView::GetScrollPosY(Handle<LinesEventMainItemView> item) const {
    const float at = item->Self().AnchoredPosition().y;
    const float low = std::clamp(_scroll->Self().Height() * _focusViewportPosition - at, GetMinScrollPosY(), 0.0f);
    // The map rests with no level cut by its foot, above the play button. Those that would be roll up, whole over the
    // fade, where that cuts nothing at the map's top; or else down out of sight, where the level in focus stays whole.
    // The lowest and the highest level on show that the edge cuts.
    const auto cutAt = [this](float y, float edge) {
        std::pair<Handle<LinesEventMainItemView>, Handle<LinesEventMainItemView>> cut;
        for (const Handle<LinesEventMainItemView>& level : _items) {
            const float at = level->Self().AnchoredPosition().y + y;
            if (!level->LevelView->Self().ActiveSelf() || at + LinesLevelView::Reach <= edge ||
                at - LinesLevelView::Reach >= edge)
                continue;
            if (!cut.first) cut.first = level;
            cut.second = level;
        }
        return cut;
    };
    // Low in the map, though clear of the shade at its foot, so that the level stands whole and undimmed; but no higher
    // than cuts a level at the map's top, where the levels ahead, up to the stage's gift, would leave the view.
    // The first level rests on the map's foot, where the trail that leads in to it shows whole below it.
    const bool first = !_items.IsEmpty() && item == _items.First();
    float focus = first ? 0.0f : std::clamp(std::max(low, ClearOfFoot(at)), GetMinScrollPosY(), 0.0f);
    for (int step = 0; step < 4 && focus > low; ++step) {
        const Handle<LinesEventMainItemView> cut = cutAt(focus, _scroll->Self().Height()).first;
        if (!cut) break;
        focus = std::max(low, _scroll->Self().Height() - LinesLevelView::Reach - cut->Self().AnchoredPosition().y);
    }
    const auto [lowest, highest] = cutAt(focus, MapEdgeFade);
    if (!lowest) return focus;
    const float up = std::min(MapEdgeFade + LinesLevelView::Reach - lowest->Self().AnchoredPosition().y, 0.0f);
    if (!cutAt(up, _scroll->Self().Height()).first && !cutAt(up, MapEdgeFade).first) return up;
    const float down = std::max(-LinesLevelView::Reach - highest->Self().AnchoredPosition().y, GetMinScrollPosY());
    if (at + down - LinesLevelView::Reach >= FootFadeAt(down) && !cutAt(down, 0).first) return down;
    return focus;
}

// The scroll area counts from the top of its content; the map counts from its bottom.
float LinesEventMainView::MapY() const {
    return _scroll->Content->AnchoredPosition().y - std::max(0.0f, ContentHeight() - _scroll->Self().Height());
}

void LinesEventMainView::SetMapY(float y) {
    _scroll->StopMovement();
    const float end = std::max(0.0f, ContentHeight() - _scroll->Self().Height());
    _scroll->Content->SetAnchoredY(std::clamp(end + y, 0.0f, end));
}

void LinesEventMainView::ScrollTo(Handle<LinesEventMainItemView> item) {
    Tweens::Kill(_scroll->Content);
    if (!item) return;
    const float y = GetScrollPosY(item);
    SetMapY(y);
    ShadeBelow(item, y);
}

void LinesEventMainView::ShadeBelow(Handle<LinesEventMainItemView> item, float y) {
    // Where the map is too short to hold the level clear of its deep shade with the levels ahead up to the stage's
    // gift, the shade is shallower: the level stands undimmed, and one below it that the foot cuts fades out lower.
    // The first level's shade, where the trail that leads in to it ends above the map's foot, ends below its last
    // dot, so that it reads whole.
    const float at = item->Self().AnchoredPosition().y + y;
    const float leadIn = at - LinesEventMainItemView::LeadInReach;
    if (!_items.IsEmpty() && item == _items.First() && leadIn > 0) {
        _shallowFoot = std::clamp(leadIn / 2, 0.0f, MapFootFade);
    } else {
        _shallowFoot = std::clamp(at - LinesLevelView::Reach, MapEdgeFade, MapFootFade);
    }
    _shallowAt = std::clamp(y, -std::max(0.0f, ContentHeight() - _scroll->Self().Height()), 0.0f);
    FollowShade();
}

// The shallower shade is the level's to play alone: as the map is rolled away from it, the shade deepens again, as far
// as the map has moved, so that a level the foot cuts elsewhere fades out as deep as ever.
void LinesEventMainView::FollowShade() {
    _fades->BottomLength = std::min(_shallowFoot + std::abs(MapY() - _shallowAt), MapFootFade);
}

void LinesEventMainView::OnScroll() {
    // A drag may pull past the top of the map by a little only.
    if (_scroll->Content->AnchoredPosition().y < -ScrollRestrictAmount)
        _scroll->Content->SetAnchoredY(-ScrollRestrictAmount);
    FollowShade();
}

Promise<> LinesEventMainView::ShowLevelCompletion(Handle<LinesEventMainItemView> completed,
                                                  Handle<LinesEventMainItemView> next) {
    if (!completed) co_return;
    _scroll->SetEnabled(false);
    ScrollTo(completed);
    if (next) next->LevelView->SetCurrent(false);
    co_await completed->LevelView->ShowCompletion().While(CurrentUse());
    _scroll->SetEnabled(true);
}

Promise<> LinesEventMainView::FocusNext(Handle<LinesEventMainItemView> next) {
    if (!next) co_return;
    _scroll->SetEnabled(false);
    _sequence.Kill();
    const float end = std::max(0.0f, ContentHeight() - _scroll->Self().Height());
    const float y = GetScrollPosY(next);
    const float target = std::clamp(end + y, 0.0f, end);
    ShadeBelow(next, y);
    _sequence = Tweens::Sequence(this)
                    .AppendInterval(FocusDelay)
                    .Append(Tweens::AnchorMoveY(_scroll->Content, target, ScrollDuration).SetEase(Ease::InOutSine))
                    .AppendCallback([next] {
                        if (!next) return;
                        next->LevelView->IsCurrent = true;
                        next->LevelView->ApplyState();
                        // The level pops, not its place on the map, whose trail stays where it lies.
                        Tweens::PunchScale(next->LevelView->Self(), Vector2{0.1f, 0.1f}, 0.4f, 0, 1);
                    });
    co_await _sequence.ToPromise().While(CurrentUse());
    _sequence = {};
    _scroll->SetEnabled(true);
}

void LinesEventMainView::PunchPlayButton() {
    Tweens::Kill(PlayButtonRect);
    PlayButtonRect->SetLocalScale(1);
    Tweens::PunchScale(PlayButtonRect, 0.15f, 0.5f, 0, 1);
}

void LinesEventMainView::Dispose() {
    _sequence.Kill();
    for (const auto& item : std::exchange(_items, {})) {
        item->LevelView->Clear();
        ObjectPool::Recycle(item);
    }
    Tweens::Kill(_scroll->Content);
    Tweens::Kill(PlayButtonRect);
    PlayButtonRect->SetLocalScale(1);
    _scroll->SetEnabled(true);
    _lineAnimationView->StopLineAnim();
}

}  // namespace Code
