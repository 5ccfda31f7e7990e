/*
 * Runs the tournament window from entry to exit. Once the window is loaded, it builds a row for
 * each bot and one for the player, then either unlocks scrolling at once or first plays the move
 * from SeenPlace to Place. _isAnimActive spans that move and holds back gift clicks and the
 * automatic close. Update drives the view's pinning while the window is active, and closing stops
 * both sequences and returns the rows to the pool.
 */
#include "views/events/tournament/tournament_event_main_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/generated_names_config.h"
#include "events/tournament/tournament_event.h"
#include "events/tournament/tournament_utils.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/pools/object_pool.h"
#include "states/level/level_start_controller.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/event_info_view.h"
#include "views/events/tournament/tournament_item_views.h"

namespace Code {

REGISTER_SERVICE(TournamentEventMainState);

// ShowInfo opens this template by the same name, so the two strings must stay equal.
REGISTER_TEMPLATE_AS(EventInfoView, "TournamentEventInfoView", [](EventInfoView& view) {
    view.Build({}, {{"emoji/glowing-star", "tournament.step1"},
                    {"emoji/1st-place-medal", "tournament.step2"},
                    {"emoji/wrapped-gift", "tournament.step3"}});
});

Promise<> TournamentEventMainState::OnEnter() {
    // The rejection handler swallows a failed load, so the window still opens without the names
    // config.
    return _assets.LoadSingleConfig<GeneratedNamesConfig>().Then(nullptr, [] {});
}

Promise<> TournamentEventMainState::OnWindowLoaded() {
    _isAnimActive = false;
    TournamentEventMainView& view = MainView();
    view.SetTitle(_payload.Event->Data->TitleTerm);

    TournamentEventProgress& progress = *_payload.Progress;
    progress.NeedToShowPopUp = false;
    // The exchange marks the info as shown and hands back the old flag, so only the first visit
    // gets past the check at the end.
    const bool isFirstVisit = !std::exchange(progress.StartInfoShowed, true);
    _playerData.Save();

    const bool online = ConnectionCheckUtil::LastCheckHadInternet();
    view.SetScrollState(online);
    // Scrolling and both pins stay off until the rows are laid out and any move has finished;
    // offline they stay off.
    view.SetScrollRectState(false);
    view.IsAutoSnap = view.IsAutoPlayerSnap = false;
    if (online) {
        // Without the table the play button starts nothing: the window shows its connection notice instead.
        BuildTable();
        view.OnPlayClick.Connect(Visit(), [this] { OnPlayClick(); });
        // Zero means that no place has been seen yet: the current one is taken as seen, and
        // nothing slides.
        if (progress.SeenPlace == 0) progress.SeenPlace = progress.Place;
        if (progress.SeenPlace != progress.Place) {
            AnimatePositionChange();
        } else {
            view.SetScrollRectState(true);
            view.IsAutoSnap = view.IsAutoPlayerSnap = true;
        }
    }
    if (isFirstVisit) return ShowInfo();
    return Promise<>::Resolved();
}

void TournamentEventMainState::BuildTable() {
    TournamentEventProgress& progress = *_payload.Progress;
    // The order in which rows are added does not matter, because the view lays them out by
    // Position. Two rows with the same place would lie on top of each other.
    for (TournamentBotData& bot : progress.TournamentBotsData) {
        const Handle<TournamentItemView> row = _rows.Add(MainView().SpawnItemView());
        row->SetPosition(bot.Place);
        row->SetPoints(bot.EventPoints);
        row->ResetWin();
        row->SetBot(TournamentUtils::GetCombinedName(bot, _assets));
        SetGift(row, bot.Place);
    }
    const Handle<TournamentItemView> player = _rows.Add(MainView().SpawnItemView());
    player->SetPosition(progress.Place);
    player->SetPoints(progress.EventPoints);
    player->ResetWin();
    player->SetPlayer();
    SetGift(player, progress.Place);
    for (const auto& row : _rows) {
        // The event passes a base row handle, so the lambda captures the tournament row that
        // OnGiftClick needs.
        row->OnGiftClick.Connect(Visit(), "gift click", [this, row](Handle<LeaguesItemView>) { OnGiftClick(row); });
    }
    // The table opens at its top, where the places' gifts are, with the player pinned at its foot.
    MainView().SetViewsPositions(_rows, progress.Place - 1);
}

void TournamentEventMainState::SetGift(Handle<TournamentItemView> row, int place) {
    if (const GiftReward* gift = _payload.Event->GiftOf(place)) {
        row->SetRewards(*gift, _configs.GameConfig->GiftData.GetOr(gift->GiftSize).Icon);
    } else {
        row->SetNoRewards();
    }
}

void TournamentEventMainState::OnGiftClick(Handle<TournamentItemView> row) {
    if (_isAnimActive || MetaGameInputBlocker::IsInputBlocked()) return;
    // The gift is looked up by the place the row shows now, as the animation may have renumbered
    // it since it was built.
    const GiftReward* gift = _payload.Event->GiftOf(row->Position());
    if (!gift) return;
    MainView().SpawnGiftInfo(*row)->ShowRewards(gift->Rewards, _currency);
}

void TournamentEventMainState::OnPlayClick() {
    if (MetaGameInputBlocker::IsInputBlocked()) return;
    _payload.Event->SendPlayLevel();
    _levelStart.PlayFreeLevelFromTournamentEvent(_payload.Event);
}

Handle<TournamentItemView> TournamentEventMainState::TopRow() const {
    // The search goes by the shown position, so the answer changes while the animation renumbers
    // rows.
    return _rows.FindOr([](const Handle<TournamentItemView>& row) { return row->Position() == 1; });
}

// The rows first show the standings that the player last saw, and then the player slides to the new place.
void TournamentEventMainState::AnimatePositionChange() {
    TournamentEventProgress& progress = *_payload.Progress;
    TournamentEventMainView& view = MainView();
    _isAnimActive = true;
    const int seen = progress.SeenPlace, place = progress.Place;
    const int diff = seen - place;
    progress.SeenPlace = place;
    const float h = view.RowHeight();
    // The table is already built for the new place, and this handle is the top row when the player
    // now leads.
    const Handle<TournamentItemView> player = view.PlayerView();

    List<Handle<TournamentItemView>> shifted;
    for (const auto& row : _rows) {
        if (row == player) continue;
        const int at = row->Position();
        // Only rows between the two places shift. A climb from 5 to 2 gives diff 3 and picks
        // places 3, 4 and 5, which move up one row and show 2, 3 and 4. A fall from 2 to 5 gives
        // -3 and picks 2, 3 and 4, which move down and show 3, 4 and 5.
        const bool moves = diff > 0 ? at > place && at <= seen : at >= seen && at < place;
        if (!moves) continue;
        Node& node = row->Self();
        node.SetAnchoredY(node.AnchoredPosition().y + (diff > 0 ? h : -h));
        row->SetPosition(diff > 0 ? at - 1 : at + 1);
        SetGift(row, row->Position());
        shifted.Add(row);
    }
    // The final resting height must be read before the row is moved back to its old place; the
    // tween ends on it.
    const float y = player->Self().AnchoredPosition().y;
    player->SetPosition(seen);
    player->Self().SetAnchoredY(y - h * static_cast<float>(diff));
    SetGift(player, seen);
    // The first place pins only while it stays one row: a player who leads, or led, slides to or from it, and the row
    // that shows place 1 meanwhile moves to another.
    view.UpdateAnchorViews(player, seen == 1 || place == 1 ? nullptr : TopRow());
    view.ScrollTo(player);
    // Only the first place may pin for now: the player's row has to stay in the content while it
    // slides.
    view.IsAutoSnap = true;

    // A move of 3 places takes 1.5 seconds, and from 13 places on the time stays at 4.
    const float duration = std::min(std::abs(diff) * 0.25f + 0.75f, 4.0f);
    _playerSequence =
        Tweens::AnchorMoveY(player->Self(), y, duration)
            .SetEase(Ease::InOutQuart)
            .OnUpdate(Visit(), [this, player] { MainView().ScrollTo(player); })
            .OnComplete(Visit(), [this, shifted, player, place, diff, h] {
                // The other rows start only after the player has arrived, then move together for
                // one second to undo the earlier offset and numbering.
                _listSequence = Tweens::Sequence(Visit());
                for (const auto& row : shifted) {
                    Node& node = row->Self();
                    const float to = node.AnchoredPosition().y + (diff > 0 ? -h : h);
                    _listSequence.Join(Tweens::AnchorMoveY(node, to, 1));
                    row->SetPosition(row->Position() + (diff > 0 ? 1 : -1));
                    SetGift(row, row->Position());
                }
                player->SetPosition(place);
                SetGift(player, place);
                _listSequence.AppendInterval(shifted.IsEmpty() ? 0 : 0.01f).OnComplete(Visit(), [this, player] {
                    // The anchors are taken from where the rows stand, so this waits for the
                    // slides to end and comes before the player may pin.
                    MainView().UpdateAnchorViews(player, TopRow());
                    MainView().IsAutoPlayerSnap = true;
                    MainView().SetScrollRectState(true);
                    _isAnimActive = false;
                });
            });
}

void TournamentEventMainState::Update() {
    if (!_window || !_window->IsActiveAndEnabled()) return;
    MainView().Tick();
    // An event due for cleanup closes the window only after a running move has ended.
    if (!_isAnimActive && _payload.Event->NeedToCleanup) CloseWindow();
}

Promise<> TournamentEventMainState::ShowInfo() {
    const std::string title = _payload.Event->Data->TitleTerm;
    return _session.ShowInfo("TournamentEventInfoView", [title](EventInfoView& info) { info.SetTitle(title); });
}

void TournamentEventMainState::CloseWindow() {
    // The flag is otherwise cleared at the end of the list sequence, which closing may cut short.
    _isAnimActive = false;
    EventMainState::CloseWindow();
}

void TournamentEventMainState::OnWindowClosing() {
    // Both sequences work on the rows, so they stop before the rows are recycled.
    _playerSequence.Kill();
    _listSequence.Kill();
    MainView().OnPlayClick.Clear();
    for (const auto& row : _rows) {
        if (!row) continue;
        // A pooled row can be spawned again, so it must not carry this visit's handler with it.
        row->OnGiftClick.Clear();
        ObjectPool::Recycle(row->Self());
    }
    _rows.Clear();
}

void TournamentEventMainState::Exit() {
    _playerSequence.Kill();
    _listSequence.Kill();
    EventMainState::Exit();
}

int TournamentEventMainState::PlayCost() const {
    return _levelStart.EnergyToPlayFreeLevelFromEvent();
}

}  // namespace Code
