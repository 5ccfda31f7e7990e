#pragma once

#include "content/data/achievement_data.h"
#include "engine/tween/tween.h"
#include "ui/windows/popup_window.h"

namespace Code {

class AssetProvider;
class CalendarGiftInfoView;
class ClaimRewardViewItem;

/// What the claim of one card pays: the stage after the last one claimed.
struct AchievementRewardData {
    Ref<AchievementData> Data;
    int OpenedStageIndex = 0;
    /// What the player already has of the stage after it, which the window's bar counts up to once it moves on, as
    /// the medal's plates and card count it.
    int NextStageProgress = 0;
};

/// One card of the medals list: the medal, the stage's gift and an info button, and a claim button, the progress of
/// the stage, or the word that all is done.
class AchievementItemView : public Behaviour {
public:
    static constexpr float MaxProgressWidth = 257;
    static constexpr float Width = 330;
    static constexpr float Height = 520;
    static constexpr float PipSize = 46;
    /// How faded a card stands while the medals are locked.
    static constexpr float LockedAlpha = 0.45f;

    Event<Handle<AchievementItemView>> OnGiftClick;
    Event<Handle<AchievementItemView>> OnInfoClick;
    Event<Handle<AchievementItemView>> OnClaimClick;
    bool CanClaim = false;

    void Build();
    void Setup(const std::string& achievementId, const AchievementStage& stage, const Sprite& cupIcon,
               const Sprite& giftSprite, bool isCompleted, int progress, bool isCenter, int required, bool isClaimed,
               bool isFirstClaimed, std::string_view nameTerm);
    void SetupNoProgress(const std::string& achievementId, const AchievementStage& stage, const Sprite& cupIcon,
                         const Sprite& giftSprite, bool isCenter, std::string_view nameTerm);
    Handle<CalendarGiftInfoView> SpawnGiftInfo();
    /// Fades the card's face while the medals are still locked; the gift bubble it opens stands clear of the fade.
    void SetLockedLook(bool isLocked);
    /// Marks how many of the card's medals the player has won.
    void ShowMedalsWon(int won, int medals);
    /// The medals the pips show won, and all that they show.
    std::pair<int, int> MedalsMarked() const;
    Promise<> AnimateScale(bool isHide);
    Promise<> Wait();
    void KillTweens();

    const AchievementStage& Stage() const { return _stage; }
    bool IsCenterInfo() const { return _isCenterInfo; }
    const std::string& AchievementId() const { return _achievementId; }
    const Sprite& StageIcon() const { return _stageIcon; }
    float ProgressWidth() const;

private:
    void Awake() override;
    void Translate();
    void ShowIcon(const Sprite& icon, bool isWon);
    void SetBar(int progress, int required);

    Handle<Image> _icon;
    Handle<Node> _giftGo;
    Handle<Image> _giftIcon;
    Handle<Node> _progressGo;
    Handle<Kit::ProgressBar> _progressBar;
    Handle<Label> _progressText;
    Handle<Kit::PushButton> _claimButton;
    Handle<Kit::PushButton> _giftButton;
    Handle<Kit::PushButton> _infoButton;
    Handle<Node> _completedTextGo;
    Handle<Label> _nameText;
    Handle<Node> _rect;
    Handle<CanvasGroup> _face;
    Handle<Node> _medalPips;
    List<Handle<Image>> _pips;
    AchievementStage _stage;
    Tween _scaleTween;
    Tween _waitTween;
    int _completed = 0;
    int _required = 0;
    bool _isCenterInfo = false;
    std::string _achievementId;
    Sprite _stageIcon;
};

/// How an achievement is earned: the medal, the next stage's progress towards its medal, and what it asks.
class AchievementsInfoView : public PopupWindow {
public:
    static constexpr float MaxFill = 654;

    Event<> OnOkClick;

    void Build();
    void Setup(const Sprite& mainIcon, const AchievementStage& nextStage, const Sprite& nextStageSprite, int progress,
               std::string_view titleTerm, std::string_view descriptionTerm, std::string_view nextDescriptionTerm,
               bool isFirstClaimed);
    void SetupFinal(const Sprite& icon, std::string_view titleTerm);
    float FillWidth() const;

private:
    void Awake() override;

    Handle<Image> _icon;
    Handle<Image> _progressIcon;
    Handle<Node> _progressTextGo;
    Handle<Node> _progressCheckGo;
    Handle<Kit::ProgressBar> _progressFill;
    Handle<Label> _titleText;
    Handle<Label> _descriptionText;
    Handle<Label> _progressText;
    Handle<Kit::PushButton> _okButton;
    Handle<Button> _panelButton;
};

/// The window of a claimed stage: its medal over turning rays, the stage filling up, and what it pays.
class AchievementsRewardView : public UiWindow {
public:
    static constexpr float MaxFill = 654;

    /// With the achievement's id.
    Event<std::string> OnContinue;

    void Build();
    void Setup(const AchievementRewardData& reward, std::string_view descriptionTerm);
    Handle<ClaimRewardViewItem> CreateClaimRewardView();
    void RebuildLayout();
    Promise<> Show();
    Promise<> Hide();
    /// The back key goes on as the window's button would, once it takes a tap. Whether it did.
    bool TakeBackKey();
    const std::string& Id() const { return _id; }

private:
    void Awake() override;
    void SetCount(int count, int required);

    Handle<Image> _back;
    Handle<Node> _panel;
    Handle<CanvasGroup> _panelCanvasGroup;
    Handle<Image> _medalIcon;
    Handle<Image> _progressIcon;
    Handle<Node> _progressTextGo;
    Handle<Node> _progressCheckGo;
    Handle<Kit::ProgressBar> _progressFill;
    Handle<Node> _progressIconRect;
    Handle<Node> _raysRect;
    Handle<Node> _layoutGroupRect;
    Handle<Label> _descriptionText;
    Handle<Label> _medalText;
    Handle<Label> _progressText;
    Handle<Kit::PushButton> _okButton;
    Tween _sequence;
    Tween _showSequence;
    Tween _raysTween;
    std::string _id;
    float _bgAlpha = 1;
};

}  // namespace Code
