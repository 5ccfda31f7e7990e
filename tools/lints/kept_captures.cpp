// What tools/lint refuses of a kept callback that captures by reference, and what it lets through. It is not built:
// lint checks that it finds exactly the lines marked "refused".
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct Owner {};
template <class T>
struct Promise;
template <class... Args>
using Action = std::function<void(Args...)>;

struct Button {
    template <class F>
    void Connect(const Owner& owner, F handler);
    template <class F>
    void OnComplete(const Owner& owner, F handler);
    void SetLocked(Action<> opensAt);
    void Run(const Action<>& now);
    Action<> Done;
};

Owner Visit();
template <class F>
int Count(F matches);

struct Screen {
    Button* _button = nullptr;
    Action<> _later;
    std::vector<Action<>> _queued;
    int _taps = 0;

    void Taps();
    void Tap() { ++_taps; }
    Action<> Later();
    Promise<Action<>> Sooner();
};

Action<> Screen::Later() {
    int taps = 0;
    return [&taps] { ++taps; };  // refused
}

Promise<Action<>> Screen::Sooner() {
    int taps = 0;
    co_return [&taps] { ++taps; };  // refused
}

void Screen::Taps() {
    int taps = 0;
    // Passed to what keeps it, after arguments of any kind.
    _button->Connect(Owner(), [&] { ++taps; });                      // refused
    _button->Connect(Visit(), [&taps] { ++taps; });                  // refused
    _button->OnComplete(Owner{}, [this, &taps] { taps += _taps; });  // refused
    // Passed by value to what may keep it, or added to a member's list.
    _button->SetLocked([&] { ++taps; });     // refused
    _queued.push_back([&taps] { ++taps; });  // refused
    // Whatever else the capture list holds, and the address of a local or a std::ref of it.
    _button->Connect(Owner(), [name = std::string("tap"), &taps] { ++taps; });   // refused
    _button->Connect(Owner(), [counted = &taps] { ++*counted; });                // refused
    _button->Connect(Owner(), [counted = std::ref(taps)] { ++counted.get(); });  // refused
    // Kept in a member or an action.
    _later = [&] { ++taps; };                     // refused
    const Action<> action = [&taps] { ++taps; };  // refused
    const Action<> braced{[&] { ++taps; }};       // refused
    const Action<> made([&] { ++taps; });         // refused
    _button->Done = [&taps] { ++taps; };          // refused
    // Named first and passed on, as it is or moved, or kept.
    const auto count = [&] { ++taps; };  // refused
    _button->Connect(Owner(), count);
    auto moved = [&taps] { ++taps; };  // refused
    _button->OnComplete(Visit(), std::move(moved));
    auto const kept = [&] { ++taps; };  // refused
    _later = kept;

    // Captures of this and of values, and references in a call that does not keep them.
    _button->Connect(Owner(), [this] { Tap(); });
    _button->Connect(Visit(), [this, taps] { _taps += taps; });
    _button->Connect(Owner(), [this, counted = &_taps] { ++*counted; });
    const auto tap = [this] { Tap(); };
    _button->Connect(Owner(), tap);
    const auto odd = [&](int value) { return value % 2 == taps; };
    taps += Count(odd) + Count([&](int value) { return value > taps; });
    _button->Run([&] { ++taps; });
}
