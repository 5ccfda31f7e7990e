#pragma once

#include "app/launch_options.h"
#include "engine/render/draw_list.h"
#include "platform/data_folder.h"

namespace Code {

/// One run of the game, without a window: whoever owns it supplies the clocks, the frames and the input.
/// Destroying it quits the game and resets all static state, so another can follow in the same process.
class Application {
public:
    /// Throws when the data folder or the assets cannot be used.
    explicit Application(LaunchOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Loads the first scene. Set the clocks up before it.
    void Start();
    void SetFocus(bool focused);
    /// What the last frame looks like. It is good until the next frame runs.
    const Engine::DrawList& Draw();
    /// Quits the game now, as destroying it would, so that the window can close after it.
    void Quit();

private:
    /// Shuts the engine down while the data folder is still open, also when the constructor throws.
    struct EngineRun {
        ~EngineRun() { Shutdown(); }
        void Shutdown();
        bool IsOver = false;
    };

    LaunchOptions _options;
    Platform::DataFolder _dataFolder;
    EngineRun _engine;
    Engine::DrawList _drawList;
};

}  // namespace Code
