#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Engine::EventSystem {
class PressTargets;
}

namespace Code {

struct AchievementData;
struct AchievementProgress;

/// Where the plates may show, in world units: under the top bar's row, across the menu's column, down to the tabs, or
/// in the stretch of the bar's row between its buttons and its counters. Nothing of a plate shows or takes a touch
/// outside it, so none ever stands over a button or counter of the bar.
struct PlateRoom {
    Rect Below;
    /// The bar's row between its buttons and its counters: where no place under the bar is clear of what a screen that
    /// allows it shows, as an event window's title and hero on a phone, the plates stand there one at a time if it
    /// holds them.
    std::optional<Rect> BarStretch;
};

/// The plate of one achievement whose progress changed: it drops in from the top, fills its bar stage by stage, and
/// flies back out. A tap on it opens the rewards tab; a drag across it goes to what lies under it, and so does a tap on
/// its cut corners. It is a low card, its medal beside its name on one line over its bar, at most half as wide as a
/// phone's column and no wider than its name needs, so that a stack of them leaves the rest of what stands under the
/// top bar in sight and in reach.
class AchievementPlateView : public Behaviour {
public:
    static constexpr float MaxFill = 820;
    /// Its medal, its name on one line and its bar with the count at the look's text sizes, on a face a touch tall, and
    /// little more: a stack of three hides little of the tab under it.
    static constexpr float Height = 132;
    /// The most it is wide; a narrower column takes a narrower plate.
    static constexpr float Width = 560;
    /// The least it is wide, where a short name leaves the bar and its count room.
    static constexpr float MinWidth = 400;
    /// As tall again as two lines of the look's smallest text need over one line of the name's: a plate narrowed to
    /// stay clear of what the player aims at beside it, whose name breaks in two.
    static constexpr float TallHeight = Height + 48;
    /// The least a narrowed plate is wide, its bar still long enough for its count.
    static constexpr float NarrowestWidth = 320;

    Event<> OnButtonClick;

