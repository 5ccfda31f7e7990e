#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

class CalendarGiftInfoView;
struct LevelDifficultyData;

/// A stop on the travel map: an island with the level's picture framed on it, its number on the sand, a lock and mist
/// until it is the current one, the ship moored beside the current one, and on a stage's last level the gift that the
/// stage pays.
class TravelLevelView : public Behaviour {
public:
    static constexpr float Size = 250;
    /// The island under the picture is wider than the stop, and reaches below it.
    static constexpr float IslandWidth = 340;
    static constexpr float IslandHeight = IslandWidth * 200 / 400;
    /// The island's middle lies this far below the stop's.
    static constexpr float IslandDrop = 55;
    /// How far below its middle the island reaches, at the scale of a stop that is not the current one.
    static constexpr float Below = IslandDrop + IslandHeight / 2;

    Event<Handle<TravelLevelView>> OnClick;
    Event<Handle<TravelLevelView>> OnGiftClick;
    Handle<Node> GiftRect;
    Handle<CalendarGiftInfoView> GiftInfo;

    void Build();

    void Setup(bool isCompleted, bool lastLevel, bool isCurrent, int index, std::string levelId);
    void SetIndexes(int indexStage, int indexLevel);
    int IndexStage() const { return _indexStage; }
    int IndexLevel() const { return _indexLevel; }
    const std::string& LevelId() const { return _levelId; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsCurrent() const { return _isCurrent; }
    bool IsLastStageLevel() const { return _lastLevel; }

    void SetState(bool isCompleted);
    /// The level to play no longer is one, as when the journey is over: the island lies locked in the haze, with no
    /// glow and no ship, at its plain size.
    void PutOutOfPlay();
    void ToggleLoading(bool isActive);
    void SetLevelSprite(const Sprite& sprite);
    void SetDifficulty(const LevelDifficultyData* difficulty);
    void HideGift();
    /// The picture of the stage's gift, the one that the claim window opens.
    void SetGiftPicture(const Sprite& picture);
    /// The picture colours in from below; resolves when it is whole.
    Promise<> ShowCompletion(bool hasUnclaimedRewards);
    void Clear();
    /// Moors the ship on the side of the island that faces open water, given where on the map the island stands.
    void PlaceShip(float mapX);
    /// The ship lies here, rocking on the waves: at the level to play, or at the journey's end once it is over.
    void MoorShip();
    /// Puts this stop's ship where another stop moors it, as it stood before sailing on to this one.
    void ShipAt(const TravelLevelView& other);
    /// Sails the ship from wherever it stands to its mooring beside this island.
    Tween SailHome(float duration);

private:
    Handle<Kit::PushButton> _button;
    Handle<Image> _island;
    Handle<Image> _glow;
    Handle<Image> _icon;
    /// The picture again, in greys over it: a level still to be won, and the colours coming in from below as it is.
    Handle<Image> _mask;
    /// Over the picture of an island still ahead.
    Handle<Image> _mist;
    Handle<Node> _ship;
    Vector2 _shipHome{0, 0};
    Handle<Node> _lockGo;
    Handle<Node> _checkGo;
    Handle<Node> _loadingGo;
    Handle<Kit::Plate> _number;
    Handle<Kit::Plate> _difficulty;
    Handle<Node> _giftGo;
    Handle<Image> _giftIcon;
    Handle<Image> _ray;
    Tween _completion;
    Tween _bobbing;

    bool _isCompleted = false;
    bool _isCurrent = false;
    bool _lastLevel = false;
    int _indexStage = -1;
    int _indexLevel = -1;
    std::string _levelId;
};

/// One slot of the travel map: a level, and the dashes that lead to it from the one below.
class TravelEventMainItemView : public Behaviour {
public:
    static constexpr float Height = 300;
    static constexpr int DashCount = 4;

    void Build();

    Handle<TravelLevelView> LevelView() const { return _levelView; }
    int Index() const { return _index; }
    /// Its place on the zigzag; the level below lies `spacing` lower.
    void SetIndex(int index, float spacing = Height);

    void Setup(const std::string& levelId, bool isCompleted, bool lastLevel, bool isCurrent, int index);
    /// The place of the next stage, still to come: dashes only.
    void SetEmpty();
    /// The place of the next stage runs its route on up to that height, in its own space, under the clouds that hide
    /// the stage, rather than stopping short of them in open sea.
    void RunRouteUpTo(float y);
    void SetDashesAlpha(float alpha);
    /// The dashes appear one after another.
    Tween ShowDashLines(float duration);

private:
    Handle<TravelLevelView> _levelView;
    List<Handle<Image>> _dashes;
    /// What lives in the sea beside the island, on the side away from it: a reef, gulls, a far island or a dolphin,
    /// taking turns up the map. Only to look at.
    Handle<Node> _sea;
    List<Handle<Node>> _seaSights;
    void PlaceRoute();

    int _index = 0;
    float _spacing = Height;
    std::optional<float> _routeTop;
};

}  // namespace Code
