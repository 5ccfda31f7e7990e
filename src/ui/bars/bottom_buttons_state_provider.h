#pragma once

#include "foundation/injection/service.h"
#include "ui/bars/tab_main_button.h"

namespace Code {

class AchievementsController;
class CalendarLevelsProvider;
class SceneObjectContainer;

enum class BottomState { Badges, Calendar, Gallery, MyWorks, SkinShop, Rewards };

/// Decides which tabs there are and how each looks.
class BottomButtonsStateProvider : public Service {
public:
    /// For the screen that is being entered.
    void SetBottomButtonsState(BottomState state);
    TabButtonState GetDailyButtonState() const;
    /// The rewards tab takes the skin shop's place while achievements are on.
    void SetActiveButtons();

private:
    SceneObjectContainer& _sceneObjects = Inject();
    CalendarLevelsProvider& _calendar = Inject();
    AchievementsController& _achievements = Inject();
};

}  // namespace Code
