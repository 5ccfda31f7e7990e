/*
 * Works out what a won level pays and grants it through the currency processor.
 * CalculateAndGiveRewards comes first: it fills the public amounts, which the gold, title and
 * multiplier methods then read, so those speak of the last win it handled. Golden tiles are paid
 * one way or the other, as points of a running pass or as coins. Pickaxes for a lines level are
 * granted apart from this and leave the stored amounts alone.
 */
#include "states/level/win/level_end_reward_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/level_reward_config.h"
#include "content/data/golden_tile_skin.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "events/digging/digging_event.h"
#include "events/digging/digging_event_data.h"
#include "events/events_observer.h"
#include "events/leagues/leagues_event.h"
#include "events/pass/pass_event.h"
#include "events/pass/pass_event_data.h"
#include "events/tournament/tournament_event.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_utils_provider.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/rewards/coins_animation_controller.h"

namespace Code {
namespace {

constexpr const char* EventPointsPlace = "level_completion";

}  // namespace

REGISTER_SERVICE(LevelEndRewardController);

void LevelEndRewardController::CalculateAndGiveRewards(bool isAlreadyCompleted, LevelType levelType) {
    // Cleared ahead of the early return, so that a replay pays and shows nothing rather than the
    // amounts of the win before it.
    AddCoins = AddGolden = AddPickaxes = AddPassEventPoints = _goldenTiles = 0;
    if (isAlreadyCompleted) return;

    const int goldenTiles = CountGoldenTiles();
    AddGolden = goldenTiles * (_level.hasMultiplyGoldenTiles() ? _level.MultiplyGoldenTiles() : 1);
    // Noted while AddGolden still holds the tiles' worth, since a pass that takes them sets it to
    // zero below.
    _variables.GodlenCoinsClicked = CalculateGoldAmount();
    AddPickaxes = GetPickaxesReward();
    // Takes the plain count, so a level's golden multiplier raises the coins but not the points: 4
    // tiles with a multiplier of 2 make AddGolden 8, while the pass still counts 4.
    AddPassEventPoints = GetPassEventPointsReward(goldenTiles);
    _goldenTiles = goldenTiles;

    GivePickaxes(AddPickaxes);
    if (AddPassEventPoints > 0) {
        _currencies.Add(New<EventPoints>(EventDataType::PassEvent, AddPassEventPoints, EventPointsPlace));
        // Has to come before GiveCoins, which would otherwise pay the same tiles a second time as
        // coins.
        AddGolden = 0;
    }
    GiveCoins(levelType);
    if (!_levels.IsBeingRestarted(DataUtils::RunningLevel(_level))) AddRatingEventsPoints(GetTilesCount(levelType));
}

int LevelEndRewardController::CountGoldenTiles() const {
    const int inThisLevel = _level.LevelProgress()->InstantGold + _level.LevelProgress()->CollectedGold;
    if (!_level.hasStory()) return inThisLevel;

    // A story's record holds the gold of its earlier stages only.
    const Ref<StoryProgress> story = _playerData.Model().StoriesProgress.GetOr(_level.story().Id);
    // A story without a record adds nothing. With 3 tiles here and a record of 2 instant and 4
    // collected, the win counts 9.
    return inThisLevel + (story ? story->InstantGold + story->CollectedGold : 0);
}

void LevelEndRewardController::GiveCoins(LevelType levelType) {
    const Ref<ICurrency> reward = GetReward(levelType);
    AddCoins = reward->Amount();
    reward->SetPlace("win_level");
    _currencies.Add(reward);
    OnCoinsReward.Raise(AddCoins);

    if (AddGolden > 0) _currencies.Add(New<Coins>(CalculateGoldAmount(), "gold_tiles"));
    // One flight stands for both grants: a reward of 20 and 4 coins of gold fly as 24. When a pass
    // took the tiles, the gold's part is zero.
    _coinsAnimation.IncreaseAmountForNextAnimation(AddCoins + CalculateGoldAmount());
}

int LevelEndRewardController::CalculateGoldAmount() const {
    // The added one keeps a single tile from being halved to nothing: 1 pays 1, 2 pays 2, 5 pays 3
    // and 8 pays 5. Zero is let through as it is, or a win without gold would pay a coin.
    return AddGolden != 0 && _configs.GameConfig->UseLessCoinsForTile ? AddGolden / 2 + 1 : AddGolden;
}

std::string LevelEndRewardController::GoldenTileSpriteText() const {
    return TextSpriteIds::GetSpriteText(_level.GoldTileSkin()->TextSpriteID);
}

std::string LevelEndRewardController::GoldenTilesTitleTerm() const {
    // The row keeps the tiles' own name wherever they go, since its picture is the tile: to a pass, where each is a
    // step, to the tiles rush, or into the coins' row. Only where they pay other than one coin or one step a tile does
    // it say what its figure counts, not to tell more or fewer tiles than there were.
    if (AddPassEventPoints > 0)
        return AddPassEventPoints == _goldenTiles ? "win.golden_tiles" : "win.golden_tiles_steps";
    // With the halving on, 2 tiles pay 2 coins and keep the plain title, while 5 pay 3 and take
    // the one that speaks of coins.
    return CalculateGoldAmount() == _goldenTiles ? "win.golden_tiles" : "win.golden_tiles_coins";
}

Ref<ICurrency> LevelEndRewardController::GetReward(LevelType levelType) const {
    const LevelRewardConfig& config = *_configs.LevelRewardConfig;
    switch (levelType) {
        case LevelType::Secret: return config.SecretLevelReward;
        case LevelType::Calendar: return config.DailyLevelReward;
        case LevelType::Story: return config.StoryLevelReward;
        case LevelType::Collections: return config.CollectionsLevelReward;
        default: return DataUtils::GetLevelDifficulty(*_level.LevelData(), _configs).WinLevelReward;
    }
}

int LevelEndRewardController::GetRewardMultiplier(bool isPremium) const {
    const LevelRewardConfig& config = *_configs.LevelRewardConfig;
    // Collections and stories are asked about before premium, so isPremium makes no difference to
    // them.
    if (_level.LevelType() == LevelType::Collections) return config.CollectionsRewardMultiplier;
    if (_level.hasStory()) return config.StoryRewardMultiplier;
    return isPremium ? config.PremiumRewardMultiplier : config.DefaultRewardMultiplier;
}

MultipliedReward LevelEndRewardController::CalculateMultiplied(bool isPremium) {
    const int multiplier = GetRewardMultiplier(isPremium);
    const int summed = AddCoins + CalculateGoldAmount();
    // The plain amounts are granted already, so the offer adds one share fewer than the
    // multiplier: 24 coins at 3 add 48 and show 72 in all. A multiplier of 1 adds nothing.
    MultipliedCoinsReward = summed * (multiplier - 1);
    MultipliedPassEventReward = AddPassEventPoints * (multiplier - 1);
    return {multiplier, summed, summed * multiplier};
}

int LevelEndRewardController::GetPickaxesReward() const {
    return GetPickaxesReward(DataUtils::GetLevelDifficultyIndex(_level.LevelId(), *_configs.GameDifficultyConfig));
}

int LevelEndRewardController::GetPickaxesReward(int difficulty) const {
    for (const Ref<DiggingEvent>& event : _events.Running<DiggingEvent>()) {
        // A completed event is passed over, and one without an entry for this difficulty lets the
        // search go on to the next. The first match pays alone; amounts of several events are not
        // summed.
        if (_playerData.Model().CompletedEvents.Contains(event->RemoteID)) continue;
        for (const auto& reward : event->Data->DifficultiesRewardData) {
            if (reward.Difficulty == difficulty) return reward.PickaxesAmount;
        }
    }
    return 0;
}

void LevelEndRewardController::GivePickaxes(int amount) {
    if (amount > 0) _currencies.Add(New<EventPoints>(EventDataType::DiggingEvent, amount, EventPointsPlace));
}

int LevelEndRewardController::GiveLinesPickaxes(const LevelData& levelData) {
    const int difficulty = DataUtils::GetLinesLevelDifficultyIndex(levelData, *_configs.GameDifficultyConfig);
    const int amount = GetPickaxesReward(difficulty);
    GivePickaxes(amount);
    return amount;
}

int LevelEndRewardController::GetPassEventPointsReward(int goldenTilesCount) const {
    // A pass that has ended and only waits for its end popup earns nothing more; the tiles pay coins then.
    for (const Ref<PassEvent>& pass : _events.Running<PassEvent>()) {
        // The first pass that takes points gets the tiles: 6 at a modifier of 2 make 12. If this
        // comes to zero, the caller leaves the tiles to pay coins.
        if (pass->TakesPoints()) return goldenTilesCount * pass->Data->GoldTilePointsModifier;
    }
    return 0;
}

int LevelEndRewardController::GetTilesCount(LevelType levelType) const {
    // A story counts the tiles of its stages together, so stages of 100, 150 and 200 make 450;
    // other types count the running level alone.
    if (levelType != LevelType::Story) return _level.LevelData()->CellArrowDirections.Count();
    int tiles = 0;
    for (const Ref<LevelData>& stage : _level.StoryLevels()) tiles += stage->CellArrowDirections.Count();
    return tiles;
}

void LevelEndRewardController::AddRatingEventsPoints(int tileCount) {
    // Each running event is given the full count; it is not shared out among them.
    for (const auto& tournament : _events.Running<TournamentEvent>()) tournament->AddEventPointsByLevel(tileCount);
    for (const auto& league : _events.Running<LeaguesEvent>()) league->AddEventPointsByLevel(tileCount);
}

}  // namespace Code
