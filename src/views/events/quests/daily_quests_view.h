#pragma once

#include "engine/tween/tween.h"
#include "ui/widgets/top_card_view.h"
#include "views/level/win/cards_scroll_win_view.h"

namespace Code {

class CalendarGiftInfoView;
class CurrencyProcessor;
class ICurrency;
struct DailyQuestConfig;
struct DailyQuestProgress;

/// One quest of the card: how far it is over what it asks, or a check mark, or for the secret level a lock.
class DailyQuestItemView : public Behaviour {
public:
    /// The caption's largest font size, as built.
    float FontSizeMax = 0;

    void Build();
    void Setup(const Ref<DailyQuestProgress>& progress, const Ref<DailyQuestConfig>& config);
    void SetupSecret(std::string_view term);
    void SetValues(int current, int max);
    /// Writes the caption at the font size that it has been given.
    void SetBottomText();
    /// How far the caption stands inside the quest's sides.
    void SetCaptionInset(float inset);
    /// The count and its caption under it, of `lines` lines set in a line of `lineHeight`, stand together in the
    /// middle of the quest's face.
    void CentreContent(int lines, float lineHeight);
    Label& BottomText() const { return *_bottomText; }
    Node& TopTextTransform() const;

    void EnableCheckmark();
    void DisableCheckmark();
    void EnableLock();
    void DisableLock();
    Tween AnimateCheckmark(float speed);

private:
    void ResetScales();

    Handle<Node> _top;
    Handle<Label> _topText;
    Handle<Label> _bottomText;
    Handle<Node> _checkmarkGo;
    Handle<Node> _lockGo;
    bool _isLockEnabled = false;
    Tween _tween;
    Ref<DailyQuestConfig> _config;
    Ref<DailyQuestProgress> _progress;
    std::string _secretTerm;
};

/// Seven days, and the gift at the end of them.
class DailyStreakProgressBarView : public Behaviour {
public:
    static constexpr int TotalProgress = 7;

    Event<> OnGiftClick;

    void Build();
    /// Opens the bubble beside the gift that lists what it holds, under `roof` (in world space), which is where the
    /// card's row over the track ends; the next touch closes it.
    void ShowGift(const List<Ref<ICurrency>>& rewards, CurrencyProcessor& currency, float roof);
    void HideGift();
    void SetProgress(int progress);
    /// The line over the track: what its days are, unless the card has something more pressing to say.
    void SetCaption(std::string_view term);
    /// Says what makes a day count towards the gift, in the words for the week's count of days.
    void ShowDaysCaption();
    Tween AnimateProgress(int progress, float speed);
    float GetFillAmount(int progress) const;

private:
    struct Goal {
        Handle<Node> Transform;
        Handle<Image> Background;
        Handle<Image> Fill;
        Handle<Label> Label;
        Handle<Node> Checkmark;
    };

    void SetGoal(int index, bool completed);
    Tween PunchGoal(const Goal& goal);
    void PunchReward();
    void ShowRewardCheckmark();
    void OnDestroy() override;

    Handle<Label> _caption;
    Handle<Image> _fill;
    List<Goal> _goals;
    Handle<Node> _reward;
    Handle<Node> _rewardCheckmark;
    Handle<CalendarGiftInfoView> _giftInfo;
    float _fillDuration = 0.3f;
    float _goalPunchOverlap = 0.08f;
    float _goalPunchScale = 0.2f;
    float _goalPunchDuration = 0.3f;
    float _goalFillDuration = 0.2f;
    float _rewardPunchScale = 0.25f;
    float _rewardPunchDuration = 0.5f;
    Ease _fillEase = Ease::OutCubic;
    Tween _sequence;
    Tween _rewardTween;
    int _currentProgress = 0;
    bool _rewardAnimationPlayed = false;
};

/// The daily quests card: today's quests and the secret level they open, the streak, and the time to the next day.
/// It stands in the gallery's carousel, and inside `DailyQuestsWinCard` on the win screen.
class DailyQuestsView : public ITopPanelGalleryView {
public:
    Event<> OnSecretClicked;
    /// The gift at the end of the streak was tapped.
    Event<> OnStreakGiftClicked;

