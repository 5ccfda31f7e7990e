#pragma once

#include "views/level/lose/restore_panel_view.h"

namespace Code {

enum class HeartRestoreType;

/// The lives of an event's level have run out. A button gives back one of them, or all.
class NoEventLivesView : public RestorePanelView {
public:
    void SetPriceRestoreAmount(HeartRestoreType restoreType, std::string_view priceLabel);
    void SetAdRestoreAmount(HeartRestoreType restoreType);

protected:
    void BuildFor(const char* titleTerm, const char* picture);

private:
    Handle<Label> _watchAmountText;
    Handle<Label> _coinAmountText;
};

class NoEnergyView : public NoEventLivesView {
public:
    static constexpr const char* Picture = "emoji/high-voltage";
    void Build() { BuildFor("lose.energy.title", Picture); }
};

class NoKeysView : public NoEventLivesView {
public:
    static constexpr const char* Picture = "emoji/key";
    void Build() { BuildFor("lose.keys.title", Picture); }
};

}  // namespace Code
