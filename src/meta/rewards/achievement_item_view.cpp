/*
 * Builds and fills three achievement views: the card, the window that explains an achievement, and
 * the window that celebrates a medal just won. In each one Build lays out the nodes and keeps
 * handles to them, and Awake and the Setup methods then write through those handles, so Build has
 * to come first. The caller hands in the data to show, and taps go back out as events; nothing
 * here changes the player's progress. The two windows share one kind of counted bar.
 */
#include "meta/rewards/achievement_item_view.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/rewards/claim_reward_view_item.h"
#include "ui/widgets/calendar_gift_info_view.h"

namespace Code {
namespace {

constexpr float FinishedStageHold = 0.4f;
/// How long the next medal takes to grow in at the bar's end.
constexpr float NextMedalGrowth = 0.2f;
/// A card's corners hold a small info mark and the next prize, leaving the medal most of the card's top.
constexpr float CornerSize = 84;
constexpr float CornerInset = 8;
constexpr float MedalSize = 178;
/// The name keeps off the card's sides as the words on every card do.
constexpr float NameInset = 32;
/// A shade that keeps a grey medal's rim and picture apart on the white card.
constexpr Color FadedMedal{0.78f, 0.81f, 0.91f, 1};

std::string Count(int value, int max) {
    return Format("{0}/{1}", value, max);
}

void SetAlpha(Image& image, float alpha) {
    image.Color = image.Color.WithAlpha(alpha);
}

/// A medal not won yet shows faded: its art in soft greys, whole and clear, rather than see-through and washed out on
/// the white card.
void ShowMedal(Image& image, bool isWon) {
    // A won medal wears the default material, and MedalsMarked tells won pips from grey ones by
    // comparing with exactly that. Give won medals another material and its count drops to zero.
    image.Material = isWon ? Material() : Material::Grey().SetColor("_Color", FadedMedal);
    SetAlpha(image, 1);
}

/// A bar whose fill carries the count of the next stage, or a check mark once the last is claimed: the bar, its
/// count's group, the count, and the check's group.
std::tuple<Handle<Kit::ProgressBar>, Handle<Node>, Handle<Label>, Handle<Node>> CountedBar(Kit::Box bar, Color color,
                                                                                           float height, float width,
                                                                                           float checkSize) {
    const Handle<Kit::ProgressBar> fill = Kit::Bar(bar, color, height).Width(width).Left(0).AtY(0);
    fill->Fill->FillMethod = FillMethod::Horizontal;
    // The count and the check each fill the whole bar, one over the other, so callers must keep
    // just one of the two groups active.
    const auto count = Kit::Group(fill->Self(), "Count").Fill();
    const Handle<Label> text = Kit::BarText(count);
    const auto check = Kit::Group(fill->Self(), "Check").Fill();
    Kit::Icon(check, "glyph/check-bold", checkSize, Theme::Ink);
    // The count's group and the check's are both Handle<Node>, so swapping them would still
    // compile. Both callers unpack with std::tie in this order.
    return {fill, count, text, check};
}

}  // namespace

REGISTER_TEMPLATE(AchievementItemView);
REGISTER_TEMPLATE(AchievementsInfoView);
REGISTER_TEMPLATE(AchievementsRewardView);

// A card

void AchievementItemView::Build() {
    // The centred pivot makes AnimateScale shrink and grow the card about its middle.
    const auto place = Kit::Place(this).Size(Width, Height).Pivot(0.5f, 0.5f);
    _rect = place;
    const auto card = Kit::Card(place, Theme::Paper, 48).Fill();
    // One group over the whole card lets SetLockedLook fade everything on it with a single alpha.
    _face = card.With<CanvasGroup>();
    // The medal stands below the corners' buttons, clear of them, and a long name takes a second line that still ends
    // above the Claim button.
    const float medalTop = CornerInset + CornerSize + 2;
    _icon = Kit::Icon(card, {}, MedalSize).Top(medalTop).Named("Medal");
    // With the present sizes the medal starts at 8 + 84 + 2 = 94 and the name at 94 + 178 + 2 =
    // 274, which leaves the name 366 - 274 = 92 in height. A larger medal or corner takes its room
    // from the name.
    const float nameTop = medalTop + MedalSize + 2;
    _nameText =
        Kit::Paragraph(card, {}, Theme::Small).FillWidth(NameInset).Height(366 - nameTop).Top(nameTop).Named("Name");

    // The corners' marks are small, and what takes their touches reaches a touch across around them.
    constexpr float Reach = (Theme::TouchSize - CornerSize) / 2;
    _infoButton = Kit::InfoButton(card, "Info", CornerSize).Left(CornerInset - Reach).Top(CornerInset - Reach);
    // The box is TouchSize wide but pushed outwards by Reach, so its centre stays CornerInset +
    // CornerSize / 2 = 50 from the card's right and top edges, whatever TouchSize is.
    const auto gift =
        Kit::BareButton(card, "Gift").Size(Theme::TouchSize).Right(CornerInset - Reach).Top(CornerInset - Reach);
    _giftButton = gift;
    _giftGo = gift;
    _giftIcon = Kit::Icon(gift, "emoji/wrapped-gift", CornerSize * 0.8f).Named("GiftIcon");
    // Between the corners, a pip for each of the card's medals, so the tally over the cards counts what they show.
    _medalPips = Kit::Row(card, 2).HugWidth().Height(CornerSize).Top(CornerInset).Named("MedalPips");

    // The Claim button, the progress column and the completed row share this one place. Setup and
    // SetupNoProgress leave exactly one of them active.
    const auto bottom = Kit::Group(card, "Bottom").FillWidth(20).Height(Kit::SmallButtonHeight).Bottom(16);
    _claimButton = Kit::SmallButton(bottom, "Claim", "achievements.claim").Width(280);
    const auto progress = Kit::Column(bottom, 8).Width(MaxProgressWidth).Height(100);
    _progressGo = progress;
    _progressText = Kit::Text(progress, {}, Theme::Small.In(Theme::Quiet)).FillWidth().Height(44);
    _progressBar = Kit::Bar(progress, Theme::Green, 36).Width(MaxProgressWidth);
    _progressBar->Fill->FillMethod = FillMethod::Horizontal;
    const auto done = Kit::Row(bottom, 10).HugWidth().Height(80);
    _completedTextGo = done;
    Kit::Icon(Kit::Circle(done, 56, Theme::Green), "glyph/check-bold", 34);
    Kit::Text(done, "achievements.completed", Theme::Small.In(Theme::Green));
}

void AchievementItemView::Awake() {
    // Each event carries the card that was tapped, so one listener can serve many cards.
    const Handle<AchievementItemView> self(this);
    _giftButton->OnClick.Connect(this, [this, self] { OnGiftClick.Raise(self); });
    _infoButton->OnClick.Connect(this, [this, self] { OnInfoClick.Raise(self); });
    _claimButton->OnClick.Connect(this, [this, self] { OnClaimClick.Raise(self); });
    Localization::OnLanguageChanged().Connect(this, &AchievementItemView::Translate);
}

// The count is text composed from two numbers, so both are kept in fields and it can be written
// again when the language changes.
void AchievementItemView::Translate() {
    _progressText->SetText(Count(_completed, _required));
}

void AchievementItemView::ShowIcon(const Sprite& icon, bool isWon) {
    _stageIcon = icon;
    _icon->Sprite = icon;
    ShowMedal(*_icon, isWon);
}

// Pips are added when short and never removed, only hidden, so a card can be set up again for an
// achievement with fewer medals. With five pips made, a call with won 1 and medals 3 leaves the
// first in colour, the next two grey and the last two hidden.
void AchievementItemView::ShowMedalsWon(int won, int medals) {
    while (_pips.Count() < medals) _pips.Add(Kit::Icon(_medalPips, "emoji/sports-medal", PipSize).Named("Pip"));
    for (int i = 0; i < _pips.Count(); ++i) {
        _pips[i]->Self().SetActive(i < medals);
        // Small medals, each faded as the card's own medal is until it is won: they read as the card's medals.
        ShowMedal(*_pips[i], i < won);
    }
}

// Reads the tally back from the pips themselves: first is the medals shown as won, second all that
// are shown. Pips hidden by ShowMedalsWon are left out, so one won of three gives {1, 3}.
std::pair<int, int> AchievementItemView::MedalsMarked() const {
    std::pair<int, int> marked;
    for (const auto& pip : _pips) {
        if (!pip->Self().ActiveSelf()) continue;
        ++marked.second;
        if (pip->Material == Material()) ++marked.first;
    }
    return marked;
}

// Progress past the goal still gives a full bar: 7 of 5 is held at 1. A goal of zero or less gives
// an empty bar instead of a division by zero.
void AchievementItemView::SetBar(int progress, int required) {
    _progressBar->Fill->FillAmount =
        required > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(required), 0.0f, 1.0f) : 0.0f;
}

