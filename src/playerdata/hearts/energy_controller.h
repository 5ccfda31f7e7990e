#pragma once

#include "foundation/injection/service.h"

namespace Code {

class EnergyPanelView;

enum class EnergyViewPosition { MainMenu, Lose, Refill };

/// Spends hearts and refills them over time.
class EnergyController : public Service {
public:
    // UNFINISHED: keep the panel up to date
    void SetView(EnergyViewPosition position, Handle<EnergyPanelView> view) {}
    void Initialize();
    void RestartAfterRemoteSave();

    // UNFINISHED: LevelStartController calls these
    bool IsEnabled() const { return false; }
    bool TryStartLevel() { return true; }
    bool IsEnoughEnergy() const { return true; }
};

}  // namespace Code
