/*
 * Moves a value toward its target at a steady pace and feeds its eased strength to a full-size
 * material, which stays drawn until the value settles with the effect no longer wanted.
 */
#include "views/level/hud/frozen_effect_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "ui/kit/kit.h"

namespace Code {

namespace {
constexpr Color EffectColor = Color::Hex(0x9FE0FF);
constexpr float MaxMultValue = 0.5f;
constexpr float ChangeSpeed = 0.6f;
}  // namespace

void FrozenEffectView::Build() {
    Kit::Place(this).Fill();
    _renderer = Kit::Solid(this, Theme::White);
    _renderer->Material = Material::Frost();
    _renderer->Material.Set(&Material::Values::EffectColor, EffectColor);
    _renderer->SetEnabled(false);
}

void FrozenEffectView::Enable() {
    _renderer->SetEnabled(true);
    _isWanted = true;
}

void FrozenEffectView::Update() {
    if (_currentEffectValue == _targetEffectValue) {
        if (!_isWanted) _renderer->SetEnabled(false);
        return;
    }

    const float step = ChangeSpeed * Time::DeltaTime();
    // Lands exactly on the target, so the equality test above can hold.
    _currentEffectValue = std::clamp(_targetEffectValue, _currentEffectValue - step, _currentEffectValue + step);
    // Rises fast, then levels off: 0.5 gives about 0.97. The formula reaches only 0.999 at 1,
    // hence the separate case.
    const float strength = _currentEffectValue == 1 ? 1 : 1 - std::exp2(-10 * _currentEffectValue);
    _renderer->Material.Set(&Material::Values::EffectMult, strength * MaxMultValue);
}

}  // namespace Code
