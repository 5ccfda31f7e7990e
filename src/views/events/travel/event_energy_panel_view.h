#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"
#include "views/level/hud/hearts_bar.h"
#include "views/level/hud/shield_break.h"

namespace Code {

class InfiniteHeartView;

/// One unit of a travel event's energy in a level, which a wrong move spends.
class EventEnergyItemView : public Behaviour {
public:
    static constexpr float Side = 84;

    void Build();
    void Init();
    void SetState(bool isFull);
    bool IsFull() const { return _isFull; }
    /// Spent already, or being spent.
    bool IsSpent() const { return _taking || !_isFull; }
    void SetShieldSpriteInstant(bool shieldActive);
    Promise<> AnimateTakeHeart();
    /// A hop that says the unit was kept through a mistake that cost nothing.
    void AnimateKept(float delay);
    Tween AnimateActivate();
    void AnimateHeartDefence();
    Promise<> AnimateShieldActivate();
    Promise<> AnimateShieldReturnToDefault();

private:
    Handle<Image> _icon;
    Handle<Image> _shield;
    ShieldBreak _break;
    Tween _scaleTween;
    bool _isFull = false;
    bool _taking = false;
};

/// The event's energy in place of a level's hearts, or the endless energy while it lasts.
class EventEnergyPanelView : public Behaviour, public IHeartsBar {
public:
    void Build();

    void SpawnHearts(int active, int total);
    /// Shows the first units full and the rest spent, at once.
    void FillHearts(int active);
    void SetIsInfinite(bool infinite);
    void SetInfiniteHeartsTimer(std::string_view time);
    /// From endless energy back to units.
    void AnimateHeartsSwitch();
    void Rebuild();
    void Dispose();

    Promise<> Take(int heartIndex) override;
    Promise<> AnimateShieldReturnToDefault() override;
    Promise<> AnimateShieldActivate() override;
    void AnimateHeartDefence() override;

private:
    Handle<Node> _heartsGroup;
    Handle<InfiniteHeartView> _infiniteHeartView;
    List<Handle<EventEnergyItemView>> _views;
    Tween _switch;
};

}  // namespace Code
