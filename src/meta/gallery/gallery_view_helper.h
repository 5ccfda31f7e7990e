#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "foundation/injection/service.h"
#include "meta/delayed_clear.h"
#include "meta/gallery/row_data.h"

namespace Code {

class ConfigsProvider;
class GalleryGrid;
class GalleryPlayButton;
class GalleryReveal;
class GalleryRowRemover;
class LevelRestartController;
class LevelStartController;
class LevelWinAnimationController;
class PlayerDataController;
class PopupStateMachine;
class SceneObjectContainer;
class SplashProgress;
class TicketsController;
class TutorialController;
class TimeProvider;
struct LevelStartData;

/// The player can only scroll in `Default`.
enum class GalleryHelperState { Default, NewLevelAnim, RowRemove };

/// Runs the gallery's grid through a visit: its entrance, its scrolling, and the taps on its levels.
class GalleryViewHelper : public Service {
public:
    /// Resolves when the entrance is over and the grid rests where the visit puts it, and never if the gallery is left
    /// before that.
    Promise<> Enter();
    void Tick();
    void Exit(bool isQuickExit);

    const List<RowData>& Rows() const;
    /// The card that shows the level; empty while its row is not attached.
    Handle<GalleryItemView> FindItem(const std::string& levelId) const;
    /// The card at the level's place in the grid, whether or not its picture has come yet; empty while its row is not
    /// attached.
    Handle<GalleryItemView> CardAt(const std::string& levelId) const;
    /// The screen point that the coins of a picture of the grid won just before the visit fly from, once the grid has
    /// moved: the middle of its card where that stands in the grid's view, and else the point of the view nearest to
    /// it, so that they come in from the card's side; the works tab's button where its row has gone there. Empty when
    /// the visit brought no picture of the grid.
    std::optional<Vector2> WonCardSpot() const;

    /// Resolves once the grid is at rest, at once when it is: its entrance's removal of rows or reveal of new levels,
    /// which rebuild the list as they end, are over. Never if the gallery is left first.
    Promise<> AtRest();
    /// Follow it with `UpdateGalleryView`.
    Promise<> ProcessRemoveRows();
    /// Lists the levels anew, without the removed rows.
    void UpdateGalleryView();
    /// Resolves once the glide has ended, however it ends.
    Promise<> ScrollToGalleryLevel(std::string levelId);
    /// Brings a row of finished pictures whole into sight, if there is one.
    void ShowFinishedRow();
    void SortAndRebuildAndZoom();
    void ForceRefreshLoad();
    /// The level under way, whichever way it was started: a picture of the grid left half done is brought into sight
    /// on the way back.
    void NoteLevelStarted(const LevelStartData& start);

private:
    void ShowView();
    void HideView();
    Promise<> PlayEntrance();
    Promise<> Settle(Promise<> entrance);
    Promise<> RevealNewLevels();
    Promise<> RemoveRowsAfterWin();
    /// Plays the won picture's flight into its card, and then takes the grid back where the player had left it.
    Promise<> LandWonPicture();
    void SetState(GalleryHelperState state);
    void FollowScrolling();
    void KeepProgressInSight();
    /// How far the grid must move for the picture left half done on the way here to stand whole in sight; 0 where it
    /// stands so already or is not in the grid.
    float MoveToLeftPicture() const;
    /// The offset nearest to `own` at which the card that a won picture flies into stands whole in sight; `own` when
    /// no picture of the grid waits to fly.
    float FrameWonCard(float own);
    /// The row of the level's card; -1 for a level that the grid does not list.
    int RowOf(const std::string& levelId) const;
    /// The offset nearest to `offset`, within the grid's ends, at which the row's cards stand whole between the fade
    /// under the carousel and the card floor: their tops first, in a window too low for the whole card.
    float FramedOffset(int row, float offset) const;
    /// How far down the viewport a card may reach to stand clear above the play button, or of the grid's foot fade
    /// without one, in the grid's units from the viewport's top.
    float CardFloor() const;
    void ReturnToOwnPlace();
    /// The grid stands where the visit framed a won picture's card.
    bool IsFramed() const;
    /// The grid's own move to `offset`, in place of any other, which ends with the visit.
    Tween GlideTo(float offset, float seconds);
    /// Such a move from wherever the grid stands as it starts.
    Tween Glide(float offset, float seconds);
    /// Lays the list out in rows again, keeping the scroll where it can.
    void RebuildRows();
    void Shimmer();

    void TryEnterLevel(Handle<GalleryItemView> view);
    void OnTicketsUpdate();
    void ReportAdOpportunity();

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _timeProvider = Inject();
    SceneObjectContainer& _scene = Inject();
    TicketsController& _tickets = Inject();
    PopupStateMachine& _popupMachine = Inject();
    GalleryGrid& _grid = Inject();
    GalleryReveal& _reveal = Inject();
    GalleryRowRemover& _rowRemover = Inject();
    GalleryPlayButton& _playButton = Inject();
    LevelStartController& _levelStart = Inject();
    LevelRestartController& _levelRestart = Inject();
    LevelWinAnimationController& _winAnimation = Inject();
    SplashProgress& _splash = Inject();
    TutorialController& _tutorials = Inject();

    Lifetime _visit;
    DelayedClear _pendingClear;
    GalleryHelperState _currentState = GalleryHelperState::Default;
    /// The level that the player left the gallery for; empty if they left any other way.
    std::string _lastLevelId;
    float _timeSinceCheck = 0;
    bool _sentOpp = false;
    /// The visit's grid has been checked for a picture in progress under the play button.
    bool _isProgressChecked = false;
    /// The grid has glided back from a won card, across rows whose levels it read.
    bool _isGlidedBack = false;
    /// The gallery's level started since the last visit, and the one that this visit came back from.
    std::string _startedLevelId;
    std::string _leftLevelId;
    /// The picture of the grid that the visit came back having won, if any.
    std::string _wonLevelId;
    /// The grid's move that lifts such a picture clear, that takes it back after a win, or that shows a finished row
    /// for its lesson; a touch, the wheel or a scroll to a level ends it.
    Tween _progressScroll;
    /// The offset that the grid's glide last set: a grid found elsewhere while it is under way was moved by the
    /// player, the wheel's way, between two of its frames.
    std::optional<float> _glidedTo;
    /// Where the player had left the grid, while the visit has moved it to `Framed` only to show a won picture
    /// landing: the place that the grid goes back to and that the next visit starts from. A drag, the wheel, a
    /// lesson's move or a tap on a card forgets it.
    struct Framing {
        float Own = 0;
        float Framed = 0;
    };
    std::optional<Framing> _framing;
    float _goldAnimAngle = 0;
};

}  // namespace Code
