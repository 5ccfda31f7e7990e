#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

struct AchievementData;
struct AchievementProgress;

/// The plate of one achievement whose progress changed: it drops in from the top into the room it is given, fills
/// its bar stage by stage, and flies back out. A tap on it opens the rewards tab.
class AchievementPlateView : public Behaviour {
public:
    static constexpr float MaxFill = 820;
    /// The most it takes; a narrower room takes a narrower or lower plate.
    static constexpr float Width = 340;
    static constexpr float Height = 212;
    /// Where the room is this wide, the plate lies wide, its medal beside its name.
    static constexpr float WideWidth = 540;

    Event<> OnButtonClick;

    void Build();
    void Setup(const Ref<AchievementData>& achievementData, const AchievementProgress& progress, float barDuration);
    void SetPosition(Vector2 position);
    /// Grows in where it lands and shrinks away there, rather than dropping in from the top and flying back out: for a
    /// plate under the bar, whose way down would cross the bar's counters.
    void SetPopsInPlace(bool pops) { _popsInPlace = pops; }
    Promise<> AnimateDrop(float positionY, float time);
    Promise<> AnimateHide(bool isInstant);
    /// Leaves at once, from where it stands or falls, as it leaves at its end: for what flies over the top bar, or a
    /// popup that would dim it. One that `comesBack` is to be shown again from its start.
    void Lift(bool comesBack = false);
    bool ComesBack() const { return _comesBack; }
    /// Back to what `Setup` gave it, to be dropped again.
    void Rewind();
    /// Completes every tween that it runs now, so that a chain waiting on them goes on.
    void DisposeTweens();
    float FillWidth() const;
    Handle<Label> Title() const { return _titleText; }
    /// Sets the name on one line where it fits there, at no less than the look's smallest text, and on two otherwise.
    void FitTitle();
    void Arrange(bool isWide);

private:
    void Awake() override;
    void Translate();
    Promise<> Drop(float positionY, float time);
    Promise<> WaitInterval(float delay);
    Promise<> AnimateProgressBar();
    /// Runs the bar to full for a finished stage, and else to the progress; a finished stage that is not followed by
    /// another on the plate is marked done.
    Promise<> AnimateProgressBarLevel(bool isFinished, bool goesOn);
    void IncreaseCurrentStage();
    Promise<> ShowNewIcon();
    Tween Track(Tween tween);
    void SetAmount(int value);

    Handle<Image> _achievementImage;
    Handle<Kit::PushButton> _button;
    Handle<Node> _progressIconRect;
    Handle<Node> _doneMark;
    Handle<Image> _doneCheck;
    Handle<Kit::ProgressBar> _progressFill;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Label> _titleText;
    Handle<Label> _amountText;
    std::string _titleTerm;
    int _currentProgress = 0;
    int _previousProgress = 0;
    int _stagePlateIndex = 0;
    int _completedStage = 0;
    int _maxProgress = 0;
    bool _lifted = false;
    bool _comesBack = false;
    bool _popsInPlace = false;
    float _fillDuration = 0;
    Ref<AchievementData> _achievementData;
    Ref<AchievementProgress> _shownProgress;
    List<Tween> _tweens;
    List<Tween> _tweensBuffer;
};

/// Holds the plates waiting to be shown, shows them one after another, and passes their taps on.
class AchievementPlateViewsContainer : public Behaviour {
public:
    Event<> OnAchievementClick;

    void Build();
    void CreateView(const Ref<AchievementData>& achievementData, const AchievementProgress& progress,
                    float barFillDuration);
    /// Each plate in turn lands in the room, in world units, that the function gives as its turn comes. A plate after
    /// the first waits for the promise that `turn` gives then.
    Promise<> AnimateDrop(Function<Rect()> room, Function<Promise<>()> turn);
    /// The plates make way for what flies over the top bar: those that stand leave at once, and the next one's turn
    /// comes as before. Those that make way for a popup come back, one by one, once their turn comes again.
    void LiftViews(bool comeBack = false);
    void DisposeViews();

private:
    static constexpr float DropTime = 0.5f;
    /// Between one plate's leaving and the next one's drop.
    static constexpr float BetweenPlates = 0.6f;
    /// Between a plate and the controls beside it, and between it and the window's top: enough that it reads as a
    /// plate of its own rather than one wedged in.
    static constexpr float Gap = 12;
    static constexpr float TopGap = 6;

    float Place(AchievementPlateView& plate, const Rect& room);

    Handle<Node> _parent;
    float _plateHeight = AchievementPlateView::Height;
    float _offset = 24;
    List<Handle<AchievementPlateView>> _views;
    /// Counts the drops, lifts and disposals, so that a drop under way knows when its turn has passed.
    int _round = 0;
};

}  // namespace Code
