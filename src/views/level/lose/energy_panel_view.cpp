#include "views/level/lose/energy_panel_view.h"

#include "ui/kit/kit.h"

namespace Code {

void EnergyPanelView::Build() {
    Kit::Pill(this, "emoji/red-heart").Fill();
}

}  // namespace Code
