#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"
#include "ui/widgets/fly_animation_view.h"

namespace Code {

/// One kind of reward on the win screen, which counts up to its amount.
class GameplayWinRewardView : public Behaviour {
public:
    void Build();

    /// After the first count it goes on by `upAmount` or else, with `countDown`, back to 0. The title says what is
    /// counted; a row without one shows the number alone.
    void Setup(const std::string& spriteText, int amount, int upAmount, bool countDown,
               const std::string& titleTerm = {});
    /// How wide its largest number is.
    float AmountWidth();
    /// How wide the row needs to be for its title, in any language, and its largest number, which a titled row lays
    /// out in a column of `amountColumn`, shared with the other titled rows.
    float Rebuild(float amountColumn);
    /// Its counts, and then any change of words; `figuresDone` is when its last figure has been counted and bowed.
    Tween AnimateViewCount(float& figuresDone);
    bool HasTitle() const { return !_titleTerm.empty(); }
    /// Its number's column keeps room for `amount` as well, which an offer taken on the win may yet count it up to.
    void KeepRoomFor(int amount) { _roomFor = amount; }
    /// Counts on from what it shows, its first count done, to `amount`: a reward multiplied on the win.
    Tween CountOnTo(int amount);
    /// What this row adds to the total once its first count is done.
    int UpAmount() const { return _upAmount; }
    /// A row that empties itself into the total after its first count.
    bool PoursOut() const { return _countDown && _upAmount == 0 && _amount > 0; }
    /// The coins that this row counts down to 0 while `total` counts them up, flown on the `layer` above both rows,
    /// from this row's picture to the total's, clear of the numbers, during those counts.
    Tween PourInto(GameplayWinRewardView& total, Handle<Node> layer);
    /// The middle of the coin, or other picture, before its number, in the world.
    Vector2 PictureCenter() const;
    /// What a row that counts down says once it has emptied: where its amount went, beside that amount again, so that
    /// the card at rest never reads as though it paid nothing.
    void SetEmptiedTerm(const std::string& term) { _emptiedTerm = term; }

private:
    void ShowCount(int value);
    float TitleWidth();
    Tween Count(int from, int to);
    Tween CountAndPunch(int from, int to);
    Tween Punch();
    Tween Appear();
    Tween TurnToEmptied();

    Handle<Label> _title;
    Handle<Label> _text;
    std::string _spriteText;
    std::string _titleTerm;
    std::string _emptiedTerm;
    int _amount = 0;
    int _upAmount = 0;
    int _roomFor = 0;
    bool _countDown = false;
};

/// The card above the win screen's buttons that shows what the level paid, a row to each kind of reward.
class WinScreenRewardsPanelView : public Behaviour {
public:
    void Build();

    Handle<GameplayWinRewardView> AddPanel(const std::string& spriteText, int amount, int upAmount, bool countDown,
                                           const std::string& titleTerm = {});
    /// Also removes the rows.
    void HideCanvas();
    void Rebuild();
    /// How high above the bottom panel the card's top will stand once it has slid in with its rows.
    float RestingTop();
    Promise<> AnimateShow();
    Promise<> AnimateItems();
    void SetAnimationSpeed(float speed);

private:
    Tween NewSequence();
    /// Takes away the coins still under way from one row into another.
    void RecycleCoins();

    Handle<CanvasGroup> _canvasGroup;
    Handle<Node> _layout;
    Handle<Label> _rewardsText;
    List<Handle<GameplayWinRewardView>> _views;
    Tween _sequence;
    float _currentAnimSpeed = 1;
    /// Where the card's middle comes to rest.
    float _restingY = 0;
};

}  // namespace Code
