#pragma once

#include "engine/tween/tween.h"
#include "ui/rewards/claim_reward_data.h"
#include "ui/windows/ui_window.h"

namespace Code {

class CoinsBarView;
class FrozenEffectView;
class GameplayGradientsView;
class GlobalHintTimerView;
class HeartsBarView;
class LevelTapChainBarView;
class OffersContainerView;
class ParticleView;
class StoryProgressBar;

/// Everything above the board: the way out, hearts or clock, coins, the combo bar and a story's stages.
class GameplayBarsView : public UiWindow {
public:
    static constexpr float FadeDuration = 0.2f;
    /// How long the offers' icons take to go when the bars fade out.
    static constexpr float OffersFadeOut = 0.12f;

    Event<> OnExitClick;

    Handle<Code::CoinsBarView> CoinsBarView;
    Handle<Code::HeartsBarView> HeartsBarView;
    Handle<Code::GlobalHintTimerView> GlobalHintTimerView;
    Handle<Code::StoryProgressBar> StoryProgressBar;
    Handle<LevelTapChainBarView> LevelTapChainBar;
    /// Where an event's keys or energy go in place of the hearts.
    Handle<Node> HeartsPanelContainer;
    /// Fills the screen behind the bars, and does not fade with them.
    Handle<Node> SpawnContainer;
    /// What a tutorial lights up to show the combo bar.
    Handle<Node> ChainTransformForMask;
    List<Handle<ParticleView>> FullScreenEffects;
    /// The icons of running offers, in a row below the bars.
    Handle<OffersContainerView> OffersParent;

    void Build();

    void SetExitButtonActive(bool isActive);
    /// While the way out cannot be taken, as while a magnet still pulls, it stands dimmed, so that a tap on it is not
    /// taken for one that was lost.
    void SetExitWaits(bool waits);
    /// A level without the settings button at the right of the top row gives its place to the coins, so that the row
    /// stays balanced.
    void SetSettingsBeside(bool hasSettings);
    /// The ground under the bars reaches that depth below the top of the safe area, and the offers' row stands where
    /// it ends. Every level sets its own, as the rows above its board differ.
    void SetTopGround(Handle<GameplayGradientsView> grounds, float depth);
    /// How far the board shows as going on under the band of offer icons below the bars, from none to fully, as under
    /// the bars' own ground, and how far the marks over the columns that go on under it show, at those places across
    /// the window, over columns that reach across it as far as `reach` says, and whose arrows leave free inside its end
    /// as much as `clear` says.
    void ShowBoardUnder(float under, float row, float marked = 0, const List<float>& along = {},
                        const List<Vector2>& reach = {}, const List<Vector2>& clear = {});
    /// The bars fade out, and a story's steps with them unless they are kept for the tick of the last one.
    void FadeOut(float duration, bool keepStages = false);
    Tween FadeOutStages(float duration);
    /// Whether the bars, offers and all, have faded out of sight.
    bool IsFadedOut() const;
    void InitMainViews(bool topBarsVisible);
    /// The way out and the coins stand in sight but take no taps while a lost level's lose window is coming and up.
    void TakeTaps(bool isTaking);
    /// The lose window puts the player's stock of hearts in the combo bar's place, and the bar steps aside for it.
    void ToggleCombo(bool isShown, float duration = FadeDuration);
    /// The offers' icons give way to the lose window's own widgets, where they would stand half hidden under them.
    void ToggleOffers(bool isShown, float duration = FadeDuration);
    /// Whether the offers' icons stand on the screen now, not faded away with the bars or for a window.
    bool OffersShown() const;
    void SetComboPanelState(bool isActive);
    /// Before a timed level's first move its clock stands still: the combo bar, with nothing to count yet, says so.
    void ShowClockWaiting(bool waiting);
    void SetComboColors(bool isPremium, Color comboColor, Color comboOutlineColor, Color premiumComboColor,
                        Color premiumComboOutlineColor);
    /// The combo panel as the claim window draws it over itself, full, for a prize that the combo pays.
    ClaimRewardOrigin ComboOrigin() const;

private:
    static void FadeGroup(const Handle<CanvasGroup>& group, bool isShown, float duration);
    void PlaceLives();
    void Awake() override;
    void BuildTopRow(Kit::Box parent, Handle<FrozenEffectView> frost);
    void BuildComboPanel(Kit::Box parent);

    /// The combo bar: its length, and where its fill begins and ends inside it.
    static constexpr float ComboWidth = 790;
    static constexpr float ComboFillLeft = 240;
    static constexpr float ComboFillRight = 117;

    Handle<CanvasGroup> _canvasGroup;
    Handle<CanvasGroup> _comboCanvasGroup;
    Handle<CanvasGroup> _offersCanvasGroup;
    Handle<CanvasGroup> _stagesCanvasGroup;
    Handle<Node> _lives;
    float _coinsX = 0;
    Handle<Button> _exitButton;
    Handle<CanvasGroup> _exitCanvasGroup;
    bool _exitWaits = false;
    Handle<Node> _bars;
    Handle<Node> _comboPanel;
    Handle<Label> _comboText;
    Handle<Label> _clockNote;
    bool _dividerShown = true;
    bool _clockWaiting = false;
    Handle<Image> _divider;
    Tween _sequence;
};

}  // namespace Code
