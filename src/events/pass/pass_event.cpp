#include "events/pass/pass_event.h"

#include "engine/core/serialize.h"
#include "events/event_kinds.h"
#include "events/events_utils.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/gallery/gallery_view.h"
#include "playerdata/goods/currency.h"
#include "sdks/analytics/economy_events.h"
#include "states/level/golden_tile_skin_controller.h"
#include "states/level/win/level_end_controller.h"
#include "views/events/pass/pass_event_card_view.h"
#include "views/events/pass/pass_event_main_state.h"
#include "views/events/pass/pass_event_popup_view.h"
#include "views/events/pass/pass_event_win_button_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, PassEventData);
REGISTER_EVENT_KIND(PassEvent);

void PassEvent::Initialize() {
    EventKind::Initialize();
    if (!Data->GoldenTileSkinID.empty()) _goldenTileSkin.SetSkin(Data->GoldenTileSkinID, RemoteID);
    _levelEnd.OnAnimationsStart.Connect(_run, [this] { SetupWinWidget(); });
    _assets.LoadTemplate<PassEventWinButtonView>().Then(_run, [this](const auto&) { _hasWinButtonTemplate = true; });
}

void PassEvent::BeginCleanup() {
    EventKind::BeginCleanup();
    if (CleanupComplete) return;
    // The end popup at the next gallery entry pays what is left; until then nothing else of the event shows.
    RemoveCard();
    ClosePopup();
    OnNeedCloseMainWindow.Raise();
}

void PassEvent::Dispose(bool removeProgress) {
    RemoveWinButton();
    EventKind::Dispose(removeProgress);
    OnNeedCloseMainWindow.Raise();
}

int PassEvent::Threshold(int index) const {
    int points = 0;
    for (int stage = 0; stage <= index && stage < Data->Stages.Count(); ++stage)
        points += Data->Stages[stage].PointsToOpen;
    return points;
}

int PassEvent::GetStageIndex() const {
    if (!HasProgress()) return 0;
    const int points = Progress()->Points;
    int reached = 0;
    for (int stage = 0; stage < Data->Stages.Count() && points >= Threshold(stage); ++stage) reached = stage;
    return reached;
}

bool PassEvent::IsEventCompleted() const {
    return HasProgress() && Progress()->Points >= Threshold(Data->Stages.Count() - 1);
}

bool PassEvent::HasUnclaimedRewards() const {
    return GetStagesToOpen() > 0;
}

int PassEvent::GetStagesToOpen() const {
    if (!HasProgress()) return 0;
    const PassEventProgress& progress = *Progress();
    int count = 0;
    for (int stage = 0; stage < Data->Stages.Count() && progress.Points >= Threshold(stage); ++stage) {
        if (!progress.ClaimedFree.Contains(stage)) ++count;
    }
    return count;
}

List<Ref<ICurrency>> PassEvent::GetUnclaimedRewards(const PassEventProgress& progress, bool autoClaimAnalytics) const {
    List<Ref<ICurrency>> rewards;
    for (int stage = 0; stage < Data->Stages.Count() && progress.Points >= Threshold(stage); ++stage) {
        if (progress.ClaimedFree.Contains(stage)) continue;
        const List<Ref<ICurrency>>& stageRewards = Data->Stages[stage].FreeRewards.Rewards;
        if (autoClaimAnalytics) {
            FeatureEvents::SendPassEvent(AnalyticsData("pop_up"), PassEventAction::ClaimRewardAuto, stage,
                                         SecondsLeft(), &stageRewards, false);
        }
        EventsUtils::CombineRewards(rewards, stageRewards, _currency);
    }
    return rewards;
}

const List<Ref<ICurrency>>& PassEvent::GetRewards(int index) const {
    return Data->Stages[index].FreeRewards.Rewards;
}

void PassEvent::AddPoints(int points, const std::string& source) {
    const Ref<PassEventProgress> progress = Progress();
    if (!progress) return;
    progress->Points += points;
    progress->Stage = GetStageIndex();
    CheckIfNeedToUpdateCard();
    _playerData.Save();
    if (!source.empty()) EconomyEvents::SendPassEventPointsConsumables(source, points, progress->Points);
}

