/*
 * Runs the menu: it builds the bars, opens the screen that the payload asks for and moves between
 * tabs. Enter prepares the menu and then hands the payload either to the lava animation or to
 * ProcessEnterPayload, which picks a GoTo method or tries to start a level. A GoTo method asks the
 * menu's state machine to enter a state, and only if that is accepted does SlideTo move the
 * windows and note the new tab. The picture that covers the start is released by ShowFirstScreen,
 * at once for a menu screen but later where a level is being tried.
 */
#include "states/game/meta_game_state.h"

#include <limits>

#include "engine/core/static.h"
#include "engine/render/drawable.h"
#include "events/achievements/achievements_controller.h"
#include "events/achievements/achievements_plates_controller.h"
#include "events/lava/lava_event_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "meta/badges/badges_state.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/calendar/calendar_state.h"
#include "meta/collections/collections_controller.h"
#include "meta/collections/collections_state.h"
#include "meta/collections/collections_unlocked_controller.h"
#include "meta/gallery/gallery_state.h"
#include "meta/meta_state_machine.h"
#include "meta/my_works/my_works_state.h"
#include "meta/rewards/rewards_state.h"
#include "meta/skins/skin_shop_state.h"
#include "meta/stories/stories_unlocked_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/continue_level_controller.h"
#include "states/level/level_start_controller.h"
#include "ui/audio/background_audio_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/bottom_panel_view_controller.h"
#include "ui/bars/main_menu_top_panel_controller.h"
#include "ui/bars/tab_main_button.h"
#include "ui/popups/popup_shower.h"
#include "ui/settings/settings_view_controller.h"
#include "ui/widgets/ui_extensions.h"
#include "views/events/leagues/leagues_item_view.h"
#include "views/level/board/item_factory.h"