    void Build();
    void Setup(const Ref<AchievementData>& achievementData, const AchievementProgress& progress, float barDuration);
    void SetPosition(Vector2 position);
    /// Drops, counts, stays and flies out; `leaving` is called as it starts to fly out. In place, it grows in as it
    /// would have landed, or at once where it `takesFreedPlace` of a plate that is leaving.
    Promise<> AnimateDrop(float positionY, float time, Function<void()> leaving = {}, bool takesFreedPlace = false);
    Promise<> AnimateHide(bool isInstant);
    /// Leaves at once, from where it stands or falls, as it leaves at its end: for what flies into the top bar. One
    /// that `comesBack`, making way for a popup, fades where it stands, gone before the popup's dim has come, and is to
    /// be shown again, from the count it had reached rather than from where it started.
    void Lift(bool comesBack = false);
    /// Leaves at once for good, as a tap that hurries the plates has them do: one making way for a popup comes back
    /// after it no more, and what it has not counted waits for the next plates. A flight, by contrast, only lifts it.
    void SendOff();
    bool ComesBack() const { return _comesBack && !_sentOff; }
    /// Whether it has left, or made way, since it was last dropped.
    bool IsLifted() const { return _lifted || _liftComing; }
    /// Counts as lifted from now, for a stack lifted whole, before its steps end in its own lift.
    void HoldForLift() { _liftComing = true; }
    /// How much its medal, name and bar show, its own fade and theirs on its card together.
    float ContentsAlpha() const;
    /// How large its medal is drawn, as a share of its own size.
    float MedalScale() const;
    /// Where it is to stand once it has landed, in its parent.
    float Landing() const { return _landing; }
    /// Moves up to a place that has come free above it, once it has landed; one that is leaving stays on its way.
    void Climb(float positionY);
    /// For a stack that stands lower than under the top bar, under words it must not pass over: its plates grow in
    /// where they stand and shrink away there, rather than come out of a line across the screen, cut straight.
    void StandInPlace(bool inPlace) { _inPlace = inPlace; }
    bool StandsInPlace() const { return _inPlace; }
    /// Back to its medal and count as they stood when it made way, to be dropped again and go on from there.
    void Rewind();
    /// Whether it stands full and marked on a stage just reached, before the next stage's medal takes its place, or on
    /// the last stage as its medal punches.
    bool StandsOnAReachedStage() const { return _onReachedStage; }
    /// Whether it has counted up all it came to show while in sight.
    bool HasCountedAll() const { return _countedAll; }
    /// Whether the player has seen it reach all it came to show, counted up in sight or standing there from the start.
    bool HasShownAll() const;
    /// Whether a plate dressed from that progress would count nothing up: its count already stands where the plate
    /// would end on the stage under way, or full on the last finished stage with nothing yet of the next.
    static bool HasNothingToShow(const AchievementData& data, const AchievementProgress& progress);
    /// The stage and count that the player has seen it reach: where it started while it has not been in sight, and
    /// where it stood when it last made way.
    AchievementProgress Seen() const;
    /// Leaves for good: its drop under way stops where it stands, rather than going on into its next use from the pool.
    void Retire() { ++_life; }
    /// Completes every tween that it runs now, so that a chain waiting on them goes on.
    void DisposeTweens();
    float FillWidth() const;
    Handle<Label> Title() const { return _titleText; }
    /// Lays the plate out for its size and sets the name on one line, shrunk as far as the look's smallest text;
    /// answers whether it fits there. One that does not takes two lines.
    bool Arrange();
    /// Lower than a plate, as where a screen keeps only a seam between what it shows for the plates: its name and its
    /// bar stand side by side, on one line.
    bool IsStrip() const { return Self().Height() < Height; }
    /// The least a strip is high, its name at the look's smallest text and its bar beside it.
    static constexpr float StripHeight = 68;
    /// How wide it must be, at its height, for its name to read on one line in every language.
    float WidthForName() const;
    /// Whether, as it is laid out now, its name reads in every language at no less than the look's smallest text.
    bool NameReadsInEveryLanguage() const;
    /// Shows only what of it lies below that height of the world, where the plate above it ends: one that falls out
    /// from under another is seen only as it comes out at its foot, never through its corners or above it.
    void ShowBelow(float foot);
    /// Comes out from that height of the world, the room's top or the foot of the plate above it, whichever is lower,
    /// as out of a haze: faint while little of it is out, so that no plain white sliver or nameless bar shows cut
    /// straight across there.
    void FadeBelow(float edge);

private:
    void Awake() override;
    void Translate();
    Promise<> Drop(float positionY, float time);
    Promise<> WaitInterval(float delay);
    Promise<> AnimateProgressBar();
    /// Runs the bar to full for a finished stage that another follows (`animateMax`) and on the last stage, and else to
    /// the progress; a finished stage is marked done, and the last stage's medal punches.
    Promise<> AnimateProgressBarLevel(bool animateMax, bool isLastLevel);
    void IncreaseCurrentStage();
    Promise<> ShowNewIcon();
    float MedalSide() const;
    /// Where the name and the bar start, clear of the medal and its check.
    float TextLeft() const;
    Tween Track(Tween tween);
    void SetAmount(int value);
    void ShowFinished(bool isFinished);