float AchievementItemView::ProgressWidth() const {
    return _progressBar->Fill->FillAmount * MaxProgressWidth;
}

// Two flags about claiming do different work here: isFirstClaimed decides only whether the medal
// is in colour, while isClaimed decides what stands at the card's bottom.
void AchievementItemView::Setup(const std::string& achievementId, const AchievementStage& stage, const Sprite& cupIcon,
                                const Sprite& giftSprite, bool isCompleted, int progress, bool isCenter, int required,
                                bool isClaimed, bool isFirstClaimed, std::string_view nameTerm) {
    _stage = stage;
    _isCenterInfo = isCenter;
    _completed = progress;
    _required = required;
    _achievementId = achievementId;
    _nameText->SetTerm(nameTerm);
    ShowIcon(cupIcon, isFirstClaimed);

    // An unclaimed stage shows the Claim button whether or not isCompleted is set. Once it is
    // claimed, the card shows the progress towards the goal, or the completed row if isCompleted
    // is set.
    CanClaim = !isClaimed;
    _claimButton->SetActive(CanClaim);
    _progressGo->SetActive(isClaimed && !isCompleted);
    _completedTextGo->SetActive(isClaimed && isCompleted);
    _giftIcon->Sprite = giftSprite;
    _giftGo->SetActive(!isCompleted);
    // A completed card has its progress column hidden, so the bar and count may keep their old
    // look. The numbers were stored above all the same, and a language change writes them into the
    // hidden label.
    if (!isCompleted) {
        SetBar(progress, required);
        Translate();
    }
}