namespace Code {

REGISTER_SERVICE(MetaGameState);

namespace {
// Cleared by Enter and set by Exit, so it is true from leaving the menu until coming back to it.
Static<bool> quickExit;
}

bool MetaGameState::QuickExit() {
    return *quickExit;
}

void MetaGameState::Enter(Ref<MetaStatePayload> payload) {
    *quickExit = false;
    _visit.Renew();
    // Tried again at each entry until it succeeds once, and not after that.
    if (!_musicInitialized) _musicInitialized = _music.TryInitGameplayMusic();
    _boosters.SetActiveBoosters();
    _collectionsUnlocked.ProcessUnlockedCollections();
    _collectionsUnlocked.ProcessSeenCollectionsLockedOnLevel();
    _storiesUnlocked.ProcessStoriesSeenWindow();

    // A tutorial level is entered straight from here, so the bars are not built for it.
    // PlayTutorialLevel builds them itself if it finds no tutorial left to play.
    if (payload->Type != MetaStateType::TutorialLevel) {
        // Levels played one after another from the win screen reuse the board's views; the menu gives them up, and the
        // next level makes them again in a millisecond or two.
        _boardViews.DrainPools();
        // So do the rows of the league's standings on the win screen, a row for each place that the player passed.
        ObjectPool::Drain(Template<LeaguesItemView>::Default());
        InitMainView();
    }
    // The lava progress gets the payload itself, and ProcessEnterPayload is not called from here
    // in that case.
    if (payload->ShowLavaAnimation) {
        _lava.ShowProgress(payload);
    } else {
        ProcessEnterPayload(*payload);
    }
    // These two types may lead into a level, which releases the picture itself once it is built.
    // Releasing it here would show a bare menu for a moment. If no level starts, their fallbacks
    // to the gallery call ShowFirstScreen on their own.
    const bool headsForLevel =
        payload->Type == MetaStateType::TutorialLevel || payload->Type == MetaStateType::FirstIncompleteLevel;
    if (payload->ShowLavaAnimation || !headsForLevel) ShowFirstScreen();
}

/// The splash that a session starts under stays whole until its first screen stands: a screen of the menu stands as
/// it is entered, and a level once it is built.
void MetaGameState::ShowFirstScreen() {
    Engine::Drawable::ReleasePicture();
}

void MetaGameState::Exit() {
    // Drops the handlers bound to the visit, and the wait in TryContinueLevel if the search is
    // still going on.
    _visit.End();
    *quickExit = true;
    _bottomPanel.Dispose();
    _menu.Dispose();
    _topPanel.Dispose();
}

void MetaGameState::InitMainView() {
    // Has to be found before ProcessInformers and before the first slide, since both reach the tab
    // buttons through it.
    _bottomPanelView = _scene.TryGetObject<BottomPanelView>();
    _bottomPanel.Init();
    // A handler bound to `_visit` goes when the menu is left, so entering again connects it anew
    // without a second one beside it.
    _bottomPanel.OnTabButtonClick.Connect(_visit, [this](TabButtonType button) { ProcessTabButtonClick(button); });
    _collections.OnBadgesEnter.Connect(this, &MetaGameState::ChangeStateFromOutside);
    _settings.OnSkinsEnter.Connect(_visit, [this](MetaStateType tab) { ChangeStateFromOutside(tab); });
    _storiesUnlocked.OnBadgesEnter.Connect(_visit, [this] { GoToBadgesStory(); });
    _collectionsUnlocked.OnBadgesEnter.Connect(_visit, [this](const std::string& id) { GoToBadgesCollection(id); });
    _achievementPlates.OnAchievementPlateClick.Connect(_visit, [this] { GoToRewards(); });
    _topPanel.Init();

    // Run once now, so that the marks are right from the start and do not wait for the first
    // second to pass.
    ProcessInformers();
    _timeProvider.OnEverySecond.Connect(_visit, [this] { ProcessInformers(); });
}

/// The marks for news on the tabs.
void MetaGameState::ProcessInformers() {
    const PlayerModel& model = _playerData.Model();
    _bottomPanelView->SkinShopButton->ToggleInformer(!model.NewSkins.IsEmpty());
    _bottomPanelView->StoriesButton->ToggleInformer(_collections.HasUnseenCollections() ||
                                                    _storiesUnlocked.AreStoriesRecentlyUnlocked());
    _calendar.SetInformer();
    // While achievements are off the mark on the rewards tab is left as it was, even with unseen
    // badges or cups. While they are on, any one of the three kinds of news is enough to show it.
    if (_achievements.IsEnabled()) {
        _bottomPanelView->RewardsButton->ToggleInformer(_achievements.HasUnclaimedAchievements() ||
                                                        model.HasUnseenBadges || model.HasUnseenCups);
    }
}

void MetaGameState::ProcessEnterPayload(const MetaStatePayload& payload) {
    switch (payload.Type) {
        case MetaStateType::MyWorks: return GoToMyWorks();
        case MetaStateType::Gallery:
        case MetaStateType::GameLoad: return GoToGallery();
        case MetaStateType::Badges: return GoToBadges(payload.BadgesViewState);
        case MetaStateType::TutorialLevel: return PlayTutorialLevel();
        case MetaStateType::Calendar: return GoToCalendar(payload.CalendarEnterOption, payload.CalendarStateData);
        case MetaStateType::SkinShop: return GoToSkinShop();
        // Stories and collections have no screen of their own here: both open the badges screen,
        // each on its own view.
        case MetaStateType::Stories: return GoToBadges(BadgesViewState::Story);
        case MetaStateType::Collections: return OpenCollections(payload);
        case MetaStateType::Rewards: return GoToRewards();
        // Started without being waited for. It returns a Promise, so it cannot be returned from
        // this void method as the other calls are; the gallery or the level comes up when the
        // search is done.
        case MetaStateType::FirstIncompleteLevel: TryContinueLevel(); return;
        default:
            // A type with no case above is offered to the events first, and the gallery opens if
            // none takes it, so that the menu is not left without a screen.
            if (!TryOpenEvent(payload)) GoToGallery();
    }
}

void MetaGameState::OpenCollections(const MetaStatePayload& payload) {
    // The badges screen is entered first even when one collection is wanted. The collection then
    // opens over it without an animation and without a slide of its own, so the current tab stays
    // Badges.
    GoToBadges(BadgesViewState::Collections);
    if (!payload.Collection) return;
    _menu.Enter<CollectionsState>(CollectionsStatePayload{
        .Collection = payload.Collection, .AnimateEnter = false, .PreserveScroll = payload.CollectionsPreserveScroll});
}

void MetaGameState::PlayTutorialLevel() {
    const auto level = New<LevelStartData>();
    level->LevelId = _levels.GetFirstIncompleteTutorialLevel();
    level->StartSource = "auto_first_launch";
    // An empty id means that no tutorial is left. Enter skipped the bars for this payload, so they
    // are built below before GoToGallery, whose slide reads the positions of the tab buttons.
    if (!level->LevelId.empty()) return _levelStart.TryPlayLevel(level);

    InitMainView();
    GoToGallery();
    ShowFirstScreen();
}

Promise<> MetaGameState::TryContinueLevel() {
    // Leaving the menu during the search ends this wait, so a late answer does not start a level
    // from a menu that is gone.
    const Ref<LevelStartData> level = co_await _continueLevel.FindContinueLevel().While(_visit);
    if (!level) {
        GoToGallery();
        co_return ShowFirstScreen();
    }

    level->StartSource = "start_source_first_incompleted";
    // The callback is told whether the level really started. On false the player gets the gallery,
    // and the picture that Enter left up for this payload is released here.
    _levelStart.TryPlayLevel(level, [this](bool isStarted) {
        if (isStarted) return;
        GoToGallery();
        ShowFirstScreen();
    });
}

void MetaGameState::ProcessTabButtonClick(TabButtonType button) {
    switch (button) {
        case TabButtonType::Gallery: return GoToGallery();
        case TabButtonType::Calendar: return GoToCalendarFromBottom();
        case TabButtonType::MyWorks: return GoToMyWorks();
        case TabButtonType::Rewards: return GoToRewards();
        // This tab opens the badges screen on its Collections view; the Story view is reached
        // through GoToBadgesStory or a payload.
        case TabButtonType::Stories: return BadgeButtonClick();
        case TabButtonType::SkinShop: return GoToSkinShop();
        default: throw std::invalid_argument("There is no such tab");
    }
}

// A move between tabs waits while a popup stands or a screen comes in. A menu that stands on no screen, as one just
// entered, takes the one it is sent to whatever stands over it: it would show nothing but its bars.
bool MetaGameState::CanChangeTab() const {
    // No active state means that nothing is shown between the bars yet, so the first move after
    // entering passes even under a popup.
    if (!_menu.ActiveStateType()) return true;
    return !MetaGameInputBlocker::StateTransitionBlocked() && !_popups.ShowingPopups;
}

void MetaGameState::GoToGallery() {
    if (!CanChangeTab()) return;
    // Enter returns false when the menu refuses the state. The slide is skipped then, so the
    // windows and the remembered tab still match the state that is really active.
    if (_menu.Enter<GalleryState>()) SlideTo(MetaStateType::Gallery);
}

void MetaGameState::GoToMyWorks() {
    if (!CanChangeTab()) return;
    if (_menu.Enter<MyWorksState>()) SlideTo(MetaStateType::MyWorks);
}

void MetaGameState::GoToSkinShop() {
    if (!CanChangeTab()) return;
    if (!_menu.Enter<SkinShopState>()) return;
    // Cleared at once, without waiting for the next second. ProcessInformers sets it from NewSkins
    // again after that.
    _bottomPanelView->SkinShopButton->ToggleInformer(false);
    SlideTo(MetaStateType::SkinShop);
}

void MetaGameState::GoToRewards() {
    if (!CanChangeTab()) return;
    if (!_menu.Enter<RewardsState>()) return;
    _bottomPanelView->RewardsButton->ToggleInformer(false);
    SlideTo(MetaStateType::Rewards);
}

// A tab that the menu refuses, as it does while a level is loading, leaves the pages where they stand.
void MetaGameState::GoToBadges(BadgesViewState state) {
    // CanChangeTab is not asked here. The tab button and the two unlock handlers ask it before
    // they call, while an entry payload comes straight through, whatever popup stands.
    if (_menu.Enter<BadgesState>(state)) SlideTo(MetaStateType::Badges);
}

void MetaGameState::BadgeButtonClick() {
    if (CanChangeTab()) GoToBadges(BadgesViewState::Collections);
}

void MetaGameState::GoToBadgesStory() {
    if (CanChangeTab()) GoToBadges(BadgesViewState::Story);
}

void MetaGameState::GoToBadgesCollection(const std::string& collectionId) {
    if (!CanChangeTab()) return;
    // Without an id the plain Collections view opens. With one, the view and the id travel
    // together as a pair, so that the badges state knows which collection is meant.
    if (collectionId.empty()) return GoToBadges(BadgesViewState::Collections);
    if (_menu.Enter<BadgesState>(std::pair(BadgesViewState::Collections, collectionId))) SlideTo(MetaStateType::Badges);
}

void MetaGameState::GoToCalendar(CalendarScreenEnterOption option, Ref<CalendarStateData> data) {
    AnalyticsFacade::SendCalendarScreenEnter(option);
    // As with GoToBadges, the check for a free menu is left to the caller: the bottom bar makes
    // it, an entry payload does not. The data may be null, as it is from the bottom bar.
    if (_menu.Enter<CalendarState>(data)) SlideTo(MetaStateType::Calendar);
}

void MetaGameState::GoToCalendarFromBottom() {
    if (CanChangeTab()) GoToCalendar(CalendarScreenEnterOption::BottomMenu, nullptr);
}

/// The screens move as if they lay side by side, in the order of their tabs.
void MetaGameState::SlideTo(MetaStateType tab) {
    // The new tab is noted before the windows are looked up, so it is remembered even when one of
    // them is missing and nothing slides.
    const MetaStateType previous = std::exchange(_metaStateType, tab);
    const Handle<UiWindow> source = UiExtensions::GetTargetView(previous, _scene);
    const Handle<UiWindow> target = UiExtensions::GetTargetView(tab, _scene);
    if (!source || !target) return;

    // Happens when a tab is entered again, such as the badges screen going from one of its views
    // to another: the window is only centred.
    if (source == target) {
        source->Center();
    } else if (BarPosition(previous) < BarPosition(tab)) {
        source->HideToLeft();
        target->ShowFromRight();
    } else {
        source->HideToRight();
        target->ShowFromLeft();
    }
}

int MetaGameState::BarPosition(MetaStateType tab) const {
    const BottomPanelView& bar = *_bottomPanelView;
    // Positions are read from the buttons as they stand in the bar, so the slides follow a changed
    // order of tabs without a change here. Badges and Stories share one button and so one
    // position.
    switch (tab) {
        case MetaStateType::Gallery: return bar.GalleryButton->Self().SiblingIndex();
        case MetaStateType::Calendar: return bar.DailyButton->Self().SiblingIndex();
        case MetaStateType::MyWorks: return bar.MyWorksButton->Self().SiblingIndex();
        case MetaStateType::Badges:
        case MetaStateType::Stories: return bar.StoriesButton->Self().SiblingIndex();
        case MetaStateType::SkinShop: return bar.SkinShopButton->Self().SiblingIndex();
        case MetaStateType::Rewards: return bar.RewardsButton->Self().SiblingIndex();
        // A tab with no button counts as standing to the right of all the others: leaving it
        // slides like a move to the left.
        default: return std::numeric_limits<int>::max();
    }
}

}  // namespace Code
