#pragma once

#include <initializer_list>
#include <unordered_set>

#include "drive/driver.h"
#include "engine/ui/inspector.h"

namespace Drive {

/// Plays the main road by touches alone: consent, tutorials, popups, levels and win screens. It reads everything,
/// never pays money, and asks for no ad's reward but the video that unlocks a picture to play; an ad in front it
/// watches to its end. Coins it spends only on a priced picture, once the gallery's play button has led it to no free
/// one. It knows screens only by the names of their buttons.
class PatientPlayer {
public:
    explicit PatientPlayer(Driver& driver) : _driver(driver) {}

    /// The good moves made on a board before looking round the screen again. The board stops taking them by itself
    /// when something comes up; more of them only spare the looking, which is the dear part of playing.
    int MovesPerLook = 1;

    /// Wins that many levels, and stops in the quiet menu or at the start of the next tutorial level.
    /// Refuses when nothing new has happened for two minutes.
    void Advance(int levels);
    /// Takes the free way through whatever is in front, if there is one: for an ad, its own end.
    bool PassPopup();
    /// Presses what a running tutorial step asks for, unless that is a cell of the board.
    bool FollowTutorial();

private:
    bool CloseNote();
    bool CloseLessonWindow();
    bool HasWonEnough() const;
    bool HasArrived();
    void Act();

    // Each of these tells whether it found something to do.
    bool StartLevel();
    bool WatchAd();
    bool GoOn();
    bool WaitForHearts();
    bool Play();
    bool BuyPicture();
    bool ScrollList();
    /// Presses the foremost button with the first of these names that is in reach.
    bool Press(std::initializer_list<std::string_view> names);
    /// The same, telling which name it pressed: empty for none.
    std::string_view PressFirst(std::initializer_list<std::string_view> names);

    void CheckProgress();
    /// What a touch would reach in this frame.
    const std::vector<Engine::Inspector::ButtonInfo>& Buttons();

    Driver& _driver;
    int _winsWanted = 0;
    /// By the hash of their descriptions: a long run meets thousands, and the bench weighs the game's memory.
    std::unordered_set<std::size_t> _situationsSeen;
    double _lastNewsTime = 0;
    bool _hasTriedExit = false;
    int _listScrolls = 0;
    /// The gallery's play button was pressed since the last level was played, and where it led the player found
    /// nothing to play for free.
    bool _hasFollowedPlay = false;
    bool _playLedToNothingFree = false;
    std::vector<Engine::Inspector::ButtonInfo> _buttons;
    int _buttonsFrame = -1;
};

}  // namespace Drive
