#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/theme.h"
#include "ui/view.h"

namespace Code {

class CalendarGiftInfoView;
struct LevelDifficultyData;

/// One level of the Lines event's map: its picture, number and difficulty, and whether it is won, next or locked.
class LinesLevelView : public Behaviour {
public:
    /// The hero's colour, which the numbers of the levels reached and the trail walked wear.
    static constexpr Theme::Tone Yarn{Color::Hex(0xE5487E), Color::Hex(0xB8305F)};
    static constexpr float PulseScale = 1.06f;
    static constexpr float PulseDuration = 0.7f;
    static constexpr float Size = 250;
    /// How far its number and difficulty stand out above and below it.
    static constexpr float Reach = Size / 2 + 40;
    static constexpr float PlatePadding = 96;
    static constexpr float GiftSize = 130;
    static constexpr float RevealDuration = 0.5f;
    static constexpr float IconPopDuration = 0.3f;

    Event<Handle<LinesLevelView>> OnClick;
    Event<Handle<LinesLevelView>> OnGiftClick;
    /// Its look follows its state again: won, next or locked.
    Event<> OnStateApplied;

    Handle<Node> GiftRect;
    Handle<CalendarGiftInfoView> GiftInfo;

    int Number = 0;
    int StageIndex = 0;
    std::string LevelId;
    bool IsCompleted = false;
    bool IsCurrent = false;

    void Build();
    void Setup(const std::string& levelId, int number, int stageIndex, bool isCompleted, bool isCurrent, bool showGift);
    void SetCurrent(bool isCurrent);
    void ApplyState();
    void SetSprites(const Sprite& levelSprite, const Sprite& lockedSprite);
    void SetDifficulty(const LevelDifficultyData* data);
    void SetGiftPicture(const Sprite& picture);
    const Sprite& GiftPicture() const;
    void HideGift();
    Promise<> ShowCompletion();
    void KillSequence();
    void Clear();

private:
    void Awake() override;

    Handle<Button> _button;
    Handle<Kit::PushButton> _card;
    Handle<Button> _giftButton;
    Handle<Image> _giftIcon;
    Handle<Node> _activeFrameGo;
    Handle<Image> _levelIcon;
    Handle<Image> _lockedIcon;
    Handle<Kit::Plate> _plate;
    Handle<Kit::Plate> _difficulty;
    Handle<Node> _lockGo;
    Handle<Node> _doneRect;
    Handle<Node> _glow;
    Color _activePlateColor;
    Color _lockedPlateColor;
    Tween _sequence;
    /// The next level to play breathes, in its golden frame, so that the eye finds it on the map.
    Tween _pulse;
};

/// A place on the map: the level, and the trail of dots that winds on from it to the next.
class LinesEventMainItemView : public Behaviour {
public:
    /// The map's rhythm: the levels of a stage zigzag up this far apart, stages are further apart, and the levels
    /// stand this far left and right of the middle.
    static constexpr float LevelStep = 170;
    static constexpr float StageExtraStep = 180;
    static constexpr float SideOffset = 270;
    /// The trail that comes in from below the first level: its dots, how far under the level's middle the first one
    /// stands, how far apart they are, and how far down the last one reaches.
    static constexpr int LeadInDots = 3;
    static constexpr float LeadInDotSize = 30;
    static constexpr float LeadInTop = 185;
    static constexpr float LeadInStep = 40;
    static constexpr float LeadInReach = LeadInTop + (LeadInDots - 1) * LeadInStep + LeadInDotSize / 2;

    Handle<LinesLevelView> LevelView;

    void Build();
    void Setup(bool isRight, bool showConnector, bool isStageEnd, bool showStart, Vector2 position,
               Color connectorColor, Color startColor);

private:
    void Awake() override;
    void PaintTrail();

    Color _trailColor;
    /// Under each trail of dots, a broad path of trodden ground that it runs along.
    Handle<Node> _roadRect;
    Handle<Node> _stageRoadRect;
    Handle<Node> _connectorRect;
    List<Handle<Image>> _connectorDots;
    Handle<Node> _stageConnectorRect;
    List<Handle<Image>> _stageConnectorDots;
    Handle<Node> _startConnectorGo;
    List<Handle<Image>> _startConnectorDots;
};

}  // namespace Code