    Handle<Image> _achievementImage;
    Handle<Kit::PushButton> _button;
    Handle<Node> _progressIconRect;
    Handle<Node> _shine;
    Handle<Node> _doneMark;
    Handle<Kit::ProgressBar> _progressFill;
    Handle<CanvasGroup> _canvasGroup;
    /// The medal, name and bar on the card.
    Handle<CanvasGroup> _contents;
    /// What of the plate shows: all of it but while it comes out from under the plate above. The card in it keeps
    /// the plate's size.
    Handle<Node> _window;
    /// How far it has come out from under the room's top.
    Handle<CanvasGroup> _haze;
    Handle<Label> _titleText;
    Handle<Label> _amountText;
    std::string _titleTerm;
    int _currentProgress = 0;
    int _previousProgress = 0;
    int _stagePlateIndex = 0;
    int _completedStage = 0;
    int _maxProgress = 0;
    /// How much of the stage at `_stagePlateIndex` the player has seen counted: the count that the plate shows, but
    /// nothing while a next stage's medal pops over the finished one's full count, before its own count has run.
    int _shownAmount = 0;
    bool _lifted = false;
    bool _liftComing = false;
    bool _comesBack = false;
    bool _sentOff = false;
    bool _onReachedStage = false;
    bool _dropping = false;
    bool _leaving = false;
    /// Its lift has given it its fade, which the end of its drop leaves to it.
    bool _fadesFromLift = false;
    Promise<> _liftFaded;
    bool _countedAll = false;
    bool _inPlace = false;
    /// It has shown whole below the room's top since it was dressed, and so comes out of the haze no more.
    bool _cameOut = false;
    /// Counts its retirements, so that a drop of an earlier use knows it is over.
    int _life = 0;
    /// Where it is to stand once it has landed.
    float _landing = 0;
    float _fillDuration = 0;
    Ref<AchievementData> _achievementData;
    Ref<AchievementProgress> _shownProgress;
    List<Tween> _tweens;
    List<Tween> _tweensBuffer;
};

/// Holds the plates waiting to be shown, drops them together as a stack, and passes their taps on.
class AchievementPlateViewsContainer : public Behaviour {
public:
    Event<> OnAchievementClick;

    void Build();
    Handle<AchievementPlateView> CreateView(const Ref<AchievementData>& achievementData,
                                            const AchievementProgress& progress, float barFillDuration);
    const List<Handle<AchievementPlateView>>& Views() const { return _views; }
    /// All the plates drop at once into a stack in the room that the function gives: the first lands at its top, just
    /// under the top bar, or below the screen's heading where every place up there hides some of it, and each next one
    /// a plate's height and a gap lower, half a second later than the one before.
    /// Each then runs its bar, stays a moment and leaves, and those below it move up into its place. The plates that
    /// made way for a popup with something left to count come back together once the promise that `turn` gives has
    /// resolved.
    Promise<> AnimateDrop(Function<PlateRoom()> room, Function<Promise<>()> turn);
    /// The plates make way for what flies into the top bar: they leave at once. Those that make way for a popup come
    /// back, together, once their turn comes again, a flight that takes off meanwhile too.
    void LiftViews(bool comeBack = false);
    /// The plates leave at once for good, those making way for a popup too.
    void SendViewsOff();
    /// Whether a plate in sight stands on a stage it has just reached, the news it came with.
    bool AnyStandsOnAReachedStage() const;
    void DisposeViews();

private:
    /// Each plate shows only below the plates above it in the stack, so that one still falling comes out at their foot.
    void LateUpdate() override;

    /// The first plate's drop; each next one takes as much again.
    static constexpr float DropTime = 0.5f;
    /// Between the plates' making way for a popup and their coming back: a moment with the bar in sight.
    static constexpr float BeforeComingBack = 0.2f;
    /// Between the top bar's lowest control and the first plate: enough that the plate reads as one of its own rather
    /// than one hung from the bar, and that a finger aimed at the bar's buttons misses it.
    static constexpr float Gap = 20;

