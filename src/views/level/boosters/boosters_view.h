#pragma once

#include "ecs/components/magnet_side.h"
#include "levels/data/arrow_direction.h"
#include "ui/windows/ui_window.h"
#include "views/level/boosters/booster_button_view.h"

namespace Code {

/// All that one refresh tells a button.
struct BoosterViewState {
    Sprite Icon;
    int Amount = 0;
    bool IsInstant = true;
    bool IsEnabled = true;
    bool IsLocked = false;
    bool IsRewardedAd = false;
    bool HasTickets = false;
    /// The first refresh of a level.
    bool Init = false;
};

/// The row of booster buttons under the board. While a booster is armed, its button stands aside and the others give
/// way to its instructions and a cancel button.
class BoostersView : public UiWindow {
public:
    static constexpr const char* ComingSoonTerm = "booster.coming_soon";
    static constexpr const char* UnlockInLevelTerm = "booster.unlock_in_level";
    static constexpr const char* UnlockInLevelsTerm = "booster.unlock_in_levels";
    static constexpr const char* LifeDefenseTerm = "booster.life_defense";
    static constexpr const char* MagnetBusyTerm = "booster.magnet_busy";

    Event<BoosterType> OnBoosterClick;
    Event<MagnetSide> OnMagnetSideClick;
    Event<> OnCancelButton;

    Handle<Node> Panel;
    Handle<Node> ButtonRow;
    /// Across the whole screen, raised with the boosters' row over a banner; the quick-solve button slides in there,
    /// drawn above the boosters and clear of their counts.
    Handle<Node> SideLane;
    /// The magnet's card, its question and its four buttons, which its lesson lights.
    Handle<Node> MagnetRectRt;
    /// The card's question, which the lesson's hand keeps off.
    Handle<Label> MagnetQuestion;

    void Build();

    void SpawnBoosterView(BoosterType type);
    void SetupBoosterView(BoosterType type, const BoosterViewState& state);
    /// None when the level does not offer the booster.
    Handle<BoosterButtonView> TryGetBoosterView(BoosterType type) const { return _viewsMap.GetOr(type); }
    /// Every button reads as out of use, or back in use, as while the hint plays.
    void ToggleHeld(bool isHeld) {
        for (const auto& button : _viewsMap.Values()) button->ToggleHeld(isHeld);
    }
    Handle<Node> TryGetBoosterTransform(BoosterType type) const;
    /// In the world; zero without such a button.
    Vector2 GetBoosterButtonPosition(BoosterType type) const;
    Handle<Kit::PushButton> MagnetButton(MagnetSide side) const { return _magnetButtons.GetOr(side); }

    /// How far up from the bottom of the screen a button that stands over the board above the row reaches, as the
    /// quick solve's, in pixels; none without one.
    float ScreenTopOverBoard() const;
    /// Where across the window, in pixels, a card that reaches up to the ground's end over the board stands while it
    /// shows, as the armed magnet's does, widened by the kit's gap on each side: the carets there keep off it.
    void ScreenSpansOnGroundEnd(List<Vector2>& spans) const;
    /// How far up from the bottom of the screen the quick solve's button reaches where it rests, shown or not.
    float ScreenTopOfQuickSolve() const;

    void RebuildLayout();
    /// Returns the buttons to their pool.
    void Dispose();
    void ToggleButtons(bool isVisible);
    Tween FadeOut();
    /// The whole row, and what stands over the board beside it, fades away under a window whose cards would cut it,
    /// as the lose window's, and comes back when it closes.
    void StepAside(bool isAside, float duration = 0.2f);
    /// A lost level's row takes no taps from the moment its last heart goes, though it stays in sight until the lose
    /// window's dim comes.
    void TakeTaps(bool isTaking);
    void SetDefaultBoostersState();
    void ToggleCloseButton(bool isActive);
    void SetValidMagnetButtons(const HashSet<ArrowDirection>& directions);
    void SetBannerOffset(float offset);

    /// Where the words of the magnet's question stand on the screen, in window pixels up from its foot.
    Rect MagnetQuestionOnScreen() const;
    /// The magnet's card rises whole, its question and its sides together, over a moment after `delay`, that many
    /// window pixels off the boosters' row: so a lesson's hand has room under a side to point up at it. A card held
    /// back comes in there instead, fading in where it stands. It is back in the row when the magnet is next armed.
    Tween LiftMagnetCard(float screenRise, float delay = 0);
    /// Armed next, the magnet lands alone and its card waits out of sight until `LiftMagnetCard` brings it in: a lesson
    /// that moves the card to make room for its hand shows it only where it belongs.
    void HoldMagnetCard() { _isMagnetCardHeld = true; }
    /// Some of the magnet's card is in sight, held back or not.
    bool MagnetCardShows() const;
    /// A card still held back shows at once where it stands, as a lesson's step ends.
    void ShowHeldMagnetCard() {
        if (_isMagnetCardHeld) ReleaseMagnetCard();
    }

    /// Each gives no tween when there is nothing to change.
    Tween AnimateBoostersOnHammerClicked(bool isActive, bool isLevelOver);
    Tween AnimateBoostersOnBombClicked(bool isActive, bool isLevelOver);
    Tween AnimateBoostersOnMagnetClicked(bool isActive);

private:
    void Awake() override;
    void BuildMagnetPanel();
    Tween AnimateUse(BoosterType type, Handle<CanvasGroup> overlay, bool isActive, bool togglesOthers = true);
    void EnableMagnetButtons(bool isEnabled);
    /// The magnet's card and its sides that many units over the boosters' row.
    void SetMagnetCardRise(float rise);
    /// The card shows with its panel again, wherever a lesson left it.
    void ReleaseMagnetCard();
    /// Glides the row, all but its cancel's place, that many units across from where it is built.
    void ShiftRow(float x, float duration);

    Handle<CanvasGroup> _all;
    Handle<Node> _buttons;
    Handle<CanvasGroup> _hammerTextCanvasGroup, _bombTextCanvasGroup, _magnetCanvasGroup, _cancelButtonGroup;
    /// The card and its sides within the magnet's panel, out of sight while held back.
    Handle<CanvasGroup> _magnetCard;
    bool _isMagnetCardHeld = false;
    Handle<Button> _cancelButton;
    Dictionary<MagnetSide, Handle<Kit::PushButton>> _magnetButtons;

    Dictionary<BoosterType, Handle<BoosterButtonView>> _viewsMap;
    Dictionary<BoosterType, BoosterViewState> _states;
    Dictionary<BoosterType, Vector2> _restingPositions;
    HashSet<ArrowDirection> _validArrows;
    bool _isDefaultBoostersState = false;
    /// Whether a lesson leaves the cancel to the player.
    bool _cancelShown = true;
    /// The button that is armed, or was last.
    Handle<BoosterButtonView> _usedButton;
    /// The button that is armed, or the hammer on its way home: its count or price waits until it is home.
    Handle<BoosterButtonView> _awayButton;
    Tween _boostersTween;
    Tween _magnetCardTween;
    Tween _rowShiftTween;
};

}  // namespace Code