// For an achievement with nothing counted yet: the medal is grey, there is nothing to claim, and
// the count starts from zero, as in "0/10" for a stage that requires 10.
void AchievementItemView::SetupNoProgress(const std::string& achievementId, const AchievementStage& stage,
                                          const Sprite& cupIcon, const Sprite& giftSprite, bool isCenter,
                                          std::string_view nameTerm) {
    _stage = stage;
    _isCenterInfo = isCenter;
    _achievementId = achievementId;
    _completed = 0;
    _required = stage.Required;
    _nameText->SetTerm(nameTerm);
    ShowIcon(cupIcon, false);
    CanClaim = false;
    _claimButton->SetActive(false);
    _completedTextGo->SetActive(false);
    _progressGo->SetActive(true);
    // Any goal above zero gives an empty bar here; the real one goes into the text through
    // _required.
    SetBar(0, 1);
    _giftIcon->Sprite = giftSprite;
    _giftGo->SetActive(true);
    Translate();
}

/// The bubble hangs under the gift, or stands above it when it would reach down onto the menu's bar.
Handle<CalendarGiftInfoView> AchievementItemView::SpawnGiftInfo() {
    const Handle<CalendarGiftInfoView> bubble = ObjectPool::CreatePoolAndSpawn<CalendarGiftInfoView>(_rect);
    const Rect gift = _giftGo->WorldRect();
    const Node& root = Canvas::Above(*_rect)->RootCanvas()->Self();
    const Rect screen = root.WorldRect();
    // World size of one canvas unit. The rects are in world space while the bar's height and the
    // bubble's reach are in canvas units: a canvas 2000 units high that spans 10 in the world
    // gives 0.005.
    const float unit = screen.Height() / root.Height();
    const bool isAbove = gift.Min.y - screen.Min.y < (Theme::BottomBarHeight + CalendarGiftInfoView::Reach) * unit;
    bubble->SetAbove(isAbove);
    // The bubble is a child of the card's rect, so the world point at the gift's upper or lower
    // edge is turned into the card's own space.
    bubble->Self().SetLocalPosition(
        _rect->InverseTransformPoint({gift.Center().x, isAbove ? gift.Max().y : gift.Min.y}));
    return bubble;
}

void AchievementItemView::SetLockedLook(bool isLocked) {
    _face->Alpha = isLocked ? LockedAlpha : 1;
}

