#pragma once

#include <span>

#include "content/configs/fat_arrows_config.h"
#include "foundation/prelude.h"
#include "levels/data/arrow_direction.h"
#include "levels/data/vec2int.h"

namespace Code {

class AudioController;
class FatArrowDotView;
class FatArrowFullView;
class FatArrowsEndAnimationView;
class LevelBgImage;
class LinesBoardCard;
class MetaCameraView;
class PlayerDataController;
struct GameConfig;
struct LevelData;
struct LinesLevelProgress;
struct MergeFieldConfig;

namespace Lines {
struct LinesGameplayData;
}

NAMED_ENUM(FatArrowColorState, Default, Success, Fail);

/// One arrow of the running Lines level.
struct FatArrowEntity {
    bool Initialized = false;
    int ArrowIndex = 0;
    bool ArrowUnlocked = false;
    bool FailedAlready = false;
    bool AnimatingFail = false;
    bool FailAnimReturning = false;
    /// Along its own path, in cells.
    float DistanceTravelled = 0;
    float ElapsedTime = 0;
    float TargetFailDistance = 0;
    float TotalLength = 0;
    Color Color;
    Vector2Int HeadPosition{0, 0};
    Vector2Int HitObstaclePosition{0, 0};
    Handle<FatArrowFullView> View;
    ArrowDirection Direction = ArrowDirection::Up;
    FatArrowColorState TargetColorState = FatArrowColorState::Default;
};

struct BlockCheckResult {
    bool CanUnlock = false;
    Vector2Int BlockedPos{0, 0};
};

/// A list of arrow indices with room for every arrow, and the count in use.
struct ArrowList {
    std::vector<int> Items;
    int Count = 0;

