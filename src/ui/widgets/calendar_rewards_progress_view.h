#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

class CalendarGiftInfoView;
class CurrencyProcessor;
class ICurrency;

/// A bar with a small, a medium and a big gift, which open as it fills. Gifts go by index: 0, 1 and 2.
class CalendarRewardsProgressView : public Behaviour {
public:
    static constexpr int GiftCount = 3;
    static constexpr float Height = 230;
    /// Where the bar runs, above the middle, with the gifts' counts below it.
    static constexpr float BarY = 15;

    Event<int> OnGiftClick;

    /// The gifts' bubbles hang under them, or open beside them, over the bar or else over what the bar stands in,
    /// where what lies both below and above should stay in sight.
    void Build(float width = 1000, bool bubblesBeside = false);

    /// The gifts are drawn as the game's small, medium and big gifts until an owner gives its own.
    void SetGiftPicture(int index, const Sprite& picture);
    void SetCompletionSizes(int small, int medium);
    /// Puts the gifts where their thresholds lie.
    void RewritePositions(int total);
    /// Right after a win, these two show the state before it, for `ShowFillCompletion` to go on from.
    void SetFill(int total, int completed, bool wasLevelCompletion);
    void SetGifts(int total, int completed, const List<bool>& claimed, bool wasLevelCompletion);
    void ShowFillCompletion(int total, int completed, const List<bool>& claimed);
    void SetGiftClaimed(int index);

    bool IsOpen(int index) const { return _gifts.at(index).Open; }
    bool IsClaimed(int index) const { return _gifts.at(index).Claimed; }
    /// In screen pixels.
    Vector2 GiftPosition(int index) const { return _gifts.at(index).Holder->Position(); }
    /// The days under the gifts that open them: they stand in one line.
    const Node& Thresholds() const;

    /// Opens the gift's bubble.
    void ShowGift(int index, const List<Ref<ICurrency>>& rewards, CurrencyProcessor& currencyProcessor);
    void HideAllViews();

private:
    struct Gift {
        Handle<Node> Holder;
        Handle<Node> Rays;
        Handle<Image> Icon;
        Handle<Node> Check;
        Handle<Kit::Plate> Threshold;
        /// Stands where the threshold did while the gift waits for its tap, and takes that tap too.
        Handle<Node> Claim;
        Handle<CalendarGiftInfoView> Info;
        Tween Sequence;
        bool Open = false;
        bool Claimed = false;

        bool IsWaiting() const { return Open && !Claimed; }
    };

    void BuildGift(int index, const char* picture, float size, bool bubbleBeside);
    void Redraw(Gift& gift, bool withRays);
    void SpreadClaims();

    Handle<Kit::ProgressBar> _bar;
    std::array<Gift, GiftCount> _gifts;
    int _small = 1;
    int _medium = 2;
    bool _bubblesBeside = false;
    Tween _fillTween;
};

}  // namespace Code