// The tween is returned for the caller to await and also kept, so that KillTweens can reach it.
// Wait does the same with its delay.
Promise<> AchievementItemView::AnimateScale(bool isHide) {
    _scaleTween = Tweens::Scale(_rect, isHide ? 0.0f : 1.0f, 0.3f);
    return _scaleTween;
}

Promise<> AchievementItemView::Wait() {
    _waitTween = Tweens::DelayedCall(this, 0.25f);
    return _waitTween;
}

void AchievementItemView::KillTweens() {
    _scaleTween.Kill(true);
    _waitTween.Kill(true);
}

// The info window

void AchievementsInfoView::Build() {
    const auto popup = BuildPopup();
    _panelButton = popup.BackgroundButton();
    _titleText = Kit::Title(popup);
    _icon = Kit::Icon(popup, {}, 300);
    _descriptionText = Kit::Paragraph(popup).Width(760).Height(170);

    const auto bar = Kit::Group(popup, "Progress").Size(MaxFill + 120, 130);
    std::tie(_progressFill, _progressTextGo, _progressText, _progressCheckGo) =
        CountedBar(bar, Theme::Green, 56, MaxFill, 44);
    // The group is 120 wider than the bar and the icon is 130 wide, so the icon covers the last 10
    // units of the bar's end.
    _progressIcon = Kit::Icon(bar, {}, 130).Right(0).AtY(0);

    _okButton = Kit::TextButton(popup, "Ok", "achievements.info_ok");
}

void AchievementsInfoView::Awake() {
    _okButton->OnClick.Connect(this, OnOkClick);
    // A tap on the background raises the same event as the OK button, so listeners can't tell the
    // two apart.
    _panelButton->OnClick.Connect(this, OnOkClick);
    PopupWindow::Awake();
}

float AchievementsInfoView::FillWidth() const {
    return _progressFill->Fill->FillAmount * MaxFill;
}

// Shows the way to the next stage. With progress 3 and a requirement of 12 the text is "3/12" and
// the bar is filled to 0.25. The large medal is in colour only if isFirstClaimed is set.
void AchievementsInfoView::Setup(const Sprite& mainIcon, const AchievementStage& nextStage,
                                 const Sprite& nextStageSprite, int progress, std::string_view titleTerm,
                                 std::string_view descriptionTerm, std::string_view nextDescriptionTerm,
                                 bool isFirstClaimed) {
    _icon->Sprite = mainIcon;
    ShowMedal(*_icon, isFirstClaimed);
    _progressIcon->Sprite = nextStageSprite;
    SetAlpha(*_progressIcon, 1);
    _progressText->SetText(Count(progress, nextStage.Required));
    _progressFill->Fill->FillAmount =
        nextStage.Required > 0 ? static_cast<float>(progress) / static_cast<float>(nextStage.Required) : 0.0f;
    // Both groups are switched explicitly because SetupFinal leaves them the other way round, and
    // the same window may be filled again after it.
    _progressTextGo->SetActive(true);
    _progressCheckGo->SetActive(false);
    _titleText->SetTerm(titleTerm);
    // The inner term is translated first and then handed to the outer one as an argument, so the
    // result is set as finished text and not as a term.
    _descriptionText->SetText(Localization::TranslateCount(descriptionTerm, nextStage.Required,
                                                           Localization::Translate(nextDescriptionTerm)));
}

// With no next stage to count towards, the same medal stands in both places, and the full bar
// carries the check. The count's text is left as it was, since its group is hidden.
void AchievementsInfoView::SetupFinal(const Sprite& icon, std::string_view titleTerm) {
    _icon->Sprite = icon;
    _progressIcon->Sprite = icon;
    ShowMedal(*_icon, true);
    SetAlpha(*_progressIcon, 1);
    _progressTextGo->SetActive(false);
    _progressCheckGo->SetActive(true);
    _progressFill->Fill->FillAmount = 1;
    _titleText->SetTerm(titleTerm);
    _descriptionText->SetTerm("achievements.all_claimed");
}

// The reward window

