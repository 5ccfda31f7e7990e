#include <cxxabi.h>

#include <iostream>
#include <set>
#include <typeindex>

#include "content/configs/combined_events_list.h"
#include "content/configs/configs_provider.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/asset_reader.h"
#include "events/event_kinds.h"
#include "events/events_observer.h"
#include "events/schedule/event_data.h"
#include "foundation/injection/container.h"
#include "platform/data_folder.h"
#include "soaks/soak.h"

namespace Soak {
namespace {

std::string Readable(const std::type_index& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string text = status == 0 ? name.get() : type.name();
    if (text.starts_with("Code::")) text.erase(0, 6);
    return text;
}

/// Every kind of timed event and offer, by the class of its asset.
std::set<std::string> AllKinds() {
    std::set<std::string> kinds;
    for (const auto& [type, maker] : Code::EventKinds::Makers()) kinds.insert(Readable(type));
    return kinds;
}

/// The kinds of the assets that the shipped schedule names; a run can meet no other.
std::set<std::string> ScheduledKinds() {
    std::set<std::string> kinds;
    const auto configs = Code::Container::Current()->Resolve<Code::ConfigsProvider>();
    const Code::CombinedEventsList schedule(configs->EventsConfig, configs->OffersConfig,
                                            configs->ScheduledCollectionsConfig);
    for (const Engine::Ref<Code::EventData>& record : schedule.Records()) {
        if (!Engine::AssetFiles::Has(record->GameEventId)) continue;
        if (const auto data = Engine::ReadAsset<Code::EventDataModel>(record->GameEventId)) {
            const Code::EventDataModel& model = *data;
            kinds.insert(Readable(typeid(model)));
        }
    }
    return kinds;
}

void NoteRunningKinds(std::set<std::string>& met, std::vector<std::string>& cards) {
    const auto container = Code::Container::Current();
    if (!container) return;
    for (const auto& entry : container->Resolve<Code::EventsObserver>()->Events()) {
        if (!entry->Event) continue;
        if (const auto model = entry->Event->Model()) {
            const Code::EventDataModel& data = *model;
            met.insert(Readable(typeid(data)));
            cards.push_back(entry->RemoteID);
        }
    }
}

}  // namespace

// A player who opens the game once a day, plays a few levels, looks into each running event, and puts it away.
int RunDays(const RunOptions& options) {
    Report report("days", options);
    const long days = options.LengthOr(60, 6);
    std::mt19937 random(options.Seed);
    const Platform::TemporaryFolder folder;
    Drive::Driver driver(LaunchOn(folder.Root(), options.Seed, StartTime));

    const std::set<std::string> kinds = AllKinds();
    std::set<std::string> met;
    std::vector<LiveCount> liveObjects;
    long played = 0, levels = 0;
    for (; played < days && !report.Failed(); ++played) {
        const std::string day = "day " + std::to_string(played + 1);
        try {
            const int wins = 2 + static_cast<int>(random() % 6);
            Do(driver, "advance " + std::to_string(wins));
            levels += wins;
            std::vector<std::string> cards;
            NoteRunningKinds(met, cards);
            for (const std::string& card : cards) {
                // A card can be behind the others or not yet on the carousel; only what opens is looked at.
                if (driver.Execute("card " + card)["ok"] != true) continue;
                Do(driver, "wait 2");
                Do(driver, "advance 0");
            }
            CheckErrors(report, driver, day);
            liveObjects.push_back(CountLiveObjects());
            std::cerr << day << ": " << levels << " levels, " << liveObjects.back().Objects << " live objects"
                      << std::endl;
            // Until the same time the next day, give or take a few hours.
            const double away = Day - 3 * 3600.0 + static_cast<double>(random() % (6 * 3600));
            Do(driver, "skip " + std::to_string(away));
        } catch (const std::exception& error) {
            Photograph(driver, "days");
            report.Fail(day + ": " + error.what());
        }
    }
    // The first weeks unlock one feature after another, each with its screens, so only a long run can tell growth
    // from a game that is still opening up. Both ask how far the run got, not how far it was to go: one that stopped
    // early has met only the kinds of the days it played.
    if (played >= 21) CheckGrowth(report, liveObjects, "days");

    const std::set<std::string> scheduled = ScheduledKinds();
    std::string missing, unscheduled;
    for (const std::string& kind : kinds) {
        if (met.contains(kind)) continue;
        (scheduled.contains(kind) ? missing : unscheduled) += " " + kind;
    }
    // Kinds come round weekly, so only a run of a few weeks can ask to meet them all.
    if (played >= 21 && !missing.empty()) report.Fail("never met:" + missing);

    std::string figure = std::to_string(played) + " days, " + std::to_string(levels) + " levels, " +
                         std::to_string(met.size()) + " of " + std::to_string(kinds.size()) + " event and offer kinds";
    if (!unscheduled.empty()) figure += " (nothing schedules" + unscheduled + ")";
    if (!liveObjects.empty()) {
        figure += ", live objects " + std::to_string(liveObjects.front().Objects) + " on day 1 and " +
                  std::to_string(liveObjects.back().Objects) + " on the last";
    }
    return report.Finish(figure);
}

}  // namespace Soak
