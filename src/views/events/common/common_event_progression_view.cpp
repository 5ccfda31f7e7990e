#include "views/events/common/common_event_progression_view.h"

#include "content/configs/game_difficulty_config.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "views/events/common/event_progression_level_view.h"
#include "views/events/event_info_view.h"

namespace Code {
namespace {

constexpr float LevelSpacing = 58;
constexpr float RoadEdgeFade = 100;
/// The road's line runs on under the top fade, but no stop stands in it.
constexpr float TopFade = 60;
constexpr float SmallViewRatio = EventProgressionLevelView::SmallViewRatio;
/// The current stop's height above the foot of the road.
constexpr float CurrentY = 260;
constexpr float StopSize = EventProgressionLevelView::Size;

float PositionOf(int index, int current) {
    const int distance = std::abs(index - current);
    if (distance == 0) return CurrentY;
    const float offset = StopSize / 2 + StopSize * SmallViewRatio * (distance - 0.5f) + LevelSpacing * distance;
    return CurrentY + (index > current ? offset : -offset);
}

float ScaleOf(int index, int current) {
    return index == current ? 1 : SmallViewRatio;
}

float ReachOf(int index, int current) {
    return ScaleOf(index, current) * EventProgressionLevelView::Reach;
}

}  // namespace

REGISTER_TEMPLATE(CommonEventProgressionView);
REGISTER_TEMPLATE_AS(EventInfoView, "TimerEventHintView", [](EventInfoView& view) {
    view.Build("timed_event.title", {{"emoji/stopwatch", "timed_event.step1"},
                                     {"emoji/high-voltage", "timed_event.step2"},
                                     {"emoji/wrapped-gift", "timed_event.step3"}});
});

void CommonEventProgressionView::Build() {
    const auto scroll = Kit::ScrollArea(Kit::Place(this).Fill()).FillHeight(0, 140);
    _scrollRect = scroll;
    // The road runs on under the gifts' bar above it and the button below.
    Kit::EdgeFades(scroll, Theme::Ground, TopFade, RoadEdgeFade);
    _line = Kit::Rounded(scroll, Theme::Line, Theme::FullyRound).Width(36).Height(0).Top();
    _line->SetAnchor({0.5f, 0});

    const auto play = Kit::TextButton(this, "PlayLevel", "common.play").Bottom(30);
    _playButton = play;
    _playButton->OnClick.Connect(this, OnPlayClick);
    _difficultyText = Kit::Text(play, {}, Theme::Small.In(Theme::White)).FillWidth(40).Bottom(12);
}

void CommonEventProgressionView::SpawnLevels(int count, int current) {
    const Handle<Node> content = _scrollRect->Content;
    content->SetHeight(_scrollRect->Self().Height()).SetAnchoredY(0);
    for (int i = 0; i < count; ++i) {
        const auto level = _levels.Add(ObjectPool::CreatePoolAndSpawn<EventProgressionLevelView>(content));
        level->Self().SetAnchor({0.5f, 0}).SetAnchoredPosition({0, PositionOf(i, current)});
        level->Self().SetLocalScale(ScaleOf(i, current));
    }
    const float top = PositionOf(count - 1, current);
    _line->SetActive(count > 0).SetHeight(top - PositionOf(0, current) + CurrentY).SetAnchoredY(top);
    ShowWholeStops(current);
}

// A stop that the road's top would cut is left out until the road rolls it into view: only the line runs on.
void CommonEventProgressionView::ShowWholeStops(int current) {
    const float room = _scrollRect->Self().Height() - TopFade;
    for (int i = 0; i < _levels.Count(); ++i) {
        _levels[i]->Self().SetActive(PositionOf(i, current) + ReachOf(i, current) <= room);
    }
}

void CommonEventProgressionView::ClearLevels() {
    ObjectPool::RecycleAll(_levels);
}

Tween CommonEventProgressionView::MoveTo(int current, float duration) {
    const auto roll = [&](Handle<Node> node, int index) {
        return Tweens::AnchorMoveY(node, PositionOf(index, current), duration).SetEase(Ease::OutBack);
    };
    const Tween move = Tweens::Sequence(CurrentUse()).Append(roll(_line, _levels.Count() - 1));
    // What comes into view rolls in from under the top fade.
    for (int i = 0; i < _levels.Count(); ++i) {
        if (PositionOf(i, current) + ReachOf(i, current) <= _scrollRect->Self().Height() - TopFade) {
            _levels[i]->Self().SetActive(true);
        }
    }
    for (int i = 0; i < _levels.Count(); ++i) {
        Node& stop = _levels[i]->Self();
        move.Join(roll(stop, i)).Join(Tweens::Scale(stop, ScaleOf(i, current), duration).SetEase(Ease::Linear));
    }
    move.AppendCallback([this, current] { ShowWholeStops(current); });
    return move;
}

void CommonEventProgressionView::ShowPlayButton(const TimerModeDifficultyData& difficulty) {
    const bool isHard = difficulty.Difficulty != TimerLevelDifficulty::Normal;
    _playButton->SetActive(true);
    _playButton->SetTone({difficulty.ButtonsFgColor, difficulty.ButtonsBgColor});
    _playButton->Caption->Self().SetAnchoredY(isHard ? 24 : 0);
    _difficultyText->SetActive(isHard);
    _difficultyText->SetTerm(difficulty.TermFull);
}

void CommonEventProgressionView::HidePlayButton() {
    _playButton->SetActive(false);
}

}  // namespace Code
