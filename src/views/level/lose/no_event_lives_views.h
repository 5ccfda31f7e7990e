#pragma once

#include "ui/kit/lives.h"
#include "views/level/lose/restore_panel_view.h"

namespace Code {

enum class HeartRestoreType;

/// The lives of an event's level have run out. A button gives back one of them, or all.
class NoEventLivesView : public RestorePanelView {
public:
    void SetPriceRestoreAmount(HeartRestoreType restoreType, std::string_view priceLabel);
    void SetAdRestoreAmount(HeartRestoreType restoreType);

protected:
    void BuildFor(const char* titleTerm, LivesKind kind);

private:
    Handle<Label> _watchAmountText;
    Handle<Label> _coinAmountText;
};

class NoEnergyView : public NoEventLivesView {
public:
    static constexpr LivesKind Kind = LivesKind::Energy;
    void Build() { BuildFor("lose.energy.title", Kind); }
};

class NoKeysView : public NoEventLivesView {
public:
    static constexpr LivesKind Kind = LivesKind::Keys;
    void Build() { BuildFor("lose.keys.title", Kind); }
};

}  // namespace Code
