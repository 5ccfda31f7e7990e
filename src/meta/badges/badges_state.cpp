/*
 * Runs the tab that shows either stories or collections in one shared scroll view. Entering picks
 * the sub-tab to start on, finds the view in the scene, connects the two sub-tab buttons and then
 * goes through the same click handlers that the player's taps use. A handler saves the scroll
 * offset, disposes of the other controller's side, has its own controller set up the cards, and
 * restores its own offset. Leaving refreshes the bottom bar's mark, disposes of both sides and
 * hides the view.
 */
#include "meta/badges/badges_state.h"

#include "content/configs/configs_provider.h"
#include "content/configs/stories_config.h"
#include "engine/ui/layout.h"
#include "events/achievements/achievements_plates_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "meta/badges/badges_button_view.h"
#include "meta/badges/badges_view.h"
#include "meta/collections/collections_controller.h"
#include "meta/collections/collections_item_view.h"
#include "meta/stories/stories_controller.h"
#include "meta/stories/stories_unlocked_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/conditions/levels_completed.h"
#include "scripted/scriptable_events_extensions.h"
#include "ui/bars/bottom_buttons_state_provider.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/coins_animation_controller.h"

namespace Code {

REGISTER_SERVICE(BadgesState);

void BadgesState::Enter(BadgesViewState badgesViewState) {
    ProcessEnter(badgesViewState);
}

void BadgesState::Enter(std::pair<BadgesViewState, std::string> payload) {
    // Comes first, as the card can be looked up only once the collections have set up their views.
    // An id with no card leaves the tab open at its restored offset.
    ProcessEnter(payload.first);
    const Handle<CollectionsItemView> card = _collections.ViewsMap().GetOr(payload.second);
    if (!card || !_badgesView) return;
    // Brings positions and heights up to date before they are read below, since the cards were set
    // up just now.
    Layout::Refresh(*_badgesView->Content);
    // The anchored y falls as cards go down, so it is negated. A card at -600 that is 300 high has
    // its centre at 750; a viewport of 1000 then scrolls to 250, which centres it.
    const float cardCentre = -card->Self().AnchoredPosition().y + card->Self().Height() / 2;
    const float viewport = _badgesView->ScrollViewRect().Height();
    // Content shorter than the viewport would give a negative limit, and std::clamp needs its
    // lower bound not to exceed the upper one.
    const float maxScroll = std::max(0.0f, _badgesView->Content->Height() - viewport);
    _badgesView->SetScrollPosition(std::clamp(cardCentre - viewport / 2, 0.0f, maxScroll));
    card->PlayPunchScale();
}

void BadgesState::ProcessEnter(BadgesViewState badgesViewState) {
    if (badgesViewState == BadgesViewState::Story && !_configs.StoriesConfig->Enabled) {
        badgesViewState = BadgesViewState::Collections;
    }
    EnterTab(BottomState::Badges, "stories");
    // Done before the view is looked for, so that the bar's mark is refreshed even when there is
    // no view.
    SetBottomPanelState();

    _badgesView = _scene.TryGetObject<BadgesView>();
    if (!_badgesView) return;
    _badgesView->Enable();
    _badgesView->ToggleGrid(true);
    _badgesView->StoriesButton()->OnClick.Connect(_visit, [this] { OnStoriesClicked(); });
    _badgesView->CollectionsButton()->OnClick.Connect(_visit, [this] { OnCollectionsClicked(); });
    _badgesView->ToggleScrolls(true);

    // A new view state needs its own case here, or entering with it throws.
    switch (badgesViewState) {
        case BadgesViewState::Collections: OnCollectionsClicked(); break;
        case BadgesViewState::Story: OnStoriesClicked(); break;
        default: throw std::out_of_range("badgesViewState");
    }
    // A story's last stage leads back here: what its win paid flies into the bar in sight, as on every screen that a
    // level returns to, rather than waiting unseen for the gallery.
    _coinsAnimation.AnimateReservedCoins(_badgesView->CoinsSpawnRt->Position());
    _achievementPlates.ShowAchievementPlates();
    _popups.TryShowPopup(WindowShowPosition::BadgesEntered);
}

std::string BadgesState::ShownSegment() const {
    return _badgesView ? EnumName(_badgesView->ShownState()) : "";
}

void BadgesState::OnStoriesClicked() {
    if (!_badgesView) return;
    // Read before the cards are swapped, while the offset still belongs to the collections.
    _lastCollectionsScroll = _badgesView->ScrollPosition();
    _badgesView->ToggleScrolls(false);
    _collections.Dispose();
    // The sets' sub-tab keeps its mark for sets not yet seen, whichever way the stories were come to.
    _badgesView->CollectionsInformer(_collections.HasUnseenCollections());
    const bool storiesUnlocked = StoriesUnlocked();
    _stories.SetupViews(storiesUnlocked);
    _badgesView->Initialize(BadgesViewState::Story, GetStoryLockCount(), storiesUnlocked);
    // Restored after the new cards and padding are in place, since the offset is measured on that
    // content.
    _badgesView->SetScrollPosition(_lastStoriesScroll);
    _badgesView->ToggleScrolls(true);
}

void BadgesState::OnCollectionsClicked() {
    if (!_badgesView) return;
    _lastStoriesScroll = _badgesView->ScrollPosition();
    _badgesView->ToggleScrolls(false);
    _stories.Dispose();
    _collections.SetupViews();
    _badgesView->Initialize(BadgesViewState::Collections, GetStoryLockCount(), StoriesUnlocked());
    _badgesView->SetScrollPosition(_lastCollectionsScroll);
    _badgesView->ToggleScrolls(true);
    // With the stories switched off there is nothing to choose between, so the track of sub-tabs
    // is hidden. ProcessEnter sends such an entry down this path.
    _badgesView->SetActiveTopBarObj(_configs.StoriesConfig->Enabled);
}

bool BadgesState::StoriesUnlocked() const {
    return ScriptableEventsExtensions::CheckConditions(_configs.StoriesConfig->Conditions, _factory);
}

int BadgesState::GetStoryLockCount() const {
    // Stays zero when no condition is of the levels kind. A later one overwrites an earlier one:
    // lacks of 5 and then 12 levels give 12.
    int count = 0;
    for (const Ref<IConditionData>& condition : _configs.StoriesConfig->Conditions) {
        if (LevelsCompletedConditions::IsLevelsKind(condition))
            count = LevelsCompletedConditions::LevelsLeft(condition, _playerData.Model());
    }
    return count;
}

void BadgesState::Update() {
    _collections.ManualTick();
}

void BadgesState::ProcessInformer() {
    if (!_bottomPanelView) return;
    _bottomPanelView->StoriesButton->ToggleInformer(_collections.HasUnseenCollections() ||
                                                    _storiesUnlocked.AreStoriesRecentlyUnlocked());
}

void BadgesState::SetBottomPanelState() {
    _bottomPanelView = _scene.TryGetObject<BottomPanelView>();
    ProcessInformer();
}

void BadgesState::Exit() {
    // Worked out again on leaving, as the visit may have changed what is still unseen.
    ProcessInformer();
    _collections.Dispose();
    _stories.Dispose();
    _achievementPlates.DisposePlateViews();
    ExitTab([this] { ClearView(); });
}

// Switches off scrolling, grid and view, the reverse of the order in which ProcessEnter switched
// them on.
void BadgesState::ClearView() {
    if (!_badgesView) return;
    _badgesView->Clear();
    _badgesView->ToggleGrid(false);
    _badgesView->Disable();
}

}  // namespace Code