    Promise<> RunPlate(List<Handle<AchievementPlateView>> plates, List<float> landings,
                       std::shared_ptr<List<bool>> left, std::shared_ptr<List<Promise<>>> freed, int index, int round);
    /// Shuts the plates into the room, sizes them to it and sets them just above the room's top over where they land;
    /// answers the places they land in, from the top: one for each plate, or as many as a clear place holds, where
    /// the whole stack would hide some of what the player reads or taps wherever it stood.
    List<float> PlaceStack(const List<Handle<AchievementPlateView>>& plates, const PlateRoom& room);
    /// One plate at a time in the middle of the bar's free stretch, no wider than `width` nor than the stretch and no
    /// narrower than `narrowest`, low where its name stands on one line: none where the stretch is too short for that.
    std::optional<List<float>> PlaceInBar(const List<Handle<AchievementPlateView>>& plates, const Rect& stretch,
                                          float width, float narrowest);
    /// Something the player reads under the plates, where it shows in the world, and what it counts for once the
    /// plates cover any of it, besides the share they cover: a line of words is not read at all once cut, where a
    /// picture reads the less the more of it is hidden.
    struct ReadMark {
        Rect Shown;
        float Cut = 0;
    };
    /// The buttons that a touch would reach at points of the stage, each point asked once for all the places tried of
    /// the targets read once from the canvases under the plates.
    struct ButtonsFound {
        const EventSystem::PressTargets& Targets;
        /// Kept as handles: a button destroyed while the places are tried hides nothing.
        std::unordered_map<long long, Handle<Node>> Found;
    };
    /// How much of what is under the plates a stack standing in these places of the stage would hide: of the buttons
    /// that a touch somewhere on them would reach through the plates' room, were nothing over it, such as a win screen
    /// or a popup still closing, and of what the player reads (`read`), the share of each that they cover, and words
    /// they cut as much again as whole. A card's middle under them counts for more than all the rest.
    /// With `edges`, a button counts for what the plates cover of it however little, as what the player reads does.
    float HiddenUnder(const List<Rect>& places, const List<ReadMark>& read, ButtonsFound& buttons,
                      bool edges = false) const;
    /// What the plates would stand over, back to front.
    std::vector<Canvas*> CanvasesUnder() const;
    /// One strip at a time in the middle of the seam, in the stage, over whatever the seam shows there: none where the
    /// seam is too short for the names.
    std::optional<List<float>> PlaceInSeam(const List<Handle<AchievementPlateView>>& plates, const Rect& seam,
                                           const List<ReadMark>& landmarks, const Handle<Node>& under);
    /// The seam that the screen under the plates keeps for them, in the stage, if it keeps one, and what a strip there
    /// hides whole.
    std::optional<std::pair<Rect, Handle<Node>>> Seam(const Rect& below) const;
    /// Shows again whole what a strip in a seam hid, and lets it be.
    void ReleaseSeam();
    /// The place that the screen under the plates keeps for them, in the room that `below` gives, if it keeps one.
    std::optional<Rect> KeptPlace(const Rect& below) const;
    /// Whether the screen under the plates lets them stand in the bar's free stretch.
    bool AllowsBarStretch() const;
    /// Where the titles, heroes, gifts and a grid's pictures on show under plates that wide stand in the world, the
    /// words of a card of any width too.
    List<ReadMark> Landmarks(float plateWidth) const;
    /// Where every other text on show under the plates stands: a month's name, a gift's count, a line that tells what
    /// to tap. They weigh where the stack stands lower than under the bar, each line of them as a line of its own.
    List<ReadMark> Texts() const;
    /// Adds the lines of words that stand there, each counting that much once cut; `toItsEnd` for a heading whose
    /// last letters weigh as its first.
    static void AddWords(List<ReadMark>& marks, const Rect& shown, int lines, float cut, bool toItsEnd = false);
    /// Whether that node is part of a window sliding out: what stands beneath it is what the plates will stand over.
    static bool InLeavingWindow(const Node& node);
    /// Whether what is at that node is part of a card wider than plates that wide, which counts by its middle.
    bool CountsWithItsCard(const Node& node, float plateWidth) const;

    Handle<Node> _parent;
    /// Shows the plates only in the room under the top bar, and takes touches on them only there: one that falls from
    /// above the room, or flies back out, comes and goes under the bar's edge.
    Handle<Node> _room;
    /// Stands where the parent does, whatever the room: the plates' places are the parent's.
    Handle<Node> _stage;
    float _plateHeight = AchievementPlateView::Height;
    float _offset = 16;
    List<Handle<AchievementPlateView>> _views;
    /// What the strips in a seam hide whole while they stand there: it fades against them.
    Handle<Node> _underSeam;
    /// Plates let go that are still fading out where they stood.
    List<Handle<AchievementPlateView>> _hiding;
    /// Counts the drops, lifts and disposals, so that a drop under way knows when its turn has passed.
    int _round = 0;
};

}  // namespace Code