    void Build();
    CardViewType Type() const override;

    void AddQuest(const Ref<DailyQuestProgress>& progress, const Ref<DailyQuestConfig>& config);
    void AddSecretLevelQuest();
    void ClearQuests();
    void Clear();
    void SetLevelValues(bool questsCompleted, bool levelCompleted, bool streakStageCompleted, bool streakCompleted);
    void SetTimeRemaining(const std::string& text);
    void SetStreakVisible(bool isVisible);
    void SetDailyStreakProgress(int progress);
    /// What the streak's gift holds, in a bubble beside it.
    void ShowStreakGift(const List<Ref<ICurrency>>& rewards, CurrencyProcessor& currency);
    void Show();
    void Translate();
    /// Over the quests: the secret level's play button, or its quest with a check mark once played.
    void SetSecretMainView(bool levelCompleted);
    /// The day is done; `remainStreakGoals` more such days earn the streak's gift.
    void SetDailyStrickCompletedView(int remainStreakGoals);
    void SetSecretCheckmark();
    /// For a player who has yet to win a secret level: while its row offers it, the line over the streak says what
    /// one is.
    void ExplainSecret(bool explain);
    void HideTimerIcon();
    /// Stands the week's track, and the gift that rises over it, clear of the card's lip: a card too low for the whole
    /// takes what it lacks from the gaps between its rows. The gallery's card has room for the whole.
    void FitHeight(float height);
    /// A narrower card may need the quests' closer gutters.
    void SetCardWidth(float width) override;

    Tween AnimateProgress(int index, int lastSeen, int current, int target, float speed);
    Tween AnimateSecretLevelProgress(float speed);
    Tween AnimateDailyStreakProgress(int progress, float speed);
    /// Once, when the secret level opens: the quests shrink away and the secret level's panel grows in.
    Tween AnimateSecretShow();

private:
    void Awake() override;
    void OnEnable() override;
    Tween AnimateProgress(DailyQuestItemView& item, int lastSeen, int current, int target, float speed);
    Handle<DailyQuestItemView> SpawnItem();
    void RecycleSecretItem();
    /// The quests of the row, the secret picture's last.
    List<Handle<DailyQuestItemView>> Items() const;
    /// The room around and between the quests, and inside them beside their captions.
    void SetGutters(bool roomy);
    /// Whether every caption reads whole, at the smallest text or larger.
    bool CaptionsReadWhole() const;
    void RefreshBottomFonts();
    void RefreshCompletedStreakView(int remain);
    void RefreshCaption();

    Handle<Node> _transform;
    Handle<Node> _secretLevelGo;
    Handle<Kit::PushButton> _secretLevelButton;
    Handle<Node> _completedStreakGo;
    Handle<Node> _completedStreakHintGo;
    Handle<Label> _completeAllStreakHintText;
    Handle<Kit::Plate> _timer;
    Handle<DailyStreakProgressBarView> _streakProgressBar;
    Handle<CanvasGroup> _canvasGroup;
    /// Moved up when the streak bar is shown.
    Handle<Node> _head;
    Handle<Node> _body;
    /// Where the quests stand under the title while the week's track shows: lower on a card with room to spare.
    float _bodyTop = 0;

    List<Handle<DailyQuestItemView>> _views;
    Handle<DailyQuestItemView> _secretViewItem;
    int _elementCount = 0;
    bool _questsCompleted = false;
    bool _levelCompleted = false;
    bool _streakStageCompleted = false;
    bool _streakCompleted = false;
    bool _isStreakActive = false;
    bool _explainSecret = false;
    int _remainStreakGoals = 0;
};

/// The quests card as a card of the win screen's carousel.
class DailyQuestsWinCard : public ICardWinView {
public:
    Handle<DailyQuestsView> Quests;

    void Build();
    bool NeedAnimate() const override { return true; }
    Tween AnimateWin() override { return _winAnimFunc ? _winAnimFunc() : Tween(); }
    void SetWinAnimFunc(Function<Tween()> animation) { _winAnimFunc = std::move(animation); }

private:
    Function<Tween()> _winAnimFunc;
};

}  // namespace Code
