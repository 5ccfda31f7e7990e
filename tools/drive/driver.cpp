/*
 * Runs the game frame by frame under a script. Input, waiting and condition checks all advance it
 * through RunFrames, while Execute runs every command registered under a name against one shared
 * answer and turns a thrown error into a failed one. Listeners connected in the constructor fill
 * the lists that the Take methods hand over and empty. Pictures come from a photographer made on
 * first use, and the fingerprint of the last one decides whether Rest may rest the renderer.
 */
#include "drive/driver.h"

#include <algorithm>

#include "drive/command.h"
#include "drive/driven_clock.h"
#include "drive/photographer.h"
#include "drive/png.h"
#include "engine/assets/asset_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/loop.h"
#include "platform/build_settings.h"
#include "platform/http.h"
#include "platform/stand_in.h"
#include "sdks/analytics/analytics_sink.h"

namespace Drive {

namespace {

namespace Input = Engine::Input;

constexpr int Finger = 0;
constexpr int FramesAfterInput = 4;

// Only an absent seed becomes 1; an explicit one, even 0, is kept.
Code::LaunchOptions Seeded(Code::LaunchOptions options) {
    options.Seed = options.Seed.value_or(1);
    return options;
}

}  // namespace

// The listener is declared ahead of the application, so errors logged while the application is
// being constructed are caught. The clock, region and loading settings must come before Start,
// which then runs with them in place.
Driver::Driver(const DriverOptions& options)
    : _keepsTranscript(options.KeepsTranscript),
      _listener([this](Engine::LogLevel level, std::string_view line) {
          if (level < Engine::LogLevel::Error) return;
          // Guards the list against a TakeErrors call on another thread.
          const std::scoped_lock lock(_errorsMutex);
          _errors.emplace_back(line);
      }),
      _application(Seeded(options)) {
    DrivenClock::Restore(options.Now);
    // Whether the consent form shows must not depend on the locale of whoever runs the script.
    if (Platform::BuildSettings::Get("region").empty()) Platform::BuildSettings::Set("region", "US");
    Platform::StandIn::AnswerAtOnce(options.StandInsAnswerAtOnce);
    Engine::AssetSystem::CompleteWithinTheCall(options.AssetsLoadAtOnce);
    if (_keepsTranscript) {
        Code::AnalyticsSink::OnSent().Connect(nullptr, [this](const std::string& name, const auto& parameters) {
            _events.emplace_back(name, parameters.ToJson());
        });
        Engine::AudioSource::OnAnyPlay().Connect(nullptr, [this](const std::string& key) { _sounds.push_back(key); });
    }
    _application.Start();
}

Driver::~Driver() {
    // Members are destroyed after this body, so the clock is saved while the application still
    // exists.
    DrivenClock::Store();
}

Json Driver::Execute(std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const std::vector<Command> commands = CommandsNamed(name);
        if (commands.empty())
            throw CommandError("there is no command \"" + name + "\"; the commands are " + CommandNames());
        Json answer{{"ok", true}};
        for (const Command command : commands) {
            // Each handler reads from its own copy, since taking a word would otherwise leave less
            // for the next one.
            Arguments own = arguments;
            command(*this, own, answer);
        }
        // The game's own loop ends once the game has asked to quit, as its exit popup does; so does the session.
        if (Engine::Loop::IsQuitRequested()) Finished = true;
        return answer;
    } catch (...) {
        // This is a new object, so whatever earlier handlers put in the answer is dropped.
        return {{"ok", false}, {"error", Engine::Error::Current().Message()}};
    }
}

void Driver::RunFrames(std::int64_t count) {
    for (; count > 0; --count) {
        // Waiting here keeps the frame in which an answer arrives from depending on how fast the
        // request was. A count of zero or less runs nothing.
        Platform::Http::WaitForAnswers();
        Engine::Loop::Frame();
        ++_frames;
    }
}

