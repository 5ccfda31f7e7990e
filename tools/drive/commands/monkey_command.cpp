/*
 * Plays at random to see whether the game can be brought to a halt. Each act either declines the
 * question about quitting or draws a number that picks the kind of input, which goes through the
 * driver like any other command's. When the acts are spent, the command waits up to two minutes
 * for something to touch, and fails if nothing comes.
 */
#include <random>

#include "drive/command.h"
#include "ecs/input_context.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/ui/inspector.h"
#include "foundation/injection/container.h"

namespace {

using Engine::Vector2;

/// A player with no idea what they are doing.
class Monkey {
public:
    explicit Monkey(Drive::Driver& driver) : _driver(driver) {}

    // Closing the question uses up the act; when that press does not succeed, a random act
    // follows.
    void Act() {
        // Quitting would end the run, so that one question is always declined. Looking for its button is the
        // dearest part of an input, so it is only looked for while the question is up.
        if (IsExitQuestionUp() && _driver.Execute("press ExitView/Close")["ok"] == true) return;

        // The bounds add up, so each share is the gap to the one before: of 100 rolls, about 38
        // press a button, 28 tap blindly, 10 drag, 4 turn the wheel, 5 go back, 10 let frames
        // pass, 3 look away and 2 skip time.
        const unsigned roll = Below(100);
        if (roll < 38) {
            PressAnyButton();
        } else if (roll < 66) {
            Tap(Anywhere());
        } else if (roll < 76) {
            DragAnywhere();
        } else if (roll < 80) {
            TurnWheel();
        } else if (roll < 85) {
            Engine::Log::Info("[Monkey] back");
            _driver.Back();
        } else if (roll < 95) {
            _driver.RunFrames(Below(120));
        } else if (roll < 98) {
            LookAway();
        } else {
            // One draw in two stays under an hour, and the other ranges up to three days, 259200
            // seconds.
            const unsigned seconds = Below(2) == 0 ? Below(3600) : Below(3 * 86400);
            Engine::Log::Info(Engine::Format("[Monkey] skip {0}", seconds));
            _driver.Skip(seconds);
        }
    }

private:
    static bool IsExitQuestionUp() {
        const Engine::Handle<Code::Container> services = Code::Container::Current();
        // With no container to ask, the question counts as up: a needless search only costs time,
        // a missed question could end the run.
        return !services || services->Resolve<Code::InputContext>()->isExitViewVisible();
    }

    // Gives 0 to `limit` - 1, so `limit` must be above zero.
    unsigned Below(unsigned limit) { return static_cast<unsigned>(_random() % limit); }

    Vector2 Anywhere() {
        return {static_cast<float>(Below(static_cast<unsigned>(Engine::Screen::Width()))),
                static_cast<float>(Below(static_cast<unsigned>(Engine::Screen::Height())))};
    }

    // What the monkey does is logged, so that the way to a fault can be read back.
    void Tap(Vector2 position, std::string_view button = "") {
        Engine::Log::Info(Engine::Format("[Monkey] tap {0} {1} {2}", Engine::RoundToInt(position.x),
                                         Engine::RoundToInt(position.y), button));
        _driver.Tap(position);
    }

    void PressAnyButton() {
        const auto button = Engine::Inspector::AnyReachableButton(
            [this](int count) { return static_cast<int>(Below(static_cast<unsigned>(count))); });
        if (!button) return Tap(Anywhere());
        Tap(button->Position, button->Name);
    }

    void DragAnywhere() {
        const Vector2 from = Anywhere();
        const Vector2 to = Anywhere();
        Engine::Log::Info(Engine::Format("[Monkey] drag {0} {1} {2} {3}", Engine::RoundToInt(from.x),
                                         Engine::RoundToInt(from.y), Engine::RoundToInt(to.x),
                                         Engine::RoundToInt(to.y)));
        _driver.Drag(from, to);
    }

    void TurnWheel() {
        const Vector2 position = Anywhere();
        // Eleven values less five give whole turns from -5 to 5, zero among them.
        _driver.Wheel(position, static_cast<float>(Below(11)) - 5);
    }

    void LookAway() {
        _driver.SetFocus(false);
        _driver.RunFrames(Below(30));
        // Focus comes back within the same act, so that the next one does not start without it.
        _driver.SetFocus(true);
    }

    Drive::Driver& _driver;
    std::mt19937 _random{static_cast<unsigned>(Engine::Random::Range(0, 1 << 30))};
};

// The buttons are asked first, and the board only when none is in reach. A lines board leaves
// `cells` empty, so `arrows` counts as well; a field that is absent reads as null, which is empty
// too.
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
