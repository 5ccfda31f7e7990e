/*
 * Runs the main screen of the tiles rush from Enter to Exit. Enter renews _visit, to which the
 * waits and listeners are tied, then Open loads the templates and SetupView fills the rows from
 * the config and the player's progress. The view is spawned once and kept between visits, while
 * the rows are spawned for each visit and recycled after the fade-out.
 */
#include "views/events/tiles_rush/tiles_rush_main_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/tile_rush_config.h"
#include "engine/ui/scroll_rect.h"
#include "events/tiles_rush/tiles_rush_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "ui/kit/kit.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"
#include "views/events/event_info_view.h"
#include "views/events/tiles_rush/tile_rush_reward_item_view.h"
#include "views/events/tiles_rush/tiles_rush_main_view.h"

namespace Code {

REGISTER_SERVICE(TilesRushMainState);

REGISTER_TEMPLATE_AS(EventInfoView, TilesRushMainState::InfoTemplate, [](EventInfoView& view) {
    view.Build("tiles_rush.title", {{"ui/golden_tile_won", "tiles_rush.step1"},
                                    {"emoji/wrapped-gift", "tiles_rush.step2"},
                                    {"emoji/stopwatch", "tiles_rush.step3"}});
});

void TilesRushMainState::Enter() {
    ++_entries;
    _visit.Renew();
    Open();
}

Promise<> TilesRushMainState::Open() {
    // Loaded before the screen opens, because ShowRules spawns from this template without waiting.
    co_await _assets.LoadTemplateWithName<EventInfoView>(InfoTemplate).While(_visit);
    _tilesRush.OnReset.Connect(_visit, [this] { Close(); });
    _time.OnCountdowns.Connect(_visit, [this] { OnEverySecond(); });
    if (!_view) {
        const auto original = co_await _assets.LoadTemplate<TilesRushMainView>().While(_visit);
        // Asked again, since another Open may have spawned the view during the wait.
        if (!_view) {
            _view = ObjectPool::CreatePoolAndSpawn(original, _scene.TryGetObject<SpawnWindowsContainer>()->Transform());
        }
    }
    SetupView();
}

void TilesRushMainState::SetupView() {
    const List<TileRushReward>& rewards = _configs.TileRushConfig->Rewards;
    const PlayerModel& model = _playerData.Model();
    _view->OnClose.Connect(_visit, "close", [this] { Close(); });
    _view->OnInfo.Connect(_visit, "info", [this] { ShowRules(); });
    _backKey.OnBack.Connect(_visit, "back", [this] { OnBackKey(); });
    OnEverySecond();

    if (const TileRushReward* current = _tilesRush.CurrentReward()) {
        _tilesRush.ShowRewardIcon(*current, _view->RewardView);
        _view->Setup(model.TileRushProgress, current->Tiles);
    }

    int completed = 0;
    for (int i = 0; i < rewards.Count(); ++i) {
        const Handle<TilesRushMainItem> item = _items.Add(_view->SpawnItem());
        // With TileRushIndex 2, rows 0 and 1 are completed and row 2 is current; an index equal to
        // the row count leaves no current row.
        const bool isCompleted = i < model.TileRushIndex;
        item->Setup(isCompleted, i == rewards.Count() - 1, i == model.TileRushIndex, i);
        const bool isCurrent = i == model.TileRushIndex;
        item->ShowNeed(rewards[i].Tiles, isCurrent ? std::optional(model.TileRushProgress) : std::nullopt);
        if (isCompleted) {
            ++completed;
        } else {
            _tilesRush.ShowRewardIcon(rewards[i], item->RewardView);
        }
    }
    _view->Rebuild();
    // ScrollTo reads the rows' positions and heights, so it comes after they are all spawned and
    // the view is rebuilt. It gets -1 when nothing is completed, which puts the list at its start.
    ScrollTo(completed - 1);
    _view->Enable();
    _view->Show();
}

/// The last completed step is at the top, so that the next ones follow it.
void TilesRushMainState::ScrollTo(int lastCompleted) {
    const Handle<ScrollRect> list = _view->ListRect;
    if (lastCompleted < 0 || lastCompleted >= _items.Count()) {
        list->Content->SetAnchoredPosition({0, 0});
        return;
    }
    const Node& item = _items[lastCompleted]->Self();
    // Turns the row's middle into the distance of its top edge from the content's top: at y -300
    // and height 120 that is 240.
    const float top = -item.AnchoredPosition().y - item.Height() / 2;
    // Never below 0, so the clamp keeps valid bounds when the content is shorter than the list.
    const float maxScroll = std::max(list->Content->Height() - list->Self().Height(), 0.0f);
    list->Content->SetAnchoredPosition({0, std::clamp(top, 0.0f, maxScroll)});
}

void TilesRushMainState::OnEverySecond() {
    // The countdown is connected before the view is spawned, so a tick may find none.
    if (_view) _view->UpdateTime(_tilesRush.GetRemainingTime());
}

void TilesRushMainState::OnBackKey() {
    // The key goes to the topmost layer: an exit popup keeps it from this screen, then open rules
    // take it, and only then does the screen close.
    if (ExitViewMediator::IsPopupActive()) return;
    if (_rulesView) return _rulesView->OnBackKey();
    Close();
}

Promise<> TilesRushMainState::ShowRules() {
    if (_rulesView) co_return;
    const Handle<EventInfoView> rules = ObjectPool::CreatePoolAndSpawn(
        Template<EventInfoView>(InfoTemplate), _scene.TryGetObject<SpawnWindowsContainer>()->Transform());
    _rulesView = rules;
    co_await rules->Animate();
    // When Exit recycles the rules during the wait it leaves _rulesView null, and the comparison
    // then skips a second recycle.
    if (_rulesView == rules) ObjectPool::Recycle(std::exchange(_rulesView, nullptr));
}

void TilesRushMainState::Exit() {
    _visit.End();
    if (_rulesView) ObjectPool::Recycle(std::exchange(_rulesView, nullptr));
    const Handle<TilesRushMainView> view = _view;
    if (!view) return;
    // The rows move out of _items at once, so a new visit fills an empty list while these wait for
    // the fade to end.
    const List<Handle<TilesRushMainItem>> items = std::exchange(_items, {});
    view->Hide().Then(view, [this, view, items, entry = _entries] {
        for (const Handle<TilesRushMainItem>& item : items) {
            if (!item) continue;
            item->Reset();
            ObjectPool::Recycle(item);
        }
        // Opened again while it was fading out.
        if (entry == _entries) view->Disable();
    });
}

}  // namespace Code
