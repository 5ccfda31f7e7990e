#include "views/events/common/common_event_progression_view.h"

#include "content/configs/game_difficulty_config.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "views/events/common/event_progression_level_view.h"
#include "views/events/event_info_view.h"

namespace Code {
namespace {

constexpr float LevelSpacing = 21;
/// The road ends this far above the foot of the view, where the play button stands over it.
constexpr float RoadFoot = 140;
constexpr float PlayButtonBottom = 30;
constexpr float PlayButtonHeight = 184;
/// The road fades into the ground at its foot: its covered half reaches the play button's top, so that the track
/// melts away above the button rather than end under its edge.
constexpr float RoadEdgeFade = 2 * (PlayButtonBottom + PlayButtonHeight - RoadFoot);
constexpr float TopFade = 60;
/// The track is as wide as one tile of its picture: the stops run up its middle, with room on it for the runner.
constexpr float TrackWidth = 640;
/// Beside the track, sights roll by with it, a pair every step of its length: stands of cheering spectators on the
/// side away from the runner, lollipop trees and balloons on the runner's side. No flag stands by the way: a chequered
/// one would read as the finish, which is the checkered line at the road's top.
constexpr float SightStep = 520;
constexpr int SightPairs = 16;
/// A stand fills the ground between the track and the narrowest window's side, so that its spectators' faces read.
constexpr float StandWidth = 220;
constexpr float StandX = TrackWidth / 2 + 10 + StandWidth / 2;
constexpr float TreeSize = 130;
constexpr float TreeX = TrackWidth / 2 + 135;
/// A sight on the runner's side fades out as it rolls up to the runner, over this length, so that none shows behind it.
constexpr float RunnerFade = 60;
/// A sight fades out over this length as it rolls up to the finish, so that none shows behind the finish or beside it.
constexpr float SightFade = 120;
/// Past the last stop the track runs on under the finish, which stands at the road's top.
constexpr float TrackBeyond = 3000;
/// Below its first stop the track runs on past the road's foot, under the shade there, so that it fades into the
/// ground above the play button rather than end under the button's edge.
constexpr float TrackBelow = 400;
constexpr float FinishHeight = 190;
constexpr float FinishLineHeight = 64;
constexpr float FinishPlateHeight = 118;
constexpr float FinishWidth = 800;
/// How far past the body's sides the ground's sprinkles reach: past the sheet's, which cut them.
constexpr float SprinklesReach = 800;
constexpr float SprinklesThinning = 420;
constexpr float SmallViewRatio = EventProgressionLevelView::SmallViewRatio;
/// The current stop's foot above the foot of the road: a hard level's plate under it keeps clear of the play button,
/// which stands over the road's foot.
constexpr float CurrentFoot = 146;
constexpr float StopSize = EventProgressionLevelView::Size;
constexpr float LeastFit = EventProgressionLevelView::LeastFit;
/// How many stops past the current one the road shows whole, where its room allows.
constexpr int StopsAhead = 2;

/// The scale at which the road's stops are drawn: the current one and `StopsAhead` past it stand whole in `room`, no
/// smaller than the words on the stops let them.
float FitFor(float room) {
    const float ahead = static_cast<float>(StopsAhead);
    const float top =
        StopSize + StopSize * SmallViewRatio * (ahead - 0.5f) + EventProgressionLevelView::Reach * SmallViewRatio;
    return std::clamp((room - CurrentFoot - LevelSpacing * ahead) / top, LeastFit, 1.f);
}

float CurrentY(float fit) {
    return CurrentFoot + fit * StopSize / 2;
}

float PositionOf(int index, int current, float fit) {
    const int distance = std::abs(index - current);
    if (distance == 0) return CurrentY(fit);
    const float offset = fit * (StopSize / 2 + StopSize * SmallViewRatio * (distance - 0.5f)) + LevelSpacing * distance;
    return CurrentY(fit) + (index > current ? offset : -offset);
}

/// The track's top, and with it the sights that roll by beside it, rolls by the same length for each stop however the
/// stops are fitted, so that the sights keep their places clear of the finish, the runner and the road's foot.
constexpr float TrackRest = 300;
constexpr float TrackGap = 58;
float TrackTop(int count, int current) {
    const int distance = count - 1 - current;
    const float offset = distance == 0 ? 0
                                       : StopSize / 2 + StopSize * SmallViewRatio * (std::abs(distance) - 0.5f) +
                                             TrackGap * std::abs(distance);
    return TrackRest + (distance < 0 ? -offset : offset) + TrackBeyond;
}

float ScaleOf(int index, int current, float fit) {
    return fit * (index == current ? 1 : SmallViewRatio);
}

float ReachOf(int index, int current, float fit) {
    return ScaleOf(index, current, fit) * EventProgressionLevelView::Reach;
}

/// The player's runner stands beside the current stop, on the side away from its gift, near as large as the stops
/// beside it. The lane between the stop and the kerb is too narrow for it, so it stands on the verge, clear of the
/// kerb's stripes.
constexpr float RunnerSize = 180;
constexpr float RunnerX = -(TrackWidth / 2 + 8 + RunnerSize / 2);

}  // namespace

REGISTER_TEMPLATE(CommonEventProgressionView);
REGISTER_TEMPLATE_AS(EventInfoView, "TimerEventHintView", [](EventInfoView& view) {
    view.Build("timed_event.title", {{"emoji/alarm-clock", "timed_event.step1"},
                                     {"emoji/stopwatch", "timed_event.step2"},
                                     {"emoji/wrapped-gift", "timed_event.step3"}});
});

void CommonEventProgressionView::Build() {
    Kit::Place(this).Fill();
    // Sweets' sprinkles lie scattered on the ground on either side of the track, out to the sheet's sides, and thin
    // out into the ground under the finish.
    const auto sprinkles =
        Kit::Solid(this, Theme::White.WithAlpha(0.4f)).FillWidth(-SprinklesReach).FillHeight(0, RoadFoot);
    sprinkles->Sprite = Sprite("sprint/sprinkles");
    sprinkles->Type = ImageType::Tiled;
    sprinkles->Self().Name = "Sprinkles";
    const auto thinning = Kit::Solid(sprinkles, Theme::White).FillWidth().Height(SprinklesThinning).Top();
    thinning->Gradient = CornerColors::Vertical(Theme::Ground, Theme::Ground.WithAlpha(0));
    // The road's room reaches past the content's margins to the column's sides, so that the stands beside the track
    // show whole there.
    const auto scroll = Kit::ScrollArea(Kit::Box(this)).FillWidth(-Theme::Margin).FillHeight(0, RoadFoot);
    _scrollRect = scroll;
    // The road runs on under the finish above it and the button below.
    Kit::EdgeFades(scroll, Theme::Ground, TopFade, RoadEdgeFade);
    const auto track = Kit::Solid(scroll, Theme::White).Width(TrackWidth).Height(0).Top().Named("Track");
    track->Sprite = Sprite("sprint/track");
    track->Type = ImageType::Tiled;
    _line = track->Self();
    _line->SetAnchor({0.5f, 0});
    // The road is what the window is read by, kerb to kerb: the medal plates keep off it, as off its title, rather
    // than hang over its edge and the next stop's gift.
    const auto road = Kit::Group(this, "Road").Width(TrackWidth).FillHeight(0, RoadFoot);
    Kit::MarkLandmark(*road);
    road->Get<Landmark>()->SeenWhole = true;
    for (int pair = 0; pair < SightPairs; ++pair) {
        const float depth = SightStep * (static_cast<float>(pair) + 0.5f);
        // The runner stands on the left. Its side's sights stand half a step off the stands, so that while one fades
        // out behind the runner, the ground above or below it still has one.
        const char* tree = pair % 3 == 1 ? "emoji/balloon" : "emoji/lollipop";
        const float treeDepth = depth + SightStep / 2;
        const auto left = Kit::Icon(track, tree, TreeSize).Named("Sight");
        left->Self().SetAnchor({0.5f, 1}).SetAnchoredPosition({-TreeX, -treeDepth});
        _sights.Add({left->Self(), treeDepth, true});
        const auto right = Kit::Icon(track, "sprint/stand").Size(StandWidth, StandWidth * 5 / 6).Named("Sight");
        right->Self().SetAnchor({0.5f, 1}).SetAnchoredPosition({StandX, -depth});
        _sights.Add({right->Self(), depth, false});
    }

    const auto runner = Kit::Group(scroll, "Runner").Size(RunnerSize);
    _runner = runner;
    _runner->SetAnchor({0.5f, 0}).SetAnchoredPosition({RunnerX, CurrentY(1)});
    Kit::Circle(runner, RunnerSize, Theme::Violet.Face);
    Kit::Circle(runner, RunnerSize - 20, Theme::White);
    Kit::Icon(runner, "emoji/person-running-facing-right", RunnerSize - 50).AtY(6);
    Kit::Badge(runner, "timed_event.you", Theme::Violet, 64).Bottom(-34);

    // The finish line, the big gift that waits there, and how many levels are still to win before it.
    const auto finish = Kit::Group(this, "Finish").Width(FinishWidth).Height(FinishHeight).Top(0);
    // The checkered line is drawn only once the road's last stop is in view; till then the track fades out under the
    // plate, running on to a finish still out of sight.
    _finishLine = Kit::Icon(finish, "sprint/finish").Size(TrackWidth, FinishLineHeight).Bottom(0).Named("FinishLine");
    const auto beyond = Kit::Solid(finish, Theme::White).Size(TrackWidth, FinishLineHeight).Bottom(0).Named("Beyond");
    beyond->Gradient = CornerColors::Vertical(Theme::Ground, Theme::Ground.WithAlpha(0));
    _beyond = beyond->Self();
    // The levels past the stops that the road shows whole are counted where the track runs on under the plate, so
    // that the steps on the road add up to the levels the plate says are left.
    _beyondCount = Kit::Badge(finish, {}, Theme::Violet, 56).Bottom(4).Named("BeyondCount");
    const auto plate = Kit::Card(finish, Theme::Paper).FillWidth().Height(FinishPlateHeight).Top(0);
    const auto row = Kit::Row(plate, 16).HugWidth().Height(FinishPlateHeight).AtY(Theme::Lip / 2);
    _finishPrize = Kit::Icon(row, {}, 96);
    Kit::Text(row, "timed_event.finish", Theme::Heading).HugWidth();
    _ahead = Kit::Badge(row, {}, Theme::Violet, 72).Named("Ahead");
    Localization::OnLanguageChanged().Connect(this, &CommonEventProgressionView::WriteAhead);

    const auto play = Kit::TextButton(this, "PlayLevel", "common.play").Bottom(PlayButtonBottom);
    _playButton = play;
    _playButton->OnClick.Connect(this, OnPlayClick);
    _difficultyText = Kit::Text(play, {}, Theme::Small.In(Theme::White)).FillWidth(40).Bottom(12);
}

void CommonEventProgressionView::SetFinishPrize(const Sprite& gift) {
    _finishPrize->Sprite = gift;
    _finishPrize->SetActive(static_cast<bool>(gift));
}

float CommonEventProgressionView::Room() const {
    return _scrollRect->Self().Height() - FinishHeight;
}

void CommonEventProgressionView::SpawnLevels(int count, int current, int won) {
    const Handle<Node> content = _scrollRect->Content;
    content->SetHeight(_scrollRect->Self().Height()).SetAnchoredY(0);
    _fit = FitFor(Room());
    for (int i = 0; i < count; ++i) {
        const auto level = _levels.Add(ObjectPool::CreatePoolAndSpawn<EventProgressionLevelView>(content));
        level->Self().SetAnchor({0.5f, 0}).SetAnchoredPosition({0, PositionOf(i, current, _fit)});
        level->Self().SetLocalScale(ScaleOf(i, current, _fit));
    }
    _runner->SetAnchoredY(CurrentY(_fit));
    const float top = TrackTop(count, current);
    const float length = top - PositionOf(0, current, _fit) + CurrentY(_fit);
    _line->SetActive(count > 0).SetHeight(length + TrackBelow).SetAnchoredY(top);
    _trackLength = length;
    _runner->SetActive(current < count);
    ShowWholeStops(current);
    _aheadCount = std::max(count - won, 0);
    _ahead->SetActive(_aheadCount > 0);
    WriteAhead();
    FadeSights();
}

// A stop that the finish at the road's top would cover is left out until the road rolls it into view: only the track
// runs on. So is a stop won already that the play button would cover at the road's foot, rather than peek out from
// under it.
bool CommonEventProgressionView::InView(int index, int current) const {
    const float buttonTop = PlayButtonBottom + _playButton->Self().Height() - RoadFoot;
    const float position = PositionOf(index, current, _fit), reach = ReachOf(index, current, _fit);
    return position + reach <= Room() && (index >= current || position - reach >= buttonTop);
}

void CommonEventProgressionView::ShowWholeStops(int current) {
    for (int i = 0; i < _levels.Count(); ++i) _levels[i]->Self().SetActive(InView(i, current));
    CountStopsBeyond(current);
    ShowFinishLine();
    ShowWholeSights(TrackTop(_levels.Count(), current));
}

// The same holds for the sights beside the track: one that the shade at the road's foot would cut, beside the play
// button, is left out once the road comes to rest, rather than stand there half faded.
void CommonEventProgressionView::ShowWholeSights(float trackTop) {
    for (const auto& [sight, depth, besideRunner] : _sights) {
        const float bottom = trackTop - depth - sight->Pivot().y * sight->Height();
        sight->SetActive(depth < _trackLength && bottom >= RoadEdgeFade);
    }
}

void CommonEventProgressionView::LateUpdate() {
    FadeSights();
}

// A sight fades out under the finish, and on the runner's side as it comes up to the runner.
void CommonEventProgressionView::FadeSights() {
    const float trackTop = _line->AnchoredPosition().y;
    const bool running = _runner->ActiveSelf();
    const float runnerY = _runner->AnchoredPosition().y;
    for (const auto& [sight, depth, besideRunner] : _sights) {
        const float top = trackTop - depth + (1 - sight->Pivot().y) * sight->Height();
        float alpha = std::clamp((Room() - top) / SightFade, 0.f, 1.f);
        if (besideRunner && running) {
            const float middle = top - sight->Height() / 2;
            const float clear = std::abs(middle - runnerY) - (sight->Height() + RunnerSize) / 2;
            alpha = std::min(alpha, std::clamp(clear / RunnerFade, 0.f, 1.f));
        }
        const Handle<Image> image = sight->Get<Image>();
        image->Color = image->Color.WithAlpha(alpha);
    }
}

void CommonEventProgressionView::CountStopsBeyond(int current) {
    int beyond = 0;
    for (int i = current + 1; i < _levels.Count(); ++i) beyond += InView(i, current) ? 0 : 1;
    _beyondCount->SetActive(beyond > 0);
    _beyondCount->Caption->SetText("+" + ToString(beyond));
}

void CommonEventProgressionView::ShowFinishLine() {
    const bool reached = _levels.Count() == 0 || _levels[_levels.Count() - 1]->Self().ActiveSelf();
    _finishLine->Self().SetActive(reached);
    _beyond->SetActive(!reached);
}

void CommonEventProgressionView::WriteAhead() {
    if (_aheadCount > 0) _ahead->Caption->SetText(Localization::TranslateCount("timed_event.more_levels", _aheadCount));
}

void CommonEventProgressionView::ClearLevels() {
    ObjectPool::RecycleAll(_levels);
}

Tween CommonEventProgressionView::MoveTo(int current, float duration) {
    const auto roll = [&](Handle<Node> node, int index) {
        return Tweens::AnchorMoveY(node, PositionOf(index, current, _fit), duration).SetEase(Ease::OutBack);
    };
    const Tween move =
        Tweens::Sequence(CurrentUse())
            .Append(Tweens::AnchorMoveY(_line, TrackTop(_levels.Count(), current), duration).SetEase(Ease::OutBack));
    // What comes into view rolls in from under the finish.
    for (int i = 0; i < _levels.Count(); ++i) {
        if (InView(i, current)) _levels[i]->Self().SetActive(true);
    }
    CountStopsBeyond(current);
    ShowFinishLine();
    for (int i = 0; i < _levels.Count(); ++i) {
        Node& stop = _levels[i]->Self();
        move.Join(roll(stop, i)).Join(Tweens::Scale(stop, ScaleOf(i, current, _fit), duration).SetEase(Ease::Linear));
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
