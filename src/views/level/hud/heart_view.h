#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"
#include "views/level/hud/shield_break.h"

namespace Code {

enum class HeartState { Empty, Regular };

/// One pooled heart, full or empty, perhaps behind a shield.
class HeartView : public Behaviour {
public:
    static constexpr float Side = 104;

    void Build();

    void Init();
    void SetHeartSprite(HeartState heartState);
    void SetShieldSpriteInstant(bool shieldActive);
    bool WearsShield() const;

    Promise<> AnimateTakeHeart();
    /// Lost already, or on its way out: taking it again takes nothing.
    bool IsSpent() const;
    /// A little hop of a heart still held, as a wrong move passes it by.
    void AnimateKept(float delay);
    Tween AnimateActivate();
    /// Stands empty for `delay`, and then fills and grows in, as a heart given back arrives.
    void Arrive(float delay);
    Promise<> AnimateShieldActivate();
    Promise<> AnimateShieldReturnToDefault();
    void AnimateHeartDefence();
    /// Its loss still plays.
    bool IsLosing() const { return _losing; }

private:
    Tween Punch(float amount);

    Handle<Image> _mainImage;
    Handle<Image> _shieldFull;
    ShieldBreak _break;
    /// The spent heart, over the full one while that fades into it.
    Handle<Image> _spentImage;
    Tween _tween;
    Tween _greying;
    bool _losing = false;
    bool _isLeft = true;
    Tween _scaleTween;
};

}  // namespace Code
