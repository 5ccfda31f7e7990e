#include "views/level/hud/gameplay_bars_view.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "foundation/utils/tween_extensions.h"
#include "shop/offers/offers_container_view.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/kit/kit.h"
#include "views/level/hud/frozen_effect_view.h"
#include "views/level/hud/game_timer_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/global_hint_timer_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/hud/level_tap_chain_bar_view.h"
#include "views/level/hud/story_progress_bar.h"

namespace Code {

REGISTER_SCENE_VIEW(GameplayBarsView, SceneRoot::Game, Layers::Level);

namespace {

// The offers' cards beside the board, as small as a finger still taps them by.
constexpr float OfferScale = Theme::TouchSize / OffersContainerView::WidgetSize;

Kit::Item<> RowAt(Kit::Box parent, float middle, std::string_view name) {
    constexpr float height = 100;
    return Kit::Group(parent, name).Size(Theme::ContentWidth, height).Top(middle - height / 2);
}

}  // namespace

void GameplayBarsView::Build() {
    SpawnContainer = Kit::Group(this, "Effects").Fill();
    const auto bars = Kit::Fader(this, "Bars");
    _canvasGroup = bars;
    _bars = bars;
    const Handle<FrozenEffectView> frost = Kit::View<FrozenEffectView>(bars);

    const auto safe = Kit::Safe(bars);
    const auto column = Kit::ContentColumn(safe);
    _exitButton = Kit::IconButton(column, "Exit", "glyph/house-fill", HudMetrics::ButtonSize)
                      .Left(Theme::Margin)
                      .Top(HudMetrics::ButtonTop);
    _exitCanvasGroup = _exitButton->Self().Add<CanvasGroup>();
    BuildTopRow(RowAt(safe, HudMetrics::TopRow, "TopRow"), frost);
    // Small, in a row below the bars, on a band of their ground: the board starts below them on every window and kind
    // of level, and passes under them as it does under the bars. Their rows take the room of the menu's column, which
    // a 3:4 window grows, so that four stand side by side there.
    OffersParent = Kit::View<OffersContainerView>(Kit::MenuColumn(bars), true, OfferScale).Left(Theme::Margin);
    OffersParent->DrawIconsAt(Layers::LevelOffers);
    _offersCanvasGroup = Kit::Box(OffersParent->Self()).With<CanvasGroup>();
    BuildComboPanel(RowAt(safe, HudMetrics::ComboRow, "ComboRow"));
    GlobalHintTimerView = Kit::View<Code::GlobalHintTimerView>(RowAt(safe, HudMetrics::TopRow, "HintRow"));
    // A story's steps fade on their own: its last win ticks the last of them after the rest of the bars have gone.
    const auto stages = Kit::Fader(this, "Stages");
    _stagesCanvasGroup = stages;
    StoryProgressBar =
        Kit::View<Code::StoryProgressBar>(RowAt(Kit::Safe(stages), HudMetrics::StoryRow, "StoryRow")).Hidden();
    SetTopGround(nullptr, HudMetrics::TopGround);
}

void GameplayBarsView::ShowBoardUnder(float under, float row, float marked, const List<float>& along,
                                      const List<Vector2>& reach, const List<Vector2>& clear) {
    OffersParent->ShowBoardUnder(under, row, marked, along, reach, clear);
}

void GameplayBarsView::SetTopGround(Handle<GameplayGradientsView> grounds, float depth) {
    if (grounds) {
        grounds->SetTopGroundDepth(depth);
        // A new board starts on plain grounds, until it shows going on under them.
        grounds->ShowBoardUnder(false, false, 0, 0);
        grounds->ShowBoardPastSides(false, false, 0, 0);
        grounds->MarkLinesPast({}, false, 0, 0);
    }
    ShowBoardUnder(0, 0);
    // The band's ground begins where the bars' ends, the cards below it by the room of the discount badges above them,
    // whose tops reach into the bars' ground, short of the combo bar, so that the band, and the board below it, need
    // no more of the window for them.
    constexpr float CardsBelowGround = 40;
    Kit::Place(OffersParent->Self()).Top(depth + CardsBelowGround);
    Layout::Refresh(*_bars);
}

void GameplayBarsView::BuildTopRow(Kit::Box parent, Handle<FrozenEffectView> frost) {
    const auto lives = Kit::Group(parent, "Lives").Size(HudMetrics::LivesWidth, 104);
    _lives = lives;
    HeartsPanelContainer = lives;
    HeartsBarView = Kit::View<Code::HeartsBarView>(lives);
    Kit::View<GameTimerView>(lives, frost).Hidden();
    CoinsBarView = Kit::View<Code::CoinsBarView>(parent).Size(HudMetrics::CoinsWidth, 100);
    SetSettingsBeside(true);
}

void GameplayBarsView::SetSettingsBeside(bool hasSettings) {
    _coinsX = hasSettings ? HudMetrics::CoinsX : HudMetrics::CoinsXWithoutSettings;
    Kit::Place(CoinsBarView->Self()).At(_coinsX, 0);
    PlaceLives();
}

/// Beside the exit button, in the middle of the room that it and the coins leave; where a level has no way out, the
/// lives take the exit's place at the left edge, facing the coins and the settings at the right.
void GameplayBarsView::PlaceLives() {
    const bool hasExit = _exitButton->Self().ActiveSelf();
    HeartsBarView->SetAlignedLeft(!hasExit);
    const float x = hasExit ? HudMetrics::LivesXBeside(_coinsX) : (HudMetrics::LivesWidth - Theme::ContentWidth) / 2;
    Kit::Place(_lives).At(x, 0);
}

void GameplayBarsView::BuildComboPanel(Kit::Box parent) {
    const auto panel = Kit::Card(parent, Theme::Paper, Theme::FullyRound).Size(ComboWidth, 100).At(0, 0);
    _comboPanel = panel;
    _comboCanvasGroup = panel.With<CanvasGroup>();
    ChainTransformForMask = panel;
    // From the left end on: the word, a divider, the fill.
    _comboText = Kit::Text(panel, "level.combo", Theme::Strong).Size(180, 60).Left(30).AtY(4);
    _divider = Kit::Rounded(panel, Theme::Violet, 3).Size(5, 44).Left(215).AtY(4);
    LevelTapChainBar = Kit::View<LevelTapChainBarView>(panel).Left(ComboFillLeft).AtY(4);
    LevelTapChainBar->SetWidth(ComboWidth - ComboFillLeft - ComboFillRight);
    _clockNote = Kit::Paragraph(panel, "level.timer_waits", Theme::Small).FillWidth(40).Height(88).AtY(4).Hidden();
}

ClaimRewardOrigin GameplayBarsView::ComboOrigin() const {
    const Handle<Camera> camera = Camera::Main();
    const auto onScreen = [&](const Node& node) {
        const Rect world = node.WorldRect();
        const Vector2 a = camera->WorldToScreenPoint(world.Min);
        const Vector2 b = camera->WorldToScreenPoint(world.Max());
        return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    };
    const Rect label = onScreen(_comboText->Self());
    return {.Term = "level.combo",
            .Panel = onScreen(*_comboPanel),
            .Label = label,
            .Divider = onScreen(_divider->Self()),
            .Bar = onScreen(LevelTapChainBar->Self()),
            .FontSize = _comboText->FontSize * label.Height() / _comboText->Self().Height(),
            .TextColor = _comboText->Color,
            .DividerColor = _divider->Color,
            .FillColor = LevelTapChainBar->FillColor()};
}

void GameplayBarsView::Awake() {
    _exitButton->OnClick.Connect(this, OnExitClick);
    Disable();
}

void GameplayBarsView::SetExitButtonActive(bool isActive) {
    _exitButton->SetActive(isActive);
    PlaceLives();
}

void GameplayBarsView::SetExitWaits(bool waits) {
    constexpr float Dimmed = 0.45f;
    constexpr float DimDuration = 0.12f;
    if (std::exchange(_exitWaits, waits) == waits) return;
    Tweens::Kill(_exitCanvasGroup);
    Tweens::Fade(_exitCanvasGroup, waits ? Dimmed : 1.f, DimDuration);
}

void GameplayBarsView::FadeOut(float duration, bool keepStages) {
    _sequence.Kill();
    _sequence = TweenExtensions::ToggleCanvas(_canvasGroup, false, duration);
    // A won board draws back upward at once, under where the offers' icons and their band stand: they are gone before
    // it reaches them, rather than have its dots show through their countdowns while the rest of the bars fade.
    FadeGroup(_offersCanvasGroup, false, std::min(duration, OffersFadeOut));
    if (!keepStages) FadeOutStages(duration);
}

Tween GameplayBarsView::FadeOutStages(float duration) {
    Tweens::Kill(_stagesCanvasGroup);
    return TweenExtensions::ToggleCanvas(_stagesCanvasGroup, false, duration);
}

bool GameplayBarsView::IsFadedOut() const {
    return _canvasGroup->Alpha == 0;
}

void GameplayBarsView::InitMainViews(bool topBarsVisible) {
    _sequence.Kill();
    TweenExtensions::ToggleCanvas(_canvasGroup, topBarsVisible);
    Tweens::Kill(_stagesCanvasGroup);
    TweenExtensions::ToggleCanvas(_stagesCanvasGroup, topBarsVisible);
    for (const Handle<CanvasGroup>& group : {_comboCanvasGroup, _offersCanvasGroup}) {
        Tweens::Kill(group);
        group->Alpha = 1;
    }
}

void GameplayBarsView::TakeTaps(bool isTaking) {
    _exitButton->Interactable = isTaking;
    CoinsBarView->TakeTaps(isTaking);
}

void GameplayBarsView::ToggleCombo(bool isShown, float duration) {
    FadeGroup(_comboCanvasGroup, isShown, duration);
}

void GameplayBarsView::ToggleOffers(bool isShown, float duration) {
    FadeGroup(_offersCanvasGroup, isShown, duration);
}

bool GameplayBarsView::OffersShown() const {
    return CanvasWalk::IsOnShow(OffersParent->Self()) && _offersCanvasGroup->Alpha > 0;
}

void GameplayBarsView::FadeGroup(const Handle<CanvasGroup>& group, bool isShown, float duration) {
    Tweens::Kill(group);
    Tweens::Fade(group, isShown ? 1.f : 0.f, duration);
}

void GameplayBarsView::SetComboPanelState(bool isActive) {
    _comboPanel->SetActive(isActive);
}

void GameplayBarsView::ShowClockWaiting(bool waiting) {
    if (std::exchange(_clockWaiting, waiting) == waiting) return;
    _clockNote->SetActive(waiting);
    _comboText->SetActive(!waiting);
    _divider->SetActive(!waiting && _dividerShown);
    LevelTapChainBar->Self().SetActive(!waiting);
}

void GameplayBarsView::SetComboColors(bool isPremium, Color comboColor, Color comboOutlineColor,
                                      Color premiumComboColor, Color premiumComboOutlineColor) {
    _comboText->Color = isPremium ? premiumComboColor : comboColor;
    _comboText->SetOutline(isPremium ? premiumComboOutlineColor : comboOutlineColor);
    _dividerShown = !isPremium;
    _divider->SetActive(_dividerShown && !_clockWaiting);
    _divider->Color = _comboText->Color.WithAlpha(0.25f);
}

}  // namespace Code