void Driver::Wait(double seconds) {
    // Rounds up to whole frames: 0.01 seconds is 0.6 of a frame and runs one. The small
    // subtraction keeps a rounding error just above a whole number from costing an extra frame.
    RunFrames(static_cast<std::int64_t>(std::ceil(seconds * FramesPerSecond - 1e-3)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds still
    // tests it once and 1 second allows 60 frames.
    for (double framesLeft = seconds * FramesPerSecond; !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames(1);
    }
    return true;
}

// The clocks jump while the game is out of focus, so it meets the gap as a player's absence. The
// earlier focus is then put back, which runs one frame.
void Driver::Skip(double seconds) {
    const bool wasFocused = Engine::Loop::HasFocus();
    _application.SetFocus(false);
    Engine::Clock::Skip(seconds);
    DrivenClock::Store();
    SetFocus(wasFocused);
}

void Driver::SetFocus(bool focused) {
    _application.SetFocus(focused);
    RunFrames(1);
}

void Driver::Tap(Engine::Vector2 position) {
    // Stamped before any frame of the tap runs: after 90 frames the record says 1.5 seconds.
    if (_keepsTranscript) _taps.push_back({static_cast<double>(_frames) / FramesPerSecond, position});
    Input::ReportFingerDown(Finger, position);
    // The finger stays down across two frames, so that the press and the release are not seen in
    // the same one.
    RunFrames(2);
    Input::ReportFingerUp(Finger, position);
    RunFrames(FramesAfterInput);
}

// The Finger rests before it lifts, so that what it drags stays where it was put.
void Driver::Drag(Engine::Vector2 from, Engine::Vector2 to) {
    constexpr int MovingFrames = 12;
    constexpr int RestingFrames = 12;
    Input::ReportFingerDown(Finger, from);
    RunFrames(1);
    for (int frame = 1; frame <= MovingFrames; ++frame) {
        // At frame 3 the finger is a quarter of the way, and at frame 12 it is at the end point.
        Input::ReportFingerMove(Finger, Engine::Lerp(from, to, static_cast<float>(frame) / MovingFrames));
        RunFrames(1);
    }
    RunFrames(RestingFrames);
    Input::ReportFingerUp(Finger, to);
    RunFrames(FramesAfterInput);
}

void Driver::Wheel(Engine::Vector2 position, float steps) {
    Input::ReportWheel(position, steps);
    RunFrames(FramesAfterInput);
}

void Driver::Back() {
    Input::ReportBack();
    RunFrames(FramesAfterInput);
}

Engine::TexturePtr Driver::Photograph() {
    // The surface drawn in keeps the size it was made with: a window that has changed size since needs a new one,
    // or its picture would be cut to the old size.
    const std::pair size{Engine::Screen::WindowWidth(), Engine::Screen::Height()};
    if (_photographer && size != _photographed) _photographer.reset();
    if (!_photographer) {
        _photographer = std::make_unique<Photographer>();
        _photographed = size;
    }
    const Engine::DrawList& frame = _application.Draw();
    _shownPicture = frame.Fingerprint();
    return _photographer->Photograph(frame);
}

void Driver::Shoot(const std::string& file) {
    const Engine::TexturePtr picture = Photograph();
    if (!Platform::Files::WriteAtomically(file, EncodePng(*picture))) throw CommandError("cannot write " + file);
}

bool Driver::Rest() {
    RunFrames(1);
    // The frame above has run whatever the result. Without an earlier picture there is nothing to
    // compare with, so the answer is false.
    if (!_photographer || _application.Draw().Fingerprint() != _shownPicture) return false;
    _photographer->Renderer().Rest();
    return true;
}

bool Driver::ChangesOnlyWithin(const std::vector<Engine::Rect>& areas) {
    const Engine::TexturePtr before = Photograph();
    RunFrames(1);
    const Engine::TexturePtr after = Photograph();
    const Engine::Texture::Bytes& was = before->Pixels();
    const Engine::Texture::Bytes& is = after->Pixels();
    // A change of size between the pictures counts as a change everywhere.
    if (was.size() != is.size()) return false;
    const auto width = static_cast<std::size_t>(after->Width());
    for (std::size_t pixel = 0; pixel < is.size() / 4; ++pixel) {
        if (std::equal(is.begin() + pixel * 4, is.begin() + pixel * 4 + 4, was.begin() + pixel * 4)) continue;
        // Tests the centre of the pixel: in a picture 100 wide, pixel 205 lies at 5.5, 2.5. With
        // no areas given, a single differing pixel makes the answer false.
        const Engine::Vector2 point{static_cast<float>(pixel % width) + 0.5f, static_cast<float>(pixel / width) + 0.5f};
        if (std::ranges::none_of(areas, [&](const Engine::Rect& area) { return area.Contains(point); })) return false;
    }
    return true;
}

std::vector<std::string> Driver::TakeErrors() {
    const std::scoped_lock lock(_errorsMutex);
    return std::exchange(_errors, {});
}

Json Driver::TakeEvents() {
    Json events = Json::array();
    // The exchanged list lives until the loop ends, while `_events` is already empty for new
    // entries. The parameters were stored as JSON text and are parsed only here.
    for (const auto& [name, parameters] : std::exchange(_events, {})) {
        events.push_back({{"name", name}, {"params", Json::parse(parameters)}});
    }
    return events;
}

}  // namespace Drive