void AchievementsRewardView::Build() {
    // The title, the medal's name and its line stand on the dim itself, over the rewards tab's cards.
    _back = Kit::Backdrop(Kit::Window(this), Theme::DeepDim);
    const auto panel = Kit::Group(this, "Panel").Size(Theme::ContentWidth, 1900).AtY(40);
    _panel = panel;
    _panelCanvasGroup = panel.With<CanvasGroup>();
    Kit::Text(panel, "achievements.reward_title", Theme::Display.In(Theme::White)).Width(Theme::ContentWidth).Top(40);

    const auto medal = Kit::Group(panel, "Medal").Size(620).Top(200);
    _raysRect = Kit::Rays(medal, 900).Pivot(0.5f, 0.5f);
    _medalIcon = Kit::Icon(medal, {}, 440);
    _medalText = Kit::Text(panel, {}, Theme::Title.In(Theme::White)).Width(Theme::ContentWidth).Top(830);
    _descriptionText = Kit::Paragraph(panel, {}, Theme::Body.Sized(56).In(Theme::Line)).Size(900, 150).Top(950);

    const auto bar = Kit::Group(panel, "Progress").Size(MaxFill + 150, 150).Top(1120);
    std::tie(_progressFill, _progressTextGo, _progressText, _progressCheckGo) =
        CountedBar(bar, Theme::Gold, 60, MaxFill, 48);
    // Setup scales this group down, up and in a punch; the centred pivot keeps the medal in place
    // meanwhile.
    const auto progressIcon = Kit::Group(bar, "NextMedal").Size(150).Right(0).AtY(0).Pivot(0.5f, 0.5f);
    _progressIconRect = progressIcon;
    _progressIcon = Kit::Icon(progressIcon, {}, 150);

    _layoutGroupRect = Kit::Row(panel, Theme::Gap).FillWidth().Height(ClaimRewardViewItem::Side).Top(1320);
    _okButton = Kit::TextButton(panel, "Continue", "achievements.continue").Top(1700);
}

void AchievementsRewardView::Awake() {
    // The backdrop's designed alpha has to be read before the first Show, which sets the colour's
    // alpha to 0 and then fades back to this value.
    _bgAlpha = _back->Color.A;
    _okButton->OnClick.Connect(this, [this] { OnContinue.Raise(_id); });
    Disable();
}

void AchievementsRewardView::SetCount(int count, int required) {
    _progressText->SetText(Count(count, required));
}

// Prepares the window and starts its animation; Show only fades it in. OpenedStageIndex must be a
// valid index into the stages. For a stage of 10 followed by one of 25 with 12 done, the count
// runs from 0/10 to 10/10, the medal is swapped, and the count runs on from 0/25 to 12/25.
void AchievementsRewardView::Setup(const AchievementRewardData& reward, std::string_view descriptionTerm) {
    const AchievementData& data = *reward.Data;
    const int stage = reward.OpenedStageIndex;
    _id = data.id;
    const Sprite medal = data.SpriteRefs.GetOr(stage);
    _medalIcon->Sprite = medal;
    _progressIcon->Sprite = medal;
    const bool hasNext = data.Stages.HasIndex(stage + 1);
    const int required = data.Stages[stage].Required;

    _progressTextGo->SetActive(true);
    _progressCheckGo->SetActive(false);
    // An earlier run may have been killed while the medal was shrunk or enlarged, so its scale is
    // put back before the new run.
    _progressIconRect->SetLocalScale(1);
    SetCount(0, required);
    _progressFill->Fill->FillAmount = 0;
    _medalText->SetTerm(data.Name);
    _descriptionText->SetTerm(descriptionTerm);

    // A sequence left from an earlier Setup would go on writing to the same bar, count and medal.
    _sequence.Kill();
    const Handle<Image> fill = _progressFill->Fill;
    _sequence =
        Tweens::Sequence(this)
            .AppendInterval(0.7f)
            .Append(Tweens::Value(this, 0.0f, 1.0f, 1, [fill](float amount) { fill->FillAmount = amount; }))
            .Join(Tweens::Count(this, 0, required, 1, [this, required](int value) { SetCount(value, required); }));
    if (hasNext) {
        const int nextRequired = data.Stages[stage + 1].Required;
        const int nextProgress = std::clamp(reward.NextStageProgress, 0, nextRequired);
        const Sprite nextMedal = data.SpriteRefs.GetOr(stage + 1);
        // The medal just won stays full for a moment before the next one takes its place.
        _sequence.AppendInterval(FinishedStageHold)
            .Append(Tweens::Scale(_progressIconRect, 0, 0.2f))
            .AppendCallback([this, fill, nextRequired, nextMedal] {
                // Runs when the medal is scaled to 0, so the change of sprite isn't seen.
                fill->FillAmount = 0;
                SetCount(0, nextRequired);
                _progressIcon->Sprite = nextMedal;
            })
            .Append(Tweens::Scale(_progressIconRect, 1.2f, NextMedalGrowth));
        // What the player has of the next medal counts up while that medal grows in, so that the bar does not stand
        // empty beside a card that shows some of it.
        if (nextProgress > 0) {
            // 12 of 25 gives 0.48. The two joined tweens run alongside the growth appended just
            // before, so they must be added ahead of the closing scale, or they would run with
            // that instead.
            const float share =
                nextRequired > 0 ? static_cast<float>(nextProgress) / static_cast<float>(nextRequired) : 0;
            _sequence
                .Join(Tweens::Value(this, 0.0f, share, NextMedalGrowth,
                                    [fill](float amount) { fill->FillAmount = amount; }))
                .Join(Tweens::Count(this, 0, nextProgress, NextMedalGrowth,
                                    [this, nextRequired](int value) { SetCount(value, nextRequired); }));
        }
        // The medal grew past its size to 1.2, and this settles it back to 1.
        _sequence.Append(Tweens::Scale(_progressIconRect, 1, 0.1f));
    } else {
        // After the last stage the bar stays full, the medal gives one punch, and the check takes
        // the count's place.
        _sequence.Append(Tweens::PunchScale(_progressIconRect, 0.2f, 0.4f, 0, 1)).AppendCallback([this] {
            _progressTextGo->SetActive(false);
            _progressCheckGo->SetActive(true);
        });
    }

    _raysTween.Kill();
    _raysRect->SetLocalRotation(0);
    // Half a turn in 15 seconds is 12 degrees a second, and linear easing keeps that speed even.
    // The loop has no end, so it turns until Hide or another Setup kills it.
    _raysTween = Tweens::Rotate(_raysRect, -180, 15).SetEase(Ease::Linear).SetLoops(-1);
}

