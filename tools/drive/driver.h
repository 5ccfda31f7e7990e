#pragma once

#include <mutex>
#include <nlohmann/json_fwd.hpp>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace Drive {

using Json = nlohmann::ordered_json;

class Photographer;

struct DriverOptions : Code::LaunchOptions {
    /// Unix seconds. Without it a folder carries on from its own last time, and a new one starts at the real time.
    std::optional<std::int64_t> Now;
    /// Whether the analytics events and the taps are kept for `events` and `taps`. A long run that never asks for them
    /// goes without, so that its memory is the game's.
    bool KeepsTranscript = true;
    /// Whether the stand-ins of outside services answer within the call, as in the game's window, rather than a few
    /// frames later.
    bool StandInsAnswerAtOnce = false;
    /// Whether an asset that needs no download is loaded within the call, as in the game's window, rather than a frame
    /// later.
    bool AssetsLoadAtOnce = false;
};

/// The real game under a script. Time moves only when it is told to, and input goes through the ordinary hit test.
/// Positions here are screen positions.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// Runs one command line. The answer has `ok`, and `error` when that is false.
    Json Execute(std::string_view line);

    void RunFrames(std::int64_t count);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when `seconds` pass first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// The device sleeps: both of its clocks jump.
    void Skip(double seconds);
    void SetFocus(bool focused);

    /// Each of these is followed by a few frames.
    void Tap(Engine::Vector2 position);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    void Wheel(Engine::Vector2 position, float steps);
    void Back();

    /// Writes the whole window to a PNG file. The graphics context is only made for the first picture, and made anew
    /// for one after the window has changed size.
    void Shoot(const std::string& file);
    /// The whole window as `Shoot` draws it.
    Engine::TexturePtr Photograph();
    /// Runs a frame and, if it shows what the last picture showed, rests the renderer as the game's window does for
    /// such a frame. Whether it rested.
    bool Rest();
    /// Runs a frame and tells whether it shows what the one before it showed but inside the areas, in window pixels:
    /// a screen that rests but for what is meant to move without end.
    bool ChangesOnlyWithin(const std::vector<Engine::Rect>& areas);
    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();

    /// The analytics events given to the facade since the last call, each with its `name` and `params`.
    Json TakeEvents();
    /// The keys of the sounds started since the last call, in order.
    std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }

    /// A tap, with the time since launch at which the finger went down.
    struct TapRecord {
        double Seconds;
        Engine::Vector2 Position;
    };
    /// The taps made since the last call, so that another program can repeat them.
    std::vector<TapRecord> TakeTaps() { return std::exchange(_taps, {}); }

    /// Set by the `quit` command, and after any command during which the game asked to quit.
    bool Finished = false;
    /// Set by `prepare`: the record is ahead of the screens, which follow it only from the next launch.
    bool IsRecordPrepared = false;

private:
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    std::vector<std::pair<std::string, std::string>> _events;
    std::vector<std::string> _sounds;
    std::int64_t _frames = 0;
    std::vector<TapRecord> _taps;
    bool _keepsTranscript;
    Engine::Log::Listener _listener;
    Code::Application _application;
    std::unique_ptr<Photographer> _photographer;
    // The window's size that the photographer's surface was made for, in pixels.
    std::pair<int, int> _photographed{0, 0};
    std::size_t _shownPicture = 0;
};

}  // namespace Drive
