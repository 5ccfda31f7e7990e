/*
 * Gives tests a launched player record, by setting the save delay before the load and then running
 * the loop for half a second.
 */
#pragma once

#include "content/configs/configs_provider.h"
#include "content/configs/save_delay_config.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "support/service_test.h"

/// For tests that need a loaded player record. Saves are delayed by one second.
class PlayerDataTest : public ServiceTest {
protected:
    static Code::PlayerDataController& PlayerData() { return Get<Code::PlayerDataController>(); }
    static Code::PlayerModel& Model() { return PlayerData().Model(); }

    static void Launch() {
        Get<Code::ConfigsProvider>().SaveDelayConfig = Engine::New<Code::SaveDelayConfig>(1.0f);
        PlayerData().LoadSave();
        Engine::Loop::Run(0.5f);
    }

    // Quit handlers run before the services are rebuilt, so pending changes are written first and
    // the new controller can load them.
    static void Relaunch() {
        Engine::Loop::OnQuit().Raise();
        RestartServices();
        Launch();
    }
};