void PassEvent::ClaimRewards(const List<Ref<ICurrency>>& rewards) {
    Grant(rewards, "pass_event_" + RemoteID);
}

// The grant and the marks are saved together by the end popup, so quitting before its tap cannot pay twice.
List<Ref<ICurrency>> PassEvent::ClaimDueRewards() {
    const Ref<PassEventProgress> progress = Progress();
    if (!progress) return {};
    List<Ref<ICurrency>> rewards = GetUnclaimedRewards(*progress, true);
    for (int stage = 0; stage < Data->Stages.Count() && progress->Points >= Threshold(stage); ++stage) {
        progress->ClaimedFree.Add(stage);
    }
    ClaimRewards(rewards);
    return rewards;
}

void PassEvent::CompleteEvent() {
    _goldenTileSkin.ResetSkin(RemoteID);
    EventKind::CompleteEvent();
}

PassEventAnalyticsData PassEvent::AnalyticsData(const std::string& enterType) const {
    const Ref<PassEventProgress> progress = Progress();
    return {.EnterType = enterType,
            .Points = progress ? progress->Points : 0,
            .TotalStages = Data->Stages.Count(),
            .Enters = progress ? progress->Enters : 0};
}

void PassEvent::OpenWindow(const std::string& enterType) {
    if (_menu.IsIn<PassEventMainState>()) return;
    _menu.Enter<PassEventMainState>(PassEventPayload{RefTo(this), Progress(), enterType});
}

void PassEvent::FillCard(EventCardView& card) {
    auto& passCard = dynamic_cast<PassEventCardView&>(card);
    const bool hasClaims = GetStagesToOpen() > 0;
    passCard.SetStage(Progress()->Stage);
    passCard.SetupButton(!hasClaims, Data->CardButtonTerm);
    passCard.SetInFocus(hasClaims);
}

void PassEvent::FillPopup(EventPopupView& popup) {
    auto& passPopup = dynamic_cast<PassEventPopupView&>(popup);
    if (passPopup.State() == PassPopupState::Start) {
        passPopup.SetTexts(Data->TitleTerm, Data->CardButtonTerm, Data->StartDescriptionTerm);
    } else {
        passPopup.SetTexts(Data->TitleTerm, Data->ClaimTerm, Data->EndDescriptionTerm);
    }
}

void PassEvent::SetupWinWidget() {
    if (!_hasWinButtonTemplate || !HasProgress()) return;
    if (IsEventCompleted()) {
        RemoveWinButton();
        if (_card) {
            _card->SetCompleted(Look()->BannerShowTerm);
            if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->SortTopViews();
        }
        return;
    }
    const auto win = _scene.TryGetObject<GameplayWinView>();
    if (!win || !win->WinScreenEventButtons) return;
    WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
    if (!buttons.PassEventWinButtonView) {
        buttons.PassEventWinButtonView = ObjectPool::CreatePoolAndSpawn(
            Template<PassEventWinButtonView>(NameOf<PassEventWinButtonView>()), buttons.GroupRt());
    }
    PassEventWinButtonView& button = *buttons.PassEventWinButtonView;
    button.SetEvent(RefTo(this));
    const bool hasClaims = HasUnclaimedRewards();
    const std::string& term = hasClaims ? Data->GetTerm : Data->PassTerm;
    button.Setup(hasClaims ? Data->WinIconActive : Data->WinIcon, term, term);
}

// The template is dropped with the button, so that no later win shows it again.
void PassEvent::RemoveWinButton() {
    _hasWinButtonTemplate = false;
    const auto win = _scene.TryGetObject<GameplayWinView>();
    if (!win || !win->WinScreenEventButtons) return;
    WinScreenEventButtonsContainer& buttons = *win->WinScreenEventButtons;
    if (!buttons.PassEventWinButtonView || buttons.PassEventWinButtonView->PassEvent.Get() != this) return;
    ObjectPool::Recycle(std::exchange(buttons.PassEventWinButtonView, nullptr)->Self());
    buttons.OnRemoveButton();
}

}  // namespace Code
