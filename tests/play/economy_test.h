#pragma once

#include <gmock/gmock.h>

#include "content/configs/configs_provider.h"
#include "drive/level_launcher.h"
#include "foundation/injection/container.h"
#include "play/play_test.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

/// The game in its gallery, for tests that follow goods from their source into the counters.
class EconomyTest : public PlayTest {
protected:
    void SetUp() override { Drive::OpenGallery(Driver()); }

    template <class T>
    static T& Get() {
        return *Code::Container::Current()->Resolve<T>();
    }
    static Code::PlayerModel& Model() { return Get<Code::PlayerDataController>().Model(); }
    static Code::ConfigsProvider& Configs() { return Get<Code::ConfigsProvider>(); }
    static int Balance() { return Get<Code::CoinsController>().GetCoins(); }
    static int ShownCoins() { return Get<Code::CoinsController>().GetShownCoins(); }

    /// Presses a button and lets whatever it starts play out.
    void Press(const std::string& button) {
        Do("press " + button);
        Driver().Wait(2.5);
    }

    bool Shows(const char* window) {
        const std::vector<std::string> windows = Do("screen")["windows"];
        return std::ranges::count(windows, window) > 0;
    }

    /// One parameter of each event of that name since the last call.
    std::vector<std::string> Reported(const char* name, const char* parameter) {
        std::vector<std::string> values;
        for (const Json& event : Driver().TakeEvents()) {
            if (event["name"] == name) values.push_back(event["params"][parameter]);
        }
        return values;
    }
};
