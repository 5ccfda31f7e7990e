#pragma once

#include <optional>

#include "events/events_observer.h"
#include "foundation/injection/container.h"
#include "play/play_test.h"
#include "playerdata/goods/currency.h"

namespace Code {
struct PlayerModel;
}

namespace Engine {
class Node;
}

/// Plays from the middle of the game, with the shipped schedule.
class EventPlayTest : public PlayTest {
protected:
    enum Day { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };
    static constexpr int SecondsPerDay = 86400;

    /// Launches at noon of that day with so many levels completed, and waits until the day's events are running.
    void StartAt(int completedLevels, Day day);
    /// Quits, launches again and waits as `StartAt` does, or for so many seconds.
    void Relaunch(double secondsAway = 0, double settle = 8);
    /// Launches again, as `Relaunch` does, in a window of that size, and takes the popups' free ways out.
    void RelaunchAt(int width, int height);
    /// Takes every other event and offer off the schedule in the launches that follow, so that none gets in the way.
    /// The tiles rush, the wheel and the lava event go too, unless "tiles_rush", "wheel" or "lava" is kept.
    void KeepOnly(std::vector<std::string> remoteIds) { _kept = std::move(remoteIds); }
    /// Lets the menu's visits show so many popups in a row in the launches that follow, where the shipped game shows
    /// one, for a test of how popups that come together get along.
    void ShowPopupsInARow(int count) { _popupsInARow = count; }

    /// The live record.
    Code::PlayerModel& Model();
    /// Whether a window of that class is on show.
    bool Shows(std::string_view window);
    bool CanPress(std::string_view button);
    /// Waits for a button to come within reach, and presses it.
    void Press(std::string_view button, double patience = 15);
    /// Takes the free way out of popups, info overlays and reward screens until the screen is at rest.
    void DismissPopups();
    /// Taps an event's card, by its remote id, swiping the carousel to it first.
    void OpenCard(const std::string& remoteId);
    /// Swipes the gallery's carousel until that card is in view.
    void ShowInCarousel(const Engine::Node& card);
    /// Wins the level on the board as a patient player, and comes back to the menu.
    void WinAndReturn();
    /// Presses a window's play button, which must start what the gallery's own play button would, as it would.
    void ExpectToPlayAsTheGallery(std::string_view button);

    /// The running event of that kind, or null.
    template <class Kind>
    static Engine::Ref<Kind> Running() {
        return Code::Container::Current()->Resolve<Code::EventsObserver>()->Running<Kind>().GetOr(0);
    }
    static int CoinsIn(const Engine::List<Engine::Ref<Code::ICurrency>>& rewards);

private:
    void TrimSchedule();

    /// Unset: the shipped schedule stands.
    std::optional<std::vector<std::string>> _kept;
    std::optional<int> _popupsInARow;
};
