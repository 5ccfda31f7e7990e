/*
 * Prepares the level and board contexts for one level, then the backdrop, bars and camera around
 * it. StartLevel runs the steps in a fixed order, because later ones read what earlier ones put
 * into _level, _cells and _variables. The centre of it is the LevelProgress that ContinueOrBegin
 * finds or creates: lives, arrows, gold, restored cells and mechanics all draw on it.
 * InvokeLevelStart is a separate call that marks the level as started and tells the listeners.
 */
#include "states/level/level_initializer.h"

#include "content/configs/booster_type.h"
#include "content/configs/calendar_levels_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/configs/timer_mode_config.h"
#include "content/data/level_collection.h"
#include "content/data/story.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/level_state.h"
#include "engine/core/time.h"
#include "events/book/book_event.h"
#include "events/common/common_event.h"
#include "events/events_observer.h"
#include "events/keys/common_keys_event.h"
#include "events/travel/travel_event.h"
#include "foundation/injection/container.h"
#include "foundation/utils/random_extensions.h"
#include "levels/board_builder.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "meta/skins/skins_controller.h"
#include "playerdata/hearts/heart_restorer.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/board_under_overlay.h"
#include "sdks/analytics/level_events.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/level_tap_chain_controller.h"

namespace Code {

REGISTER_SERVICE(LevelInitializer);

namespace {

// How long a level waits for the running events' assets before it opens without the ones still on their way.
constexpr int MostFramesForEvents = 120;

}  // namespace

// The contexts are filled without a pause. The first wait comes only after the backdrop is
// spawned, so whatever runs during the waits finds the board's data already in place.
Promise<> LevelInitializer::StartLevel(Ref<LevelStartData> payload, Ref<LevelData> levelData) {
    const LevelData& data = *levelData;
    BoardBuilder::Validate(data);
    LevelStarted = false;
    _storyAnimation = payload->StoryNextStage;
    // Must come before the steps below, which fill these variables again with the progress, the
    // board's bounds and the combo bar.
    _variables.Clear();
    // A lesson's glide on the last board would go on moving the camera over this one.
    Container::Current()->Resolve<IBoardUnderOverlay>()->StopGlide();

    DescribeLevel(*payload, data);
    const Variant variant = ApplyLevelType(*payload);
    // Big arrows need a variant that allows them and a level that has links. The progress
    // remembers what a new attempt was given, and a continued one needs both to agree: if the
    // attempt began with small arrows, it keeps them even where big ones are allowed now.
    const bool canUseBigArrows = variant.BigArrowsAllowed && !data.Links.IsEmpty();
    const bool isContinued = ContinueOrBegin(*payload, data, canUseBigArrows);
    const bool useBigArrows = canUseBigArrows && _level.LevelProgress()->BigArrows;
    SetLives(*payload, data);
    SetBoardFacts(*payload, levelData);
    SetStartType(*payload, isContinued);

    BoardBuilder::CreateArrows(data, useBigArrows, _level, _cells);
    // Gold is drawn once per attempt, and a continued one keeps the cells in its progress. The
    // draw needs the cells on the board and writes only to the progress, so it stands after
    // CreateArrows and before RestoreCells, which is handed that progress.
    if (!isContinued) PlaceGold(*payload, data);
    BoardBuilder::RestoreCells(*_level.LevelProgress(), _cells);
    SetUpMechanics(*payload, data, variant.ForcedSecret);

    SpawnBackdrop(data);
    // A level opened at launch may come before the running offers' assets: their badges go above the board with the
    // bars, so that the camera frames it once, where a resumed level was left, and does not slide it down later.
    for (int frame = 0; frame < MostFramesForEvents && _events.AdvanceLoading(); ++frame) co_await NextFrame();
    SetUpBars();
    SetUpCamera(data);
    KeepTipsOffTheBoard();
    _level.ReplaceSelectedSkin(co_await _skins.GetSelectedSkin(useBigArrows));
    _variables.ShowsComboBar = !Container::Current()->Resolve<LevelTapChainController>()->IsOffForLevel();
    LevelEvents::SetLevelInitialized(true);
}

void LevelInitializer::InvokeLevelStart() {
    // Set before the event, so that its listeners already see the level as started.
    LevelStarted = true;
    OnLevelEntered.Raise();
}

void LevelInitializer::DescribeLevel(const LevelStartData& payload, const LevelData& data) {
    _level.ReplaceLevelId(payload.LevelId);
    _level.isEnteredFromMyWorks(payload.EnteredFromMyWorks);
    _level.ReplaceLevelType(payload.Type);
    _level.ReplaceLevelTags(data.Tags);
    _level.ReplaceGameplayType(payload.GameplayType);
    _level.isNewGroupLevel(_levels.IsLevelNew(payload.LevelId));
    if (payload.CustomTapChains) _level.ReplaceCustomLevelTapChains(payload.CustomTapChains);
    // The events are optional, and their presence is read later: without a book event,
    // SetUpMechanics turns on neither baskets nor blocked areas, whatever the level data says.
    if (payload.BookEvent) _level.ReplaceBookEvent(payload.BookEvent);
    if (payload.CommonEvent) _level.ReplaceCommonEvent(payload.CommonEvent);
    if (payload.CommonKeysEvent) _level.ReplaceCommonKeysEvent(payload.CommonKeysEvent);
    if (payload.TravelEvent) _level.ReplaceTravelEvent(payload.TravelEvent);
    if (payload.TournamentEvent) _level.ReplaceTournamentEvent(payload.TournamentEvent);
}

// Stores what belongs to the level's type and returns what the type asks of the arrows. Story,
// common, keys and book levels must come with their object in the payload, as it is read without a
// check. A calendar month or a collection may be missing.
LevelInitializer::Variant LevelInitializer::ApplyLevelType(const LevelStartData& payload) {
    switch (payload.Type) {
        case LevelType::Secret: return {.ForcedSecret = true};
        case LevelType::TravelEvent: return {.ForcedSecret = payload.UseSecretArrows};
        case LevelType::Calendar:
            if (payload.CalendarMonth) _level.ReplaceCurrentCalendarMonth(payload.CalendarMonth);
            _level.isIsTodayCalendar(payload.IsTodayCalendar);
            _level.ReplaceLevelCalendarDateTime(payload.CalendarDateTime);
            return {.BigArrowsAllowed = _configs.CalendarConfig->UseBigArrows};
        case LevelType::Story:
            _level.ReplaceStory(payload.Story->id, payload.StoryIndex);
            _level.ReplaceCurrentStory(payload.Story);
            return {};
        case LevelType::Collections:
            if (!payload.Collection) return {};
            _level.ReplaceCurrentCollectionId(payload.Collection->id);
            _level.ReplaceCurrentCollection(payload.Collection);
            return {};
        case LevelType::CommonEvent: return {.BigArrowsAllowed = payload.CommonEvent->Data->UseBigArrows};
        case LevelType::CommonKeysEvent: return {.BigArrowsAllowed = payload.CommonKeysEvent->Data->UseBigArrows};
        case LevelType::BookEvent: return ApplyBookMechanic(*payload.BookEvent->Data);
        default: return {};
    }
}

LevelInitializer::Variant LevelInitializer::ApplyBookMechanic(const BookEventData& book) {
    switch (book.EventMechanic) {
        case EventMechanic::Secret:
        // Both kinds of secret are the same at this point. SetUpMechanics tells them apart by the
        // payload's HardSecretData.
        case EventMechanic::HardSecret: return {.ForcedSecret = true};
        case EventMechanic::BigArrows: return {.BigArrowsAllowed = true};
        case EventMechanic::ValentinesDoubleArrows:
            _level.ReplaceEventArrowsData({true, book.ArrowSprite, book.ArrowDecorationSpriteVertical,
                                           book.ArrowDecorationSpriteHorizontal, book.TrailParticle});
            return {.BigArrowsAllowed = true};
        default: return {};
    }
}

// Returns true if a stored attempt goes on. The key is filled from the level context, so
// DescribeLevel and ApplyLevelType have to run first.
bool LevelInitializer::ContinueOrBegin(LevelStartData& payload, const LevelData& data, bool bigArrows) {
    LevelProgressPayload key;
    DataUtils::FillLevelPayloadFromLevelContext(key, _level);
    Ref<LevelProgress> progress = _levels.GetLevelProgress(key);
    const bool wasCompleted = _levels.IsLevelCompleted(key);
    // Written back into the payload, and worked out before a new progress is stored below, which
    // would otherwise count as an earlier start.
    payload.IsFirstStart = !progress && !wasCompleted;

    // An attempt stored with 2 hearts goes on. One stored with 0 was lost: it is removed and
    // replaced, and counts as a new start in the player's data and in analytics.
    const bool isContinued = progress && progress->HeartsRemaining >= 1;
    if (!isContinued) {
        if (progress) _levels.RemoveLevelProgress(key, true);
        progress = NewProgress(payload, data, bigArrows);
        ++_playerData.Model().LevelStartCount;
        _levels.SetLevelProgress(key, progress);
        LevelEvents::SendLevelStarted(_levels.GetLevelNumber(key), data.id, data.id, wasCompleted, payload.Type,
                                      payload.StoryNextStage, _heartRestorer.GetLevelHearts(data).IsInfinite);
    }
    _variables.LevelProgress = progress;
    _level.ReplaceLevelProgress(progress);
    return isContinued;
}

Ref<LevelProgress> LevelInitializer::NewProgress(const LevelStartData& payload, const LevelData& data,
                                                 bool bigArrows) const {
    const auto progress = New<LevelProgress>();
    progress->BigArrows = bigArrows;
    progress->MovesRemaining = data.Moves;
    progress->HeartsRemaining = _heartRestorer.GetLevelHearts(data).Total;
    progress->TotalCells = data.CellIndices.Count();
    if (payload.GameplayType == LevelGameplayType::TimerMode) {
        // The band comes from the config's own numbers, which a patch may carry past the end of its ranges.
        const List<DifficultyRangeData>& ranges = _configs.GameDifficultyConfig->DifficultyParams;
        // The clamp keeps the index within the list: with 4 ranges, a difficulty of 6 takes the
        // range at index 3.
        const float modifier = ranges.GetOr(Clamp(DifficultyOf(data), 0, ranges.Count() - 1)).TimerModeModifier;
        // The time grows with the number of tiles. At 0.5 seconds per tile, 200 tiles and
        // modifiers of 1.2 and 1, both fields start at 120 seconds.
        progress->LevelTime = progress->TimeRemaining =
            _configs.TimerModeConfig->SecondsPerTile * progress->TotalCells * modifier * payload.TimerModeLevelModifier;
    }
    return progress;
}

void LevelInitializer::SetLives(const LevelStartData& payload, const LevelData& data) {
    const auto hearts = _heartRestorer.GetLevelHearts(data);
    // A level played on event energy takes its lives from the journey and passes over the hearts
    // in the progress. Other levels use the progress, which holds the full total for a new attempt
    // and what was left for a continued one.
    if (EcsExtensions::IsEventEnergy(_level)) {
        const TravelEvent& travel = *_level.TravelEvent();
        const auto [energy, maxEnergy] = travel.GetEnergy();
        // Endless energy lets a level start with none left; it holds the one life it needs to go on once the endless
        // energy ends, so that only a wrong move loses it. Spending that life takes no energy from the journey.
        _level.ReplaceHeartsRemaining(travel.HasInfiniteEnergy() ? std::max(energy, 1) : energy);
        _level.ReplaceHeartsMax(maxEnergy);
        _level.isInfiniteHearts(travel.HasInfiniteEnergy());
    } else {
        _level.ReplaceHeartsRemaining(_level.LevelProgress()->HeartsRemaining);
        _level.ReplaceHeartsMax(hearts.Total);
        _level.isInfiniteHearts(hearts.IsInfinite);
    }
    _level.isShieldDefenceActive(_boosters.IsBoosterUnlockedAndHasAmount(BoosterType::LifeDefense));
    // NewProgress sets a time only in this mode. A continued level resumes with the time it had
    // left.
    if (payload.GameplayType == LevelGameplayType::TimerMode)
        _level.ReplaceLevelTimer(_level.LevelProgress()->TimeRemaining);
}

void LevelInitializer::SetBoardFacts(const LevelStartData& payload, const Ref<LevelData>& data) {
    const Vector2Int size{data->Width, data->Height};
    _variables.PlayAreaMin = {0, 0};
    _variables.PlayAreaMax = size;
    // The tiles of a picture may fill only a part of its grid, and of each of its rows and columns.
    _variables.PictureMin = size;
    // The bounds start inside out, the minimum at the far corner and the maximum at zero, so that
    // the first tile replaces both. Maximums lie one past the last tile.
    _variables.PictureMax = {0, 0};
    // Each entry holds a row's first tile and the one past its last. In a grid 5 wide, a row with
    // tiles at 1 and 3 goes from {5, 0} to {1, 2} and then {1, 4}. A row without tiles stays at
    // {5, 0}, its start beyond its end.
    _variables.RowTiles = List<Vector2Int>::Filled(size.y, Vector2Int{size.x, 0});
    _variables.ColumnTiles = List<Vector2Int>::Filled(size.x, Vector2Int{size.y, 0});
    for (const short index : data->CellIndices) {
        // Indices run row by row: with a width of 5, index 13 is column 3 of row 2.
        const Vector2Int cell{index % data->Width, index / data->Width};
        // An index past the last row is skipped, as RowTiles has no entry for it.
        if (cell.y >= size.y) continue;
        _variables.PictureMin = glm::min(_variables.PictureMin, cell);
        _variables.PictureMax = glm::max(_variables.PictureMax, cell + 1);
        Vector2Int& row = _variables.RowTiles[cell.y];
        row = {std::min(row.x, cell.x), std::max(row.y, cell.x + 1)};
        Vector2Int& column = _variables.ColumnTiles[cell.x];
        column = {std::min(column.x, cell.y), std::max(column.y, cell.y + 1)};
    }
    // Without tiles the bounds would stay inside out, so the whole grid stands in for the picture.
    if (data->CellIndices.IsEmpty()) _variables.PictureMin = {0, 0}, _variables.PictureMax = size;
    // Taken from the arrows themselves once they stand on the board.
    _variables.RowTilesLeft.Clear();
    _variables.ColumnTilesLeft.Clear();
    _level.ReplaceLevelData(data);
    _level.ReplaceLevelSize(size);
    _level.ReplaceLevelPadding(data->AlphaOffsets);
    // The centre is the middle of the cell indices: a board of 6 by 4 has columns 0 to 5 and rows
    // 0 to 3, which gives (2.5, 1.5). Its padded size is 11 by 9.
    _level.ReplacePaddedData(Vector2(size) * 0.5f - 0.5f, size + 5);
    _level.isCountsAsNewLevel(payload.CountsAsNewLevel);
    _level.isPremium(payload.Premium);
    if (payload.LongArrowSkin) _level.ReplaceLevelLongArrowsSkin(payload.LongArrowSkin);
}

void LevelInitializer::PlaceGold(const LevelStartData& payload, const LevelData& data) {
    const PremiumLevelsConfig& config = *_configs.PremiumLevelsConfig;
    const bool allGold = payload.Premium && config.FillPremiumLevelWithGoldenArrows;
    // A premium level turns wholly to gold only if the config says so. Otherwise it needs
    // IsSpawnGold like any other level and gets the share for its difficulty.
    if (!allGold && !payload.IsSpawnGold) return;

    auto cells = _cells.GetGroup(LevelImageMatcher::GridPosition).GetEntities();
    // Taking the first cells of a shuffled list gives a random choice in which no cell comes up
    // twice.
    RandomExtensions::Shuffle(cells);
    const int share =
        config.GoldCellData.FindOr([&](const GoldCellData& gold) { return gold.Difficulty == DifficultyOf(data); })
            .Value;
    // The share is a number of cells, not a percentage, and is capped by the board: a share of 30
    // on 20 cells gilds 20.
    const int count = allGold ? cells.Count() : std::min(cells.Count(), share);
    for (int i = 0; i < count; ++i) _level.LevelProgress()->GoldCells.Add(cells[i]->GridPosition());
}

void LevelInitializer::SetStartType(const LevelStartData& payload, bool isContinued) {
    // A restart after a loss is reported as such even if progress was found.
    _level.ReplaceLevelStartType(payload.IsRestartAfterLose ? "restart" : isContinued ? "continue" : "new");
    _level.ReplaceLevelStartSource(payload.StartSource);
    NullableText& firstSource = _level.LevelProgress()->StartSourceInitial;
    // The first source stays with the attempt through later continues, while LevelStartSource
    // follows the latest entry. A restart after a loss sets it afresh.
    if (payload.IsRestartAfterLose || firstSource.empty()) firstSource = payload.StartSource;
}

void LevelInitializer::SetUpMechanics(const LevelStartData& payload, const LevelData& data, bool forcedSecret) {
    LevelProgress& progress = *_level.LevelProgress();
    // Baskets need the level's flag, a book event and both index lists filled. With eggs but no
    // baskets, or the reverse, the mechanic stays off.
    _level.isEasterEggs(data.UseEasterBaskets && _level.hasBookEvent() && !data.EasterEggsIndices.IsEmpty() &&
                        !data.EasterBasketIndices.IsEmpty());
    if (_level.isEasterEggs()) {
        BoardBuilder::CreateEasterBaskets(data, _baskets);
        BoardBuilder::RestoreBaskets(progress, _baskets);
    }

    _level.isBlockedAreas(data.UseBlockedAreas && _level.hasBookEvent() && !data.BlockedAreaIndices.IsEmpty());
    if (_level.isBlockedAreas()) BoardBuilder::RestoreBlockedAreas(data, progress, _cells);

    _level.isSecretArrows(forcedSecret || (payload.Premium && _configs.PremiumLevelsConfig->SecretLevelsEnabled));
    // Whatever is added below this line runs only for levels with secret arrows. Mechanics that do
    // not depend on them belong above it.
    if (!_level.isSecretArrows()) return;
    // Hard secrets bring their own sprites and are restored from the progress at once. Ordinary
    // ones are left to a request placed in the board's context.
    if (payload.HardSecretData.Valid) {
        _level.ReplaceHardSecretArrows(payload.HardSecretData.Sprites, payload.HardSecretData.ParticleView);
        BoardBuilder::RestoreHardSecrets(payload.HardSecretData, progress, _cells);
    } else {
        _cells.ReplaceCheckSecretArrowsRequest(true, false);
    }
}

// Difficulty follows from the number of tiles alone. NewProgress uses the result as an index into
// the ranges and PlaceGold matches it against the gold table, so both depend on the same scale.
int LevelInitializer::DifficultyOf(const LevelData& data) const {
    return DataUtils::GetLevelDifficultyIndex(data.CellIndices.Count(), *_configs.GameDifficultyConfig);
}

}  // namespace Code
