/*
 * Brings the engine up for one run and takes it down again. The constructor applies the settings,
 * mounts the assets, seeds chance and sizes the screen; Start then loads the first scene, and Draw
 * refills one list that is reused from frame to frame. Quit and destruction both end in
 * EngineRun::Shutdown.
 */
#include "app/application.h"

#include <random>
#include <utility>

#include "engine/assets/asset_files.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/loop.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "platform/build_settings.h"
#include "platform/file_queue.h"
#include "platform/memory.h"
#include "platform/preferences.h"

namespace Code {

Application::Application(LaunchOptions options)
    : _options(std::move(options)),
      _dataFolder(_options.DataFolder.empty() ? Platform::DataFolder::DefaultRoot() : _options.DataFolder) {
    Platform::Memory::SetUpAllocator();
    for (const std::string_view setting : _options.Settings) {
        // Splits at the first equals sign: "a=b=c" sets a to "b=c", and "a=" gives it an empty
        // value.
        const std::size_t equals = setting.find('=');
        Platform::BuildSettings::Set(setting.substr(0, equals), setting.substr(equals + 1));
    }
    Engine::AssetFiles::Mount(_options.AssetFolder.empty() ? Engine::AssetFiles::DefaultFolder()
                                                           : _options.AssetFolder);
    // A seed of 0 is honoured, since the test is whether the option holds a value.
    Engine::Random::Seed(_options.Seed ? *_options.Seed : std::random_device()());
    Engine::Screen::SetWindowSize(_options.Width, _options.Height);
    // The menu's tabs size themselves by their captions in every language once the game has loaded.
    Engine::Localization::ReadAllAside();
}

void Application::EngineRun::Shutdown() {
    // A Quit followed by destruction comes here twice. The flag is set before the work begins, so
    // the second call returns at once.
    if (std::exchange(IsOver, true)) return;
    // Connected last, so that it stores what the game's own handlers write.
    Engine::Loop::OnQuit().Connect(nullptr, [] {
        Platform::Preferences::Save();
        Platform::FileQueue::Finish();
    });
    Engine::Loop::Shutdown();
}

void Application::Start() {
    if (!_options.FirstScene.empty()) Engine::Scenes::Load(_options.FirstScene);
}

void Application::SetFocus(bool focused) {
    Engine::Loop::SetFocus(focused);
    if (!focused) {
        Engine::Input::ReportFingersLost();
        Platform::Preferences::Save();
    }
}

void Application::Quit() {
    _engine.Shutdown();
}

const Engine::DrawList& Application::Draw() {
    Engine::Drawable::DrawAll(_drawList);
    return _drawList;
}

}  // namespace Code
