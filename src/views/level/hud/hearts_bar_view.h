#pragma once

#include "ui/view.h"
#include "views/level/hud/hearts_bar.h"

namespace Code {

class HeartView;
class InfiniteHeartView;

/// A level's row of hearts, or the one endless heart in its place. The shield sits on the first heart.
class HeartsBarView : public Behaviour, public IHeartsBar {
public:
    void Build();

    void SpawnHearts(int active, int total);
    void Dispose();
    /// The hearts from `first` up to `end` fill one after another, the first once a window over the bar has gone.
    void AnimateArrivals(int first, int end);
    /// Builds the row again with `hearts` of `total` left, the last `given` of them arriving as hearts given back.
    void GiveBack(int hearts, int total, int given);
    void SetState(bool isActive) { SetActive(isActive); }
    void SetIsInfinite(bool infinite, bool isTutorialInfinite);
    void Rebuild();
    /// Lines the lives up from the bar's left edge instead of around its middle.
    void SetAlignedLeft(bool alignedLeft);

    Promise<> Take(int heartIndex) override;
    /// A heart's loss still plays.
    bool IsLosingHeart() const;
    Promise<> AnimateShieldReturnToDefault() override;
    Promise<> AnimateShieldActivate() override;
    void AnimateHeartDefence() override;

private:
    Handle<Node> _heartsGroup;
    Handle<InfiniteHeartView> _infiniteHeartView;
    bool _isAlignedLeft = false;
    List<Handle<HeartView>> _views;
};

}  // namespace Code
