#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/time/time_provider.h"
#include "platform/stand_in.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/services/appsflyer_listener.h"
#include "support/service_test.h"

namespace Code {

/// A new player with the shipped configs, just before analytics starts.
class SdkTest : public ServiceTest {
protected:
    using Names = std::vector<std::string>;

    SdkTest() {
        // Set before the first step, so that whatever reads the clock during start-up begins from
        // the same instant in each test.
        Clock::Set({.UtcSeconds = 1'767'614'400});
        Finish(ConnectionCheckUtil::Check(ConnectionCheckPlace::EntryPoint));
        Finish(Get<TimeProvider>().Initialize());
        Finish(Get<PlayerDataController>().LoadSave());
        Finish(Get<AssetProvider>().Initialize());
        Finish(Get<ConfigsProvider>().Initialize());
        Get<SceneObjectContainer>().Bind(Node::Create("Attribution").Add<AppsflyerListener>());
        // Connected last, so events sent during the steps above are not in the record.
        AnalyticsSink::OnSent().Connect(nullptr, [this](const std::string& name, const AnalyticsParameters& data) {
            _sent.push_back({name, data.ToJson()});
        });
    }

    template <class T>
    static T Finish(const Promise<T>& promise) {
        // A settled promise costs no frame; one that never settles ends the wait after 1000 frames
        // instead of hanging the run.
        for (int frame = 0; frame < 1000 && promise.IsPending(); ++frame) Loop::Frame();
        return promise.Result();
    }

    static PlayerModel& Model() { return Get<PlayerDataController>().Model(); }
    static AnalyticsFacade& Analytics() { return Get<AnalyticsFacade>(); }

    /// The lines of one type in a stand-in's file.
    static std::vector<Json> Journal(const std::string& name, std::string_view type = "event") {
        std::vector<Json> lines;
        for (const std::string& line :
             Split(Platform::Files::Read(Platform::StandIn::File(name + ".jsonl")).value_or(""), "\n")) {
            // Text ending in a newline can leave an empty last piece, which is not valid JSON, so
            // it is skipped before parsing.
            if (!line.empty() && Json::parse(line)["type"] == type) lines.push_back(Json::parse(line));
        }
        return lines;
    }

    /// Less the steps of the start-up.
    static Names EventsIn(const std::string& journal) {
        Names names;
        for (const Json& line : Journal(journal)) {
            // Drops events of this name wherever they stand; the rest keep the file's order,
            // repeats included.
            if (line["name"] != "technical") names.push_back(line["name"]);
        }
        return names;
    }

    /// Each event given to the sink since the last call, as its name and its parameters.
    std::vector<std::pair<std::string, std::string>> TakeSent() { return std::exchange(_sent, {}); }

private:
    // Parameters are held as JSON text. Taking the list leaves it empty, so no event is returned
    // twice.
    std::vector<std::pair<std::string, std::string>> _sent;
};

}  // namespace Code
