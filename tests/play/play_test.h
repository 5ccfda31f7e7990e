#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/ui/image.h"

/// Plays the real game, in this process, through the driver's commands:
///
///     Do("advance 1");
///     EXPECT_EQ(Do("screen")["state"], "MetaGameState");
///
/// The first command launches the game on an empty data folder. A logged error that was not asked for fails the test.
class PlayTest : public testing::Test {
protected:
    using Json = Drive::Json;

    /// A Monday, at noon.
    static constexpr std::int64_t StartTime = 1'767'614'400;

    PlayTest();
    ~PlayTest() override;

    /// The command's answer. A refusal throws, which ends the test.
    Json Do(std::string_view command);
    /// The command's answer, refused or not.
    Json Try(std::string_view command);
    /// Whether a touch would reach the button of that name now.
    bool CanPress(std::string_view button);
    /// The inner state of the screen on show.
    std::string Substate() { return Do("screen")["substate"]; }
    /// Quits and launches again on the same folder, after the device has been off for a while.
    void Restart(double secondsAway = 0);
    void Quit();
    Drive::Driver& Driver();
    /// The dims on show behind popups: a screen shows one however many popups stand.
    static int ShownDims();
    /// Whether a copy of a view of that class waits in a pool for its next showing.
    static bool WaitsInAPool(std::string_view viewClass);
    /// The engine's objects that are alive and in use, leaving out the copies that wait in the pools, as the soak runs
    /// count them.
    static int LiveObjects();
    /// Plays on for that long, and gives the least and the greatest values that `measure` took, frame by frame.
    std::pair<float, float> RangeOver(double seconds, const std::function<float()>& measure);
    /// The share of that area of the screen that a picture, as it is drawn now, covers where it is opaque, counting
    /// only the points that `counts` takes.
    static float CoveredShare(
        const Engine::Image& picture, const Engine::ImageCells& shape, const Engine::Rect& area,
        const std::function<bool(Engine::Vector2)>& counts = [](Engine::Vector2) { return true; });

    /// The screen point, counted upward as the screen's space runs, of the `nth` button of that name that a touch
    /// reaches now.
    Engine::Vector2 PointOf(std::string_view button, int nth = 0);
    /// The coins that fly over the next `seconds`: the most in the air at once, and how near to `target` any comes.
    struct CoinsFlight {
        int Most = 0;
        float Nearest = 1e9f;
    };
    CoinsFlight WatchCoins(double seconds, Engine::Vector2 target);

    /// Change these before the first command.
    Drive::DriverOptions Options;

private:
    Platform::TemporaryFolder _folder;
    std::unique_ptr<Drive::Driver> _driver;
};
