#include <array>

#include "content/configs/combined_events_list.h"
#include "content/configs/configs_provider.h"
#include "drive/buttons.h"
#include "drive/command.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "events/schedule/event_data.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "views/events/event_card_view.h"
#include "views/events/event_cards_container.h"

namespace {

/// A popup's buttons only work once it has finished opening, and a win screen's once their buttons have settled.
constexpr double OpeningSeconds = 1;

bool NamedInReach(const std::string& button) {
    return Drive::FindButtonNamed(button).has_value();
}

/// The card of that remote id, or with `book_*` the first card whose id starts so.
Code::Handle<Code::EventCardView> FindCard(const std::string& wanted) {
    const Code::Handle<Code::Container> container = Code::Container::Current();
    if (!container) return {};
    const auto cards = container->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::EventCardsContainer>();
    if (!cards) return {};
    if (!wanted.ends_with('*')) return cards->GetView(wanted);

    const auto configs = container->Resolve<Code::ConfigsProvider>();
    const std::string prefix = wanted.substr(0, wanted.size() - 1);
    const Code::CombinedEventsList schedule(configs->EventsConfig, configs->OffersConfig,
                                            configs->ScheduledCollectionsConfig);
    for (const Engine::Ref<Code::EventData>& record : schedule.Records()) {
        if (!record->EventRefKey.starts_with(prefix)) continue;
        if (const auto card = cards->GetView(record->EventRefKey)) return card;
    }
    return {};
}

/// Swipes the carousel that holds a card at `row` once, a little over a third of its width each way. On a wide
/// window the carousel keeps to the column, and a drag that began beside it would not move it.
void Swipe(Drive::Driver& driver, float row, bool toTheLeft) {
    const float width = static_cast<float>(Engine::Screen::Width());
    float middle = width / 2, span = width;
    for (Engine::Handle<Engine::Node> node = Engine::EventSystem::Raycast({middle, row}); node; node = node->Parent()) {
        if (!node->Get<Engine::ScrollRect>()) continue;
        middle = node->WorldRect().Center().x;
        span = node->WorldRect().Width();
        break;
    }
    const float reach = (toTheLeft ? 0.35f : -0.35f) * span;
    driver.Drag({middle + reach, row}, {middle - reach, row});
    driver.Wait(1);
}

/// Swipes the carousel until a card whose button is named so is in reach, first one way and then the other, and
/// taps it. For cards of features beside the schedule, such as `TileRushCardView`.
void TapCardOfView(Drive::Driver& driver, const std::string& view) {
    const std::string name = view + "/Card";
    const auto row = [] {
        for (const auto& button : Engine::Inspector::ReachableButtons()) {
            // Every card of the carousel has a button named so (the daily picture's widget too), but the daily quests'
            // card, which has its play button.
            if (button.Name.ends_with("View/Card") || button.Name.ends_with("Widget/Card") ||
                button.Name == "DailyQuestsView/Play") {
                return std::optional(button.Position.y);
            }
        }
        return std::optional<float>();
    }();
    if (!row) throw Drive::CommandError("no card is in reach");
    const float width = static_cast<float>(Engine::Screen::Width());
    // A carousel holds up to about twenty cards: all the way along, then all the way back.
    for (int swipes = 0; swipes < 44; ++swipes) {
        const auto card = Drive::FindButtonNamed(name);
        if (card && std::abs(card->Position.x - width / 2) < width / 4) {
            driver.Tap(card->Position);
            driver.Wait(1);
            return;
        }
        Swipe(driver, *row, swipes < 22);
    }
    throw Drive::CommandError("no card \"" + view + "\" is in the gallery");
}

}  // namespace

// Waits until a button of that name is in reach and its popup has opened.
DRIVER_COMMAND(await) {
    const std::string wanted = arguments.Word();
    const double patience = arguments.AtEnd() ? 10 : arguments.Seconds();
    if (!driver.WaitUntil([&] { return NamedInReach(wanted); }, patience))
        throw Drive::CommandError("no button \"" + wanted + "\" came in reach");
    driver.Wait(OpeningSeconds);
}

// Closes the popups that stand in the menu's way by the names of their free ways out, and waits out the medal plates,
// until the menu stays quiet.
DRIVER_COMMAND(dismiss) {
    constexpr std::array WaysOut{"Claim", "Collect", "Ok", "Close", "Later", "TapToContinue", "EventInfoView/Continue"};
    int pressed = 0;
    for (int quiet = 0, rounds = 0; quiet < 4 && rounds < 120; ++rounds) {
        driver.Wait(0.5);
        // A lesson's window is closed where its OK is, through the lesson's cover that stands in front of it.
        const std::optional<Engine::Vector2> lessonOk = Drive::LessonWindowOk();
        const auto way = lessonOk
                             ? WaysOut.end()
                             : std::ranges::find_if(WaysOut, [](const char* button) { return NamedInReach(button); });
        if (lessonOk || way != WaysOut.end()) {
            driver.Tap(lessonOk ? *lessonOk : Drive::FindButtonNamed(*way)->Position);
            ++pressed;
        }
        // A medal plate over the menu is no popup to close, but a tap meant for what lies under it would open the
        // rewards tab: it is waited out.
        const bool plate = NamedInReach("AchievementPlateView/Plate");
        quiet =
            lessonOk || way != WaysOut.end() || plate || Code::MetaGameInputBlocker::IsInputBlocked() ? 0 : quiet + 1;
    }
    answer["pressed"] = pressed;
}

// Swipes the gallery's event carousel until the card of that remote id is on the screen, and taps it. An id that ends
// in `*` takes the first live card whose id starts so, for events that take turns, and the name of a card's view
// class, such as `TileRushCardView` or `UniversalOfferView`, one of the cards beside the schedule (the first of them).
DRIVER_COMMAND(card) {
    const std::string id = arguments.Word();
    if (id.ends_with("View")) return TapCardOfView(driver, id);
    const Code::Handle<Code::EventCardView> card = FindCard(id);
    if (!card) throw Drive::CommandError("no card \"" + id + "\" is in the gallery");

    const float width = static_cast<float>(Engine::Screen::Width());
    for (int swipes = 0; swipes < 20; ++swipes) {
        const Engine::Vector2 center = card->Self().WorldRect().Center();
        if (std::abs(center.x - width / 2) < width / 4) break;
        Swipe(driver, center.y, center.x > width / 2);
    }
    // A card under another screen is not in reach, though it is in its place; one that is still being dressed comes
    // in reach soon. A tap on its middle must reach the card itself: a medal plate passing over it is waited out, as a
    // player would, since a tap on the plate opens the rewards tab.
    const auto inReach = [&card] {
        if (!card) return false;
        for (auto node = Engine::EventSystem::PressTargetAt(card->Self().WorldRect().Center()); node;
             node = node->Parent()) {
            if (node.Get() == &card->Self()) return true;
        }
        return false;
    };
    if (!driver.WaitUntil(inReach, 10)) throw Drive::CommandError("the card \"" + id + "\" is not in reach");
    driver.Tap(card->Self().WorldRect().Center());
    driver.Wait(1);
}
