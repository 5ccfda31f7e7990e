/*
 * Fills the container with the game's choices: which families of objects are made afresh for each
 * request, and which class answers for each interface. Code that asks for an interface then needs
 * no include of the class behind it. Once the pairings stand, the catalogue of levels is resolved
 * and told who owns levels, who supplies them and who follows wins.
 */
#include "app/game_bindings.h"

#include "content/assets/download_prompts.h"
#include "content/remote/new_version_prompt.h"
#include "events/achievements/achievement.h"
#include "events/event_level_kinds.h"
#include "events/game_event.h"
#include "events/quests/daily_quest.h"
#include "foundation/injection/container.h"
#include "foundation/random/dependent_chance_provider.h"
#include "foundation/random/dependent_random.h"
#include "foundation/states/state_factory.h"
#include "levels/level_kinds.h"
#include "meta/calendar/calendar_levels.h"
#include "meta/collections/collection_event_presenter.h"
#include "meta/collections/collection_levels.h"
#include "meta/gallery/premium_price_presenter.h"
#include "meta/stories/stories_win_follower.h"
#include "scripted/condition.h"
#include "scripted/tutorials/board_under_overlay.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/services/firebase_initializer.h"
#include "states/level/quick_solve_controller.h"
#include "ui/notifications/android_local_notifications_scheduler.h"
#include "ui/popups/download_prompts.h"
#include "ui/popups/new_version_checker.h"
#include "ui/rewards/hearts_animation_controller.h"
#include "views/events/book/book_event_presenter.h"
#include "views/events/common/common_event_presenter.h"
#include "views/events/digging/digging_event_presenter.h"
#include "views/events/event_cards_presenter.h"
#include "views/events/event_popup_presenter.h"
#include "views/events/keys/common_keys_event_presenter.h"
#include "views/events/lava/lava_event_presenter.h"
#include "views/events/leagues/leagues_event_presenter.h"
#include "views/events/lines/lines_event_presenter.h"
#include "views/events/pass/pass_event_presenter.h"
#include "views/events/quests/daily_quests_presenter.h"
#include "views/events/tiles_rush/tiles_rush_presenter.h"
#include "views/events/tournament/tournament_event_presenter.h"
#include "views/events/travel/travel_event_presenter.h"
#include "views/events/wheel/wheel_presenter.h"

namespace Code {

namespace {

/// The catalogue of levels asks the events and the tabs about the levels they own.
void InstallLevelKinds(LevelKinds& kinds) {
    // The running events are offered before the collections.
    AddEventLevelKinds(kinds);
    // The calendar claims one LevelType by name, while the collections below name no type and come
    // in as a source.
    kinds.Register<CalendarLevels>(LevelType::Calendar);
    kinds.AddSource<CollectionLevels>();
    // The same class is added in a second role. As a source it offers levels, as a follower it
    // hears of wins, and dropping one line leaves the other role in place.
    kinds.AddWinFollower<CollectionLevels>();
    // The stories own no levels here and only follow wins.
    kinds.AddWinFollower<StoriesWinFollower>();
}

}  // namespace

// EntryPoint::Start calls this on a fresh container, ahead of StartServices, so the services
// resolved there find their interfaces paired. A new pairing belongs above the final Resolve,
// which may already draw on it.
void InstallGameBindings(Container& container) {
    // These four families carry state of their own for each object, so two requests must give two
    // objects rather than one shared between them.
    container.RegisterInstantiationPolicy<ICondition>(InstantiationPolicy::Transient);
    container.RegisterInstantiationPolicy<IDailyQuest>(InstantiationPolicy::Transient);
    container.RegisterInstantiationPolicy<IGameEvent>(InstantiationPolicy::Transient);
    container.RegisterInstantiationPolicy<IAchievement>(InstantiationPolicy::Transient);

    container.BindImplementation<IStateFactory, StateFactory>();
    // Chance is bound in four separate pieces, so one can be replaced without touching the code
    // that asks for the others.
    container.BindImplementation<IDependentChanceProvider, CachedDependentChanceProvider>();
    container.BindImplementation<IRollHistorySerializer, RollHistorySerializerMock>();
    container.BindImplementation<IDependentRandom, DependentRandom>();
    container.BindImplementation<IRandom, SystemRandom>();
    container.BindImplementation<ILocalNotificationsScheduler, AndroidLocalNotificationsScheduler>();
    container.BindImplementation<IDownloadPrompts, DownloadPrompts>();
    container.BindImplementation<IBoosterEvents, AnalyticsFacade>();
    container.BindImplementation<IQuickSolveForecast, QuickSolveController>();
    // This concerns the resolved object only. EntryPoint::Start calls the static InitCrashlogs
    // before there is a container at all.
    container.BindImplementation<IAnalyticsReadiness, FirebaseInitializer>();
    container.BindImplementation<INewVersionPrompt, NewVersionChecker>();
    container.BindImplementation<IHeartsFlight, HeartsAnimationController>();
    BindBoardUnderOverlay(container);
    // From here down to the last binding a presenter stands behind each interface, so the callers
    // need not include the views.
    container.BindImplementation<ILavaEventScreens, LavaEventPresenter>();
    container.BindImplementation<ILeaguesEventScreens, LeaguesEventPresenter>();
    container.BindImplementation<ILinesEventScreens, LinesEventPresenter>();
    container.BindImplementation<IPassEventScreens, PassEventPresenter>();
    container.BindImplementation<IBookEventScreens, BookEventPresenter>();
    container.BindImplementation<ICollectionEventScreens, CollectionEventPresenter>();
    container.BindImplementation<ICommonEventScreens, CommonEventPresenter>();
    container.BindImplementation<IDiggingEventScreens, DiggingEventPresenter>();
    container.BindImplementation<ICommonKeysEventScreens, CommonKeysEventPresenter>();
    container.BindImplementation<ITilesRushScreens, TilesRushPresenter>();
    container.BindImplementation<ITournamentEventScreens, TournamentEventPresenter>();
    container.BindImplementation<ITravelEventScreens, TravelEventPresenter>();
    container.BindImplementation<IDailyQuestsScreens, DailyQuestsPresenter>();
    container.BindImplementation<IWheelScreens, WheelPresenter>();
    container.BindImplementation<IEventCardScreens, EventCardsPresenter>();
    container.BindImplementation<IEventPopups, EventPopupPresenter>();
    container.BindImplementation<IPremiumPriceScreens, PremiumPricePresenter>();
    // Resolved only now, so that whatever the catalogue depends on finds the pairings above. It is
    // filled at once, before EntryPoint enters the loading state.
    InstallLevelKinds(*container.Resolve<LevelKinds>());
}

}  // namespace Code
