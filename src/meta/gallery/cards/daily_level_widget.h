#pragma once

#include "ui/widgets/top_card_view.h"

namespace Code {

/// The card of today's calendar level: locked, waiting to be played, or completed.
class DailyLevelWidget : public TopCardView {
public:
    void Build();
    CardViewType Type() const override;

    void SetState(bool isComplete, bool isAvailable);
    /// How many more levels open the calendar.
    void SetLevelsCondition(int levels);
    void SetDateText(std::string_view monthTerm, std::string_view day);
    void SetTimeText(const std::string& timeText);
    bool IsTodaysLevelComplete() const { return _isTodaysLevelComplete; }

private:
    void Awake() override;
    void BuildLeaf();
    void Translate();

    Handle<Node> _completedGo;
    Handle<Node> _lockedGo;
    Handle<Label> _completeLevelsText;
    Handle<Label> _monthText;
    Handle<Label> _dateText;
    bool _isTodaysLevelComplete = false;
    int _levels = 0;
};

}  // namespace Code
