#pragma once

#include "engine/tween/tween.h"
#include "ui/windows/ui_window.h"

namespace Code {

class CoinsBarView;
class FrozenEffectView;
class GlobalHintTimerView;
class HeartsBarView;
class LevelTapChainBarView;
class OffersContainerView;
class ParticleView;
class StoryProgressBar;

/// Everything above the board: the way out, hearts or clock, coins, the combo bar and a story's stages.
class GameplayBarsView : public UiWindow {
public:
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
    /// The icons of running offers, down the left side.
    Handle<OffersContainerView> OffersParent;

    void Build();

    void SetExitButtonActive(bool isActive);
    /// A level without the settings button at the right of the top row gives its place to the coins, so that the row
    /// stays balanced.
    void SetSettingsBeside(bool hasSettings);
    /// On a window wider than the column the offers' icons keep to its edge, in line with the way out; a level whose
    /// board needs the room beside the column moves them out to the window's margin, and back for the next one.
    void SetOffersAtWindowEdge(bool atWindowEdge);
    void FadeOut(float duration);
    void InitMainViews(bool topBarsVisible);
    /// The lose window puts the player's hearts panel where the level's hearts stand, and they step aside for it.
    void ToggleLives(bool isShown);
    void SetComboPanelState(bool isActive);
    void SetComboColors(bool isPremium, Color comboColor, Color comboOutlineColor, Color premiumComboColor,
                        Color premiumComboOutlineColor);

private:
    void PlaceLives();
    void Awake() override;
    void BuildTopRow(Kit::Box parent, Handle<FrozenEffectView> frost);
    void BuildComboPanel(Kit::Box parent);

    Handle<CanvasGroup> _canvasGroup;
    Handle<CanvasGroup> _livesCanvasGroup;
    Handle<Node> _lives;
    float _coinsX = 0;
    Handle<Button> _exitButton;
    Handle<Node> _bars;
    Handle<Node> _offersArea;
    Handle<Node> _comboPanel;
    Handle<Label> _comboText;
    Handle<Image> _divider;
    Tween _sequence;
};

}  // namespace Code
