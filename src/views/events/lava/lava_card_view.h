#pragma once

#include "events/lava/lava_event_screens.h"
#include "ui/widgets/top_card_view.h"

namespace Code {

/// The lava event's card in the gallery's carousel: the prize, and the run's progress and time while one is under way.
class LavaCardView : public TopCardView {
public:
    void Build();
    void Awake() override;
    CardViewType Type() const override { return CardViewType::Lava; }

    /// Throws for a value that is no state.
    void Setup(LavaCardState state);
    void SetCoins(int coins);
    void SetLevelsLocked(int levelsToUnlock);
    void SetLevelProgress(int current, int max);
    void UpdateTime(std::string_view timer);

private:
    void Translate();
    void KeepLevelsBesideTimer();

    Handle<Node> _prizeStandGo;
    Handle<Label> _prizeText;
    Handle<Node> _levelsProgressGo;
    Handle<Kit::ProgressBar> _levelFill;
    Handle<Node> _lockedGo;
    Handle<Label> _lockedText;
    Handle<Node> _restartTextGo;
    LavaCardState _state = LavaCardState::Start;
    int _levelsToUnlock = 0;
    std::string _timerText;
};

}  // namespace Code