    void Reset(int capacity) {
        Items.assign(capacity, 0);
        Count = 0;
    }
    void Add(int arrow) { Items.at(Count++) = arrow; }
    bool Contains(int arrow) const {
        return std::find(Items.begin(), Items.begin() + Count, arrow) != Items.begin() + Count;
    }
    /// Moves the last entry into the gap.
    void RemoveAt(int index) { Items.at(index) = Items.at(--Count); }
};

/// The running Lines level: its board, its flags and its touches. Everything that plays it reads and writes here.
struct FatArrowsContext : Object {
    static constexpr std::array<Vector2Int, 4> DirectionDeltas{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

    // The level and its services.
    std::string LevelId;
    int LevelNumber = 0;
    Ref<Code::LevelData> LevelData;
    Ref<Lines::LinesGameplayData> GameplayData;
    Ref<LinesLevelProgress> LevelProgress;
    Ref<Code::FatArrowsConfig> FatArrowsConfig;
    Ref<MergeFieldConfig> FieldConfig;
    Ref<Code::GameConfig> GameConfig;
    AudioController* Audio = nullptr;
    Code::PlayerDataController* PlayerDataController = nullptr;
    Handle<Code::MetaCameraView> MetaCameraView;
    Handle<LevelBgImage> BgImage;
    Handle<LinesBoardCard> BoardCard;
    Handle<FatArrowsEndAnimationView> EndAnimationView;
    std::string FullViewTemplate;
    std::string DotViewTemplate;

    // The flow.
    bool CanProcessInput = false;
    bool IsInputAvailable = false;
    bool GameWon = false;
    bool GameLost = false;
    bool WaitingForGameLost = false;
    bool ProcessingLostGame = false;
    bool AnimatingWin = false;
    bool ViewsInitialized = false;
    bool LevelDataInitialized = false;
    bool StartCameraNeedsAnimation = false;
    float StartCameraInitSize = 0;
    float StartCameraZoomOutSize = 0;
    float StartCameraZoomInSize = 0;
    /// The share of the screen's height that the board stands clear of, below it, for the lesson's note: the whole of
    /// the lesson's level, so that the board keeps its place under the player's next tap once the note goes.
    float StartCameraNoteRoom = 0;

    bool IsInfiniteHearts = false;
    int Hearts = 0;
    /// Cleared by the game state once the hearts bar has shown the loss.
    bool HeartsChanged = false;
    bool PressedWrongArrowThisFrame = false;

    bool NeedToClickTutorialArrow = false;
    int TutorialArrowIndex = -1;
    bool AllowAnyTutorialArrowClick = false;
    bool TutorialArrowClicked = false;

    ArrowColorMode CurrentColorMode = ArrowColorMode::FromConfig;
    int ColorListIndex = 0;
    int LastColorListIndex = 0;
    bool MonochromeArrows = false;
    bool LastMonochromeArrows = false;

    // The board, by arrow and by cell.
    std::vector<FatArrowEntity> Entities;
    std::vector<int> ArrowIndicesOnGrid;
    std::vector<int> DotViewIndices;
    std::vector<std::uint32_t> Colors;  ///< the picture, packed with red in the lowest byte
    List<Handle<FatArrowDotView>> DotViews;

    ArrowList ArrowsPendingUnlock;
    ArrowList ArrowsPendingFail;
    ArrowList UnlockedAnimatingArrows;
    ArrowList FailAnimatingArrows;
    std::vector<Vector2Int> PositionsSearchBuffer;

    // The camera and the touches.
    float DeviceSafeAreaPercentTop = 0;
    float DeviceSafeAreaPercentBottom = 0;
    /// The shares of the screen's height that the solid grounds under the bars, and the offers' band below the top
    /// ones, cover, as measured when the board is placed: the view's clear part lies between them, and the board passes
    /// under them.
    float GroundTop = 0;
    float GroundBottom = 0;
    float MinCamScale = 15;
    float MaxCamScale = 30;
    Rect ScreenRect;
    Rect LevelRect;
    Rect MaxScreenRect;
    Rect LevelImageRect;
    float TargetMovement = 0.03f;

    std::optional<Vector2> TouchStartPosition;
    std::optional<Vector2> CurrentTouchPosition;
    std::optional<Vector2> PreviousTouchPosition;
    std::optional<Vector2> TouchEndPosition;
    Vector2 CurrentScreenPosition{0, 0};
    int TouchCount = 0;
    bool HadTwoTouches = false;
    bool IsFirstPointerOverUi = false;
    bool IsLastPointerOverUi = false;
    bool IsValidTouch = false;
    bool IsDragStarted = false;
    bool IsZoomed = false;
    std::optional<float> DoubleTouchDistance;
    std::optional<float> DoubleTouchPreviousDistance;
    std::optional<Vector2> TwoFingerMiddlePosition;
    std::optional<float> ZoomDelta;

    std::array<Vector2, 2> Clicks{};
    int ClickCount = 0;

    bool TouchLastFrame = false;
    bool IsInertiaActive = false;
    /// The player's drag or zoom moved the view, which may then glide onto the board's middle.
    bool SettleAfterMove = false;
    /// Where play framed the board, while the view stands there: the grounds' moving frames it anew.
    std::optional<Vector2> FramedPosition;
    float FramedSize = 0;
    /// Where a view framed anew glides to, until a touch takes it.
    std::optional<Vector2> FrameGlide;
    float FrameGlideSize = 0;
    /// How far in the soft edges at the window's sides and at the grounds' ends reach, in world units at a camera
    /// size of 1.
    float SideSoftEdge = 0;
    float EndSoftEdge = 0;
    Vector2 InertiaVelocity{0, 0};
    Vector2 SmoothedVelocity{0, 0};

    int Width() const;
    int Height() const;
    int ArrowCount() const { return static_cast<int>(Entities.size()); }
    bool IsOnGrid(Vector2Int cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < Width() && cell.y < Height(); }
    int CellIndex(Vector2Int cell) const { return cell.x + cell.y * Width(); }
    /// The arrow's cells, tail first.
    std::span<const vec2int> Cells(int arrow) const;
};

}  // namespace Code