Handle<ClaimRewardViewItem> AchievementsRewardView::CreateClaimRewardView() {
    const auto item = ObjectPool::CreatePoolAndSpawn<ClaimRewardViewItem>(_layoutGroupRect);
    // A pooled item may come back with a scale left from earlier use.
    item->Self().SetLocalScale(1);
    return item;
}

// CreateClaimRewardView doesn't refresh the row, so call this once the last item has been added.
void AchievementsRewardView::RebuildLayout() {
    Layout::Refresh(*_layoutGroupRect);
}

Promise<> AchievementsRewardView::Show() {
    Enable();
    _back->Color = _back->Color.WithAlpha(0);
    _panelCanvasGroup->Alpha = 0;
    _panelCanvasGroup->Interactable = false;
    // Touches are blocked from the first frame, so none reach the screen behind, but the Continue
    // button answers only once the fade is complete.
    _panelCanvasGroup->BlocksRaycasts = true;
    _layoutGroupRect->SetLocalScale(0);
    _showSequence.Kill();
    _showSequence = Tweens::Sequence(this)
                        .Append(Tweens::Scale(_layoutGroupRect, 1, ShowDuration))
                        .Join(Tweens::Fade(_back, _bgAlpha, ShowDuration))
                        .Join(Tweens::Fade(_panelCanvasGroup, 1, ShowDuration))
                        .OnComplete(this, [this] { _panelCanvasGroup->Interactable = true; });
    return _showSequence;
}

// The back key counts as a press of Continue, and only while the view is enabled.
bool AchievementsRewardView::TakeBackKey() {
    return IsEnabled() && Kit::PressForKey(*_okButton);
}

Promise<> AchievementsRewardView::Hide() {
    // The running tweens go first: a show sequence still under way would keep raising the alphas
    // against the fades below and make the panel interactable again at its end.
    _raysTween.Kill();
    _sequence.Kill();
    _showSequence.Kill();
    _panelCanvasGroup->Interactable = false;
    _panelCanvasGroup->BlocksRaycasts = false;
    Tweens::Fade(_back, 0, HideDuration).SetUnscaled();
    Tweens::Fade(_panelCanvasGroup, 0, HideDuration).SetUnscaled();
    // Only this tween is returned, but the two fades last just as long, so awaiting it covers them
    // as well. The view itself stays enabled afterwards.
    return Tweens::Scale(_layoutGroupRect, 0, HideDuration).SetUnscaled();
}

}  // namespace Code
