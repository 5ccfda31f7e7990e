#pragma once

#include "content/configs/bomb_booster_config_data.h"
#include "content/configs/game_lost_offer_type.h"
#include "content/configs/gift.h"
#include "content/configs/level_swaps.h"
#include "content/configs/tap_chain_data.h"
#include "content/configs/view_kinds.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"
#include "scripted/condition.h"

namespace Code {

class WinNextLevelSelectPanel;

/// The general tuning of the game: level orders, combos, and the switches of the gallery and the win screen.
struct GameConfig {
    Dictionary<TapChainType, Ref<TapChainData>> TapChainsDict;
    bool StretchDots = false;
    bool UseZoomPointBetweenFingers = false;
    bool IsLineTapEnabled = false;
    float LineTapHighlightDelay = 0;
    float LineTapMoveDelay = 0;
    /// Seconds after losing a heart during which no other is lost.
    float LifeConsumeDelay = 0;
    std::string DefaultGoldenTileSkinID;
    bool UseLessCoinsForTile = false;

    std::string NoLevelsToPlayForEventTerm;
    bool GalleryPlayButtonEnabled = false;
    int GalleryPlayButtonLevelsCompleted = 0;
    std::string PlayButtonPlayTerm;
    std::string PlayButtonContinueTerm;
    std::string EventCardsShowTerm;
    Code::GalleryIconsType GalleryIconsType{};
    List<CardViewType> CardsOrder;
    bool IsCardMoveEnabled = false;
    float CardMoveDelay = 0;
    float FirstCardDelay = 0;
    float CardMoveDuration = 0;
    int CardMoveMinViews = 0;

    Template<WinNextLevelSelectPanel> WinScreenSelectPanelTemplate;
    bool MainLevelsNextButton = false;
    /// The next level is the one after the level just played, rather than the first incomplete one.
    bool NextLevelFromCurrent = false;
    List<std::string> NextBlackList;

    int BannersCooldown = 0;  ///< minutes between offers on the lose screen
    List<GameLostOfferType> GameLostOfferOrder;
    int MaxPopupsInQueue = 1;
    bool RemoteRewardsWindowEnabled = true;
    int RemoteRewardsPopupPriority = 10;
    /// A kind of popup that is not listed never shows.
    List<PopupViewType> PopupsOrder;
    Dictionary<GiftSize, GiftSpriteData> GiftData;

    List<std::string> TutorialLevels;
    List<std::string> ChainDisabledLevels;
    List<std::string> DontMoveCameraOnStartLevels;
    List<std::string> InfiniteHeartLevels;
    List<std::string> EasterBookTutorials;
    List<std::string> HalloweenBookTutorials;

    bool IsAlternativeLevels = false;
    List<std::string> Levels;
    List<std::string> AlternativeLevels;
    List<Code::LevelSwapDataMultiple> LevelSwapDataMultiple;
    List<std::string> NewLevels;
    List<std::string> AlternativeNewLevels;
    List<Code::LevelSwapDataMultiple> NewLevelsSwapDataMultiple;

    // New levels revealed a day: the larger share applies from when fewer than `Increase` are left to play until
    // there are `Reduce` again.
    int NewLevelGroupSize = 0;
    int AdaptiveNewLevelsAmount = 0;
    int AdaptiveNewLevelNumIncrease = 0;
    int AdaptiveNewLevelNumReduce = 0;

    // Accepted from files and patches, but not read by the game.
    List<std::string> RequiredLevelsInBuild;
    bool ColoredCells = false;
    bool LikeButtonEnabled = false;
    int LikeButtonLevelsCondition = 0;
    bool WinScreenSelectPanel = false;
    float WinScreenSelectPanelShowDelay = 0;
    int WinScreenSelectPanelLevelsCondition = 0;
    Ref<ICurrency> AddMovesPrice;
    Ref<IConditionData> TutorialLvlsCompletedCondition;
    List<Vector2Int> CellExplodePattern;
    Vector2Int StartPositionInMap{};
    List<List<BombCellPattern>> BombPatternMap;
    List<List<BombCellState>> BombPatternMapReversed;
    Sprite InfiniteHeartsSprite;

    RECORD(TapChainsDict, StretchDots, UseZoomPointBetweenFingers, IsLineTapEnabled, LineTapHighlightDelay,
           LineTapMoveDelay, LifeConsumeDelay, DefaultGoldenTileSkinID, UseLessCoinsForTile, NoLevelsToPlayForEventTerm,
           GalleryPlayButtonEnabled, GalleryPlayButtonLevelsCompleted, PlayButtonPlayTerm, PlayButtonContinueTerm,
           EventCardsShowTerm, GalleryIconsType, CardsOrder, IsCardMoveEnabled, CardMoveDelay, FirstCardDelay,
           CardMoveDuration, CardMoveMinViews, WinScreenSelectPanelTemplate, MainLevelsNextButton, NextLevelFromCurrent,
           NextBlackList, BannersCooldown, GameLostOfferOrder, MaxPopupsInQueue, RemoteRewardsWindowEnabled,
           RemoteRewardsPopupPriority, PopupsOrder, GiftData, TutorialLevels, ChainDisabledLevels,
           DontMoveCameraOnStartLevels, InfiniteHeartLevels, EasterBookTutorials, HalloweenBookTutorials,
           IsAlternativeLevels, Levels, AlternativeLevels, LevelSwapDataMultiple, NewLevels, AlternativeNewLevels,
           NewLevelsSwapDataMultiple, NewLevelGroupSize, AdaptiveNewLevelsAmount, AdaptiveNewLevelNumIncrease,
           AdaptiveNewLevelNumReduce, RequiredLevelsInBuild, ColoredCells, LikeButtonEnabled, LikeButtonLevelsCondition,
           WinScreenSelectPanel, WinScreenSelectPanelShowDelay, WinScreenSelectPanelLevelsCondition, AddMovesPrice,
           TutorialLvlsCompletedCondition, CellExplodePattern, StartPositionInMap, BombPatternMap,
           BombPatternMapReversed, InfiniteHeartsSprite);

    const List<std::string>& LevelsForProcess() const { return Levels; }
    const List<std::string>& NewLevelsForProcess() const { return NewLevels; }

    /// The orders in force, with the alternative list and the swaps applied. A list stays as it is until a patch
    /// changes what it comes from.
    const List<std::string>& GetLevels();
    const List<std::string>& GetNewLevels();

private:
    LevelOrder _modifiedLevels;
    LevelOrder _modifiedNewLevels;
};

}  // namespace Code
