#include <random>

#include "drive/command.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/ui/inspector.h"

namespace {

using Engine::Vector2;

/// A player with no idea what they are doing.
class Monkey {
public:
    explicit Monkey(Drive::Driver& driver) : _driver(driver) {}

    void Act() {
        // Quitting would end the run, so that one question is always declined.
        if (_driver.Execute("press ExitView/Close")["ok"] == true) return;

        const unsigned roll = Below(100);
        if (roll < 38)
            PressAnyButton();
        else if (roll < 66)
            _driver.Tap(Anywhere());
        else if (roll < 76)
            DragAnywhere();
        else if (roll < 80)
            TurnWheel();
        else if (roll < 85)
            _driver.Back();
        else if (roll < 95)
            _driver.RunFrames(Below(120));
        else if (roll < 98)
            LookAway();
        else
            _driver.Skip(Below(2) == 0 ? Below(3600) : Below(3 * 86400));
    }

private:
    unsigned Below(unsigned limit) { return static_cast<unsigned>(_random() % limit); }

    Vector2 Anywhere() {
        return {static_cast<float>(Below(static_cast<unsigned>(Engine::Screen::Width()))),
                static_cast<float>(Below(static_cast<unsigned>(Engine::Screen::Height())))};
    }

    void PressAnyButton() {
        const std::vector buttons = Engine::Inspector::ReachableButtons();
        _driver.Tap(buttons.empty() ? Anywhere() : buttons[_random() % buttons.size()].Position);
    }

    void DragAnywhere() {
        const Vector2 from = Anywhere();
        _driver.Drag(from, Anywhere());
    }

    void TurnWheel() {
        const Vector2 position = Anywhere();
        _driver.Wheel(position, static_cast<float>(Below(11)) - 5);
    }

    void LookAway() {
        _driver.SetFocus(false);
        _driver.RunFrames(Below(30));
        _driver.SetFocus(true);
    }

    Drive::Driver& _driver;
    std::mt19937 _random{static_cast<unsigned>(Engine::Random::Range(0, 1 << 30))};
};

bool CanCarryOn(Drive::Driver& driver) {
    if (!Engine::Inspector::ReachableButtons().empty()) return true;
    const Drive::Json board = driver.Execute("board");
    return !board.value("cells", Drive::Json()).empty() || !board.value("arrows", Drive::Json()).empty();
}

}  // namespace

DRIVER_COMMAND(monkey) {
    constexpr double PatienceSeconds = 120;
    Monkey monkey(driver);
    for (int left = arguments.Count(); left > 0; --left) monkey.Act();
    if (!driver.WaitUntil([&driver] { return CanCarryOn(driver); }, PatienceSeconds))
        throw Drive::CommandError("the game is stuck: there is nothing to touch");
}
