/*
 * Drives the running game for event tests by sending text commands, reading the replies as JSON
 * and editing live objects found through the container. A start sets the clock and saved progress,
 * then goes through the shared relaunch path, which reapplies the test's schedule and popup
 * choices before letting the game settle. Those choices must therefore be made before the launch
 * they are meant for. The remaining helpers poll the reported screen state and act on it.
 */
#include "play/event_play_test.h"

#include "content/configs/combined_events_list.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/lava_config.h"
#include "content/configs/tile_rush_config.h"
#include "content/configs/wheel_config.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "events/schedule/event_data.h"
#include "foundation/injection/container.h"
#include "levels/level_utils_provider.h"
#include "playerdata/player_data_controller.h"

using namespace Code;

void EventPlayTest::StartAt(int completedLevels, Day day) {
    // Days count from Monday as 0, so Wednesday adds 2 * 86400 = 172800 seconds to the start time.
    Options.Now = StartTime + day * SecondsPerDay;
    Do("prepare " + std::to_string(completedLevels));
    Relaunch();
}

void EventPlayTest::Relaunch(double secondsAway, double settle) {
    Restart(secondsAway);
    if (_kept || _popupsInARow) TrimSchedule();
    if (settle > 0) Do("wait " + std::to_string(settle));
}

void EventPlayTest::RelaunchAt(int width, int height) {
    Options.Width = width;
    Options.Height = height;
    Relaunch();
    DismissPopups();
}

void EventPlayTest::TrimSchedule() {
    Driver().WaitUntil([] { return static_cast<bool>(Container::Current()); }, 10);
    const auto configs = Container::Current()->Resolve<ConfigsProvider>();
    Driver().WaitUntil(
        [&] { return configs->EventsConfig && configs->OffersConfig && configs->ScheduledCollectionsConfig; }, 10);
    // Applied ahead of the early return, so a popup limit works even when the test keeps the whole
    // schedule.
    if (_popupsInARow) configs->GameConfig->MaxPopupsInQueue = *_popupsInARow;
    if (!_kept) return;
    const CombinedEventsList schedule(configs->EventsConfig, configs->OffersConfig,
                                      configs->ScheduledCollectionsConfig);
    for (const Ref<EventData>& record : schedule.Records()) {
        // The flag is written both ways: a kept record that was inactive is switched on, and one
        // not named is switched off.
        record->IsActive = std::ranges::count(*_kept, record->EventRefKey) > 0;
    }
    // The features beside the schedule, which have configs of their own.
    const auto isKept = [this](std::string_view feature) { return std::ranges::count(*_kept, feature) > 0; };
    if (!isKept("tiles_rush")) {
        configs->TileRushConfig->Enabled = false;
        configs->TileRushConfig->Rewards.Clear();
    }
    if (!isKept("lava")) configs->LavaConfig->Enabled = false;
    if (!isKept("wheel")) configs->WheelConfig->Enabled = false;
}

// Resolved on each call; fetch it again after a relaunch instead of holding the reference.
PlayerModel& EventPlayTest::Model() {
    return Container::Current()->Resolve<PlayerDataController>()->Model();
}

bool EventPlayTest::Shows(std::string_view window) {
    const Json windows = Do("screen")["windows"];
    return std::ranges::find(windows, Json(window)) != windows.end();
}

bool EventPlayTest::CanPress(std::string_view button) {
    const Json buttons = Do("screen")["buttons"];
    return std::ranges::any_of(buttons, [&](const Json& reachable) {
        const std::string name = reachable["name"];
        // The slash makes a short name match a whole last part: "Play" finds "GalleryView/Play"
        // but not "GalleryView/Replay".
        return name == button || name.ends_with("/" + std::string(button));
    });
}

void EventPlayTest::Press(std::string_view button, double patience) {
    // With the default patience of 15 this polls up to 60 times, and the press is sent even if the
    // button never came.
    for (double waited = 0; waited < patience && !CanPress(button); waited += 0.25) Driver().Wait(0.25);
    // A popup's buttons only work once it has finished opening.
    Driver().Wait(0.4);
    Do("press " + std::string(button));
}

void EventPlayTest::DismissPopups() {
    Do("dismiss");
}

void EventPlayTest::OpenCard(const std::string& remoteId) {
    Do("card " + remoteId);
}

void EventPlayTest::ShowInCarousel(const Node& card) {
    const float width = static_cast<float>(Screen::Width());
    for (int swipes = 0; swipes < 20; ++swipes) {
        const Vector2 center = card.WorldRect().Center();
        if (center.x > 0 && center.x < width) break;
        // A card off to the right is pulled in by a leftward drag from 85% to 15% of the width,
        // one off to the left by the reverse.
        const float reach = center.x > 0 ? 0.35f : -0.35f;
        Driver().Drag({width * (0.5f + reach), center.y}, {width * (0.5f - reach), center.y});
        Driver().Wait(1);
    }
}

void EventPlayTest::ExpectToPlayAsTheGallery(std::string_view button) {
    // Read before the press, while the gallery still offers this level.
    const std::string level =
        Code::Container::Current()->Resolve<Code::LevelUtilsProvider>()->GetGalleryPlayButtonLevel().LevelID;
    Do("events");
    Press(button);
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    Json start;
    const Json reports = Do("events");
    for (const Json& event : reports["events"]) {
        // The last start reported wins; with none, the null value fails the source check below.
        if (event["name"] == "level_start") start = event["params"];
    }
    EXPECT_EQ(start["source"], "gallery_play_button");
    EXPECT_EQ(Do("board")["level"], level);
}

void EventPlayTest::WinAndReturn() {
    Do("wait 3");
    Do("solve");
    for (int tries = 0; tries < 40 && Do("screen")["state"] != "MetaGameState"; ++tries) {
        Do("wait 0.5");
        for (const std::string button : {"Home", "Continue", "Claim", "Close"}) {
            // Leaves only the button loop, so the state is read again before another press.
            if (Try("press " + button)["ok"] == true) break;
        }
    }
    Do("wait 1");
}

int EventPlayTest::CoinsIn(const List<Ref<ICurrency>>& rewards) {
    int coins = 0;
    for (const auto& reward : rewards) coins += reward->RewardType() == RewardType::Coins ? reward->Amount() : 0;
    return coins;
}
