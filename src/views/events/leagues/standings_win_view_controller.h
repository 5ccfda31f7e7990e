#pragma once

#include "engine/tween/tween.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class CurrencyProcessor;
class ICurrency;
class LeaguesItemView;
class LeaguesWinPanelView;
class SceneObjectContainer;
class TimeProvider;
struct GiftReward;

/// The card that a won level with points adds to the win screen: three rows of the table around the player, who
/// counts up the gain and, when the place improved, slides past the players overtaken. The leagues and the tournament
/// each have one; they say what the table holds.
class StandingsWinViewController : public Service {
public:
    /// Removes the card and its rows, and forgets the event.
    void Cleanup();

protected:
    struct Entry {
        std::string Name;
        int Points = 0;
        int Place = 0;
    };

    /// Builds the card for a gain from `prevPoints` at `prevWinPlace` to `points` at `place`.
    void Build(int place, int prevWinPlace, int points, int prevPoints);

    virtual std::string PanelTemplate() const = 0;
    virtual void Dress(LeaguesWinPanelView& panel) = 0;
    virtual std::string Timer() const = 0;
    /// The bots, highest first.
    virtual List<Entry> Bots() = 0;
    virtual const GiftReward* GiftOf(int place) const = 0;
    virtual List<Ref<ICurrency>> GiftContents(int place) const = 0;
    virtual void Forget() = 0;

    TimeProvider& _timeProvider = Inject();
    CurrencyProcessor& _currency = Inject();
    SceneObjectContainer& _scene = Inject();
    ConfigsProvider& _configs = Inject();

    Handle<LeaguesWinPanelView> _winPanelView;

private:
    void RemoveCard();
    void SetupItemView(Handle<LeaguesItemView> item, const Entry* bot, int place, int points);
    void ShowPlace(LeaguesItemView& item, int place);
    void LayOutPoints();
    void LayOutPlaceMove();
    Handle<LeaguesItemView> Spawn(int slot);
    Tween AnimateWinCard();
    Tween AnimatePlaceMove();
    /// As the rows slide, each reads the place it stands at: the player's counts down through those it overtakes as
    /// each goes behind it, and the rows in sight below read on from the player's, one hidden behind it taking its
    /// number as it comes out. `places` are the rows' places before the
    /// slide, and `first` the place of the topmost row made.
    void LabelRowsWhereTheyStand(const List<int>& places, int first);
    void OnGiftClick(Handle<LeaguesItemView> item);
    float SlotY(float slot) const;

    Lifetime _card;
    List<Entry> _bots;
    List<Handle<LeaguesItemView>> _botViews;
    Handle<LeaguesItemView> _playerView;
    int _place = 0;
    int _prevWinPlace = 0;
    int _points = 0;
    int _prevPoints = 0;
    /// The slot of the topmost row made for a climb, and the player's slot before it.
    int _localViewStartIndex = 0;
    int _playerViewIndex = 0;
    /// From the gain's end to the final standings, while the rows slide past the player's.
    bool _isSliding = false;
};

}  // namespace Code
