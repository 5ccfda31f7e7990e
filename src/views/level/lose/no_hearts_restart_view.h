#pragma once

#include "views/level/lose/lose_panel.h"

namespace Code {

/// One line about what a restart costs.
class RestartDescriptionTp : public Behaviour {
public:
    Handle<Label> Text;

    void Build();
};

/// Asks whether the player really gives the attempt up.
class NoHeartsRestartView : public LosePanel {
public:
    Event<> OnBack;
    Event<> OnRestart;

    /// What giving up does, in the words of the lose panel's way out and of this panel's button alike: a new start,
    /// or the way back to the menu.
    static const char* RestartTerm(bool goesHome) { return goesHome ? "restart.home" : "lose.restart"; }

    void Build();

    /// Whether giving up leads to the menu instead of a new start.
    void SetBottomText(bool goesHome);
    /// Whether what a restart throws away is a picture's progress or a Lines level's, which has no picture.
    void SetLosesPicture(bool losesPicture);
    /// Returns how far to lift the panel when an offer stands below it.
    float SetAdditionalDescriptions(const List<std::string>& descriptions);
    void ClearDescriptions();

private:
    void Awake() override;

    Handle<Label> _description;
    Handle<Button> _backButton;
    Handle<Kit::PushButton> _restartButton;
    Handle<Node> _rows;
    List<Handle<RestartDescriptionTp>> _descriptions;
};

}  // namespace Code
