#include "views/events/quests/daily_quests_view.h"

#include "content/configs/daily_quest_config.h"
#include "events/quests/daily_quest_progress.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/widgets/calendar_gift_info_view.h"

namespace Code {
namespace {

/// The title's row, and the room between it and the quests under it.
constexpr float HeadTop = 20;
constexpr float HeadHeight = 64;
constexpr float HeadGap = 12;
constexpr float CaptionSize = Theme::LeastTextSize;
/// The count, or the tick or the padlock in its place, stands this far inside a quest's top.
constexpr float TileCountTop = 14;
constexpr float TileCountHeight = 52;
/// A caption of two lines lifts the count towards the top, but not onto its edge.
constexpr float LeastTileCountTop = 10;
/// Two lines of the caption, as the text sets them.
constexpr float TileCaptionHeight = Label::HeightOfLines(2, CaptionSize);
/// A quest holds its count and two lines of caption above its lip, one clear of the other.
constexpr float ItemHeight = TileCountTop + TileCountHeight + TileCaptionHeight + Theme::Lip + 1;
/// The quests' row stands this far inside the card's sides, with this much between two quests; a caption this far
/// inside its quest's. Once the secret picture stands beside three quests, four share the row: it reaches near the
/// card's sides and its captions near their quests' edges, so that a word such as "Geheimbild" or "secrète" still
/// takes its line at the smallest text.
constexpr float QuestsInset = 8;
constexpr float QuestsApart = 6;
constexpr float TileCaptionInset = 2;
/// Where every caption still reads whole at the smallest text, the quests take the gutters of the look's cards, and
/// their captions room inside their edges: a caption that would fill its quest from edge to edge breaks onto its
/// second line instead. Four in a row, or three on a card narrowed beside the wheel, keep the close ones above.
constexpr float RoomyInset = 20;
constexpr float RoomyApart = 20;
constexpr float RoomyCaptionInset = 14;
/// Between the quests' row and the week's track under it.
constexpr float QuestsGap = 12;
constexpr float BodyTopWithStreak = HeadTop + HeadHeight + HeadGap;
constexpr float BodyTopDefault = 140;
/// The streak's own row under the quests: a line that says what its days are, clear of the days' circles under it, and
/// the track with the gift, as tall as a day's circle.
constexpr float StreakCaptionHeight = 40;
constexpr float StreakCaptionGap = 9;
constexpr float StreakTrackHeight = 66;
constexpr float StreakBottom = 16;
constexpr float StreakGoalSize = 66;
/// A day's number stands larger than the captions, so that the week reads at a glance.
constexpr float StreakDaySize = Theme::Strong.Size;
constexpr float StreakGiftSize = 84;
/// The gift, which reaches past the track, stands this far clear of the face's foot above the lip.
constexpr float StreakClearBottom = Theme::Lip + StreakBottom + (StreakGiftSize - StreakTrackHeight) / 2;
constexpr float StreakHeight = StreakCaptionHeight + StreakCaptionGap + StreakTrackHeight;
/// A card lower than the whole takes what it lacks from the gaps between its rows, down to these.
constexpr float LeastHeadTop = 12;
constexpr float LeastHeadGap = 11;
constexpr float LeastQuestsGap = 7;
constexpr float LeastStreakBottom = Theme::Lip;
/// The picture's disc before the title reaches over and under the title's row, but keeps a little of the least room
/// there: a card squeezed to its least gaps still has the disc clear of its top and of the quests.
constexpr float HeroSize = HeadHeight + 2 * std::min(LeastHeadTop, LeastHeadGap) - 4;
constexpr float Squeezable = (HeadTop - LeastHeadTop) + (HeadGap - LeastHeadGap) + (QuestsGap - LeastQuestsGap) +
                             (StreakBottom - LeastStreakBottom);
// So the win's carousel, which is lower than the gallery's row, still stands the gift clear of the lip.
static_assert(BodyTopWithStreak + ItemHeight + QuestsGap + StreakHeight + StreakClearBottom - Squeezable <=
              std::min(DailyQuestsView::CardHeight, CardsScrollWinView::CardSize.y));

/// Where day `day` (1 to 7, the seventh the gift's) stands along the track, as a share of its width.
float StreakDayAnchor(int day) {
    return (static_cast<float>(day) - 0.5f) / static_cast<float>(DailyStreakProgressBarView::TotalProgress);
}

std::string OverTarget(int current, int max) {
    return Format("{0}/{1}", current, max);
}

}  // namespace

REGISTER_TEMPLATE(DailyQuestItemView);
REGISTER_TEMPLATE(DailyQuestsView);
REGISTER_TEMPLATE(DailyQuestsWinCard);

// One quest

void DailyQuestItemView::Build() {
    const auto card = Kit::Card(Kit::Place(this).Size(240, ItemHeight), Theme::Paper, 40).Fill();
    // The count over a caption of two lines of the smallest text, both above the card's lip.
    const auto top = Kit::Group(card, "Top").FillWidth(8).Height(TileCountHeight).Top(TileCountTop);
    _top = top;
    _topText = Kit::Text(top, {}, Theme::Heading.Sized(50)).Fill();
    _checkmarkGo = Kit::Circle(top, 56, Theme::Green);
    Kit::Icon(_checkmarkGo, "glyph/check-bold", 36);
    _lockGo = Kit::Icon(top, "emoji/locked", 56);
    _bottomText = Kit::Paragraph(card, {}, Theme::Small.Sized(CaptionSize))
                      .FillWidth(TileCaptionInset)
                      .Height(TileCaptionHeight)
                      .Bottom(Theme::Lip + 1);
    FontSizeMax = _bottomText->FontSize;
}

void DailyQuestItemView::Setup(const Ref<DailyQuestProgress>& progress, const Ref<DailyQuestConfig>& config) {
    _progress = progress;
    _config = config;
    _secretTerm.clear();
    SetValues(progress->LastSeenCurrent, progress->Target);
}

void DailyQuestItemView::SetupSecret(std::string_view term) {
    _secretTerm = term;
    _progress = nullptr;
    _config = nullptr;
    _topText->SetText("{0}/{0}");
}

void DailyQuestItemView::SetValues(int current, int max) {
    _topText->SetText(OverTarget(current, max));
}

void DailyQuestItemView::SetCaptionInset(float inset) {
    Kit::Place(_bottomText->Self()).FillWidth(inset);
}

void DailyQuestItemView::CentreContent(int lines, float lineHeight) {
    // The caption hangs from the count; what its box leaves under its last line, and the lip's gap, is shared with the
    // room above the count.
    const float spare = std::max(0.0f, TileCaptionHeight - static_cast<float>(lines) * lineHeight);
    const float below = 1 + spare;
    const float lift = std::min((TileCountTop - below) / 2, TileCountTop - LeastTileCountTop);
    Kit::Place(_top).Top(TileCountTop - lift);
    Kit::Place(_bottomText->Self()).Bottom(Theme::Lip + 1 + lift);
}

void DailyQuestItemView::SetBottomText() {
    if (_config && _progress) {
        _bottomText->SetText(_config->GetTerm(*_progress));
    } else if (!_secretTerm.empty()) {
        _bottomText->SetTerm(_secretTerm);
    }
}

Node& DailyQuestItemView::TopTextTransform() const {
    return _topText->Self();
}

void DailyQuestItemView::ResetScales() {
    _checkmarkGo->SetLocalScale(1);
    _lockGo->SetLocalScale(1);
    _topText->Self().SetLocalScale(1);
}

void DailyQuestItemView::EnableCheckmark() {
    ResetScales();
    _isLockEnabled = false;
    _tween.Kill();
    _checkmarkGo->SetActive(true);
    _topText->SetActive(false);
    _lockGo->SetActive(false);
}

void DailyQuestItemView::DisableCheckmark() {
    ResetScales();
    _isLockEnabled = false;
    _checkmarkGo->SetActive(false);
    _topText->SetActive(true);
    _lockGo->SetActive(false);
}

void DailyQuestItemView::EnableLock() {
    ResetScales();
    _isLockEnabled = true;
    _tween.Kill();
    _checkmarkGo->SetActive(false);
    _topText->SetActive(false);
    _lockGo->SetActive(true);
}

void DailyQuestItemView::DisableLock() {
    DisableCheckmark();
}

Tween DailyQuestItemView::AnimateCheckmark(float speed) {
    _tween.Kill();
    _checkmarkGo->SetLocalScale(0);
    const Tween sequence = Tweens::Sequence(this);
    if (_isLockEnabled) {
        sequence.Append(Tweens::Scale(_lockGo, 0, 0.2f / speed));
    } else {
        sequence.Append(Tweens::Fade(_topText, 0, 0.2f / speed));
    }
    sequence.AppendCallback([this] {
        if (!_isLockEnabled) {
            _topText->SetActive(false);
            _topText->Color = _topText->Color.WithAlpha(1);
            _topText->Self().SetLocalScale(1);
        }
        _checkmarkGo->SetActive(true);
    });
    sequence.Append(Tweens::Scale(_checkmarkGo, 1, 0.4f));
    return _tween = sequence;
}

// The streak

REGISTER_TEMPLATE(DailyStreakProgressBarView);

void DailyStreakProgressBarView::Build() {
    const auto bar = Kit::Place(this).Height(StreakCaptionHeight + StreakCaptionGap + StreakTrackHeight);
    _caption = Kit::Text(bar, {}, Theme::Caption.In(Theme::White)).FillWidth().Height(StreakCaptionHeight).Top(0);
    const auto row = Kit::Group(bar, "Track").FillWidth().Height(StreakTrackHeight).Bottom(0);
    const auto track = Kit::Bar(row, Theme::Gold, 22).FillWidth().AtY(0);
    _fill = track->Fill;
    _fill->FillMethod = FillMethod::Horizontal;
    // The seventh day is the gift's.
    for (int i = 0; i < TotalProgress - 1; ++i) {
        Goal goal;
        const auto place = Kit::Group(row, "Goal").Size(StreakGoalSize);
        place.Root->SetAnchor({StreakDayAnchor(i + 1), 0.5f}).SetAnchoredPosition({0, 0});
        goal.Transform = place;
        goal.Background = Kit::Circle(place, StreakGoalSize, Theme::White);
        goal.Fill = Kit::Circle(place, StreakGoalSize, Theme::Gold);
        goal.Fill->FillMethod = FillMethod::Radial;
        goal.Label = Kit::Text(place, {}, Theme::Small.Sized(StreakDaySize).In(Theme::Quiet));
        goal.Label->SetText(std::to_string(i + 1));
        goal.Checkmark = Kit::Icon(place, "glyph/check-bold", 42);
        _goals.Add(goal);
    }
    const auto reward = Kit::Group(row, "Reward").Size(StreakGiftSize);
    reward.Root->SetAnchor({StreakDayAnchor(TotalProgress), 0.5f}).SetAnchoredPosition({0, 0}).SetPivot({0.5f, 0.5f});
    _reward = reward;
    // A tap on the gift, or a finger's breadth around it, shows what it holds, as the calendar's gifts do.
    const auto button = Kit::BareButton(reward, "Gift").Size(Theme::TouchSize).Pivot(0.5f, 0.5f);
    button->OnClick.Connect(this, OnGiftClick);
    Kit::Icon(button, "emoji/wrapped-gift", StreakGiftSize);
    const auto check = Kit::Circle(reward, 40, Theme::Green).At(28, -26);
    Kit::Icon(check, "glyph/check-bold", 26);
    _rewardCheckmark = check;
    _giftInfo = Kit::View<CalendarGiftInfoView>(reward);
}

void DailyStreakProgressBarView::ShowGift(const List<Ref<ICurrency>>& rewards, CurrencyProcessor& currency,
                                          float roof) {
    // Beside the gift, over the track's last days: over it, the bubble would hide the secret picture's Play.
    _giftInfo->PlaceUnderRoof(*_reward, Self(), StreakGiftSize / 2, roof);
    _giftInfo->ShowRewards(rewards, currency);
}

void DailyStreakProgressBarView::HideGift() {
    _giftInfo->Hide(true);
}

void DailyStreakProgressBarView::SetCaption(std::string_view term) {
    _caption->SetTerm(term);
}

void DailyStreakProgressBarView::ShowDaysCaption() {
    _caption->SetText(Localization::TranslateCount("daily_quests.streak_caption", TotalProgress));
}

float DailyStreakProgressBarView::GetFillAmount(int progress) const {
    if (progress < 1) return 0;
    // The last day's fill ends on the gift, which stands half a day in from the track's end.
    const int day = progress >= TotalProgress ? TotalProgress : std::min(progress, _goals.Count());
    return std::clamp(StreakDayAnchor(day), 0.0f, 1.0f);
}

void DailyStreakProgressBarView::SetGoal(int index, bool completed) {
    const Goal& goal = _goals[index];
    goal.Fill->FillAmount = completed ? 1.0f : 0.0f;
    goal.Label->SetText(std::to_string(index + 1));
    goal.Label->SetActive(!completed);
    goal.Checkmark->SetActive(completed);
}

void DailyStreakProgressBarView::SetProgress(int progress) {
    _sequence.Kill();
    progress = std::clamp(progress, 0, TotalProgress);
    _currentProgress = progress;
    _fill->FillAmount = GetFillAmount(progress);
    for (int i = 0; i < _goals.Count(); ++i) SetGoal(i, i < progress);
    _reward->SetLocalScale(1);
    _rewardCheckmark->SetActive(progress == TotalProgress);
    if (progress == TotalProgress) _rewardAnimationPlayed = true;
}

Tween DailyStreakProgressBarView::AnimateProgress(int progress, float speed) {
    progress = std::clamp(progress, 0, TotalProgress);
    if (progress <= _currentProgress) {
        SetProgress(progress);
        return Tweens::Sequence(this);
    }
    _sequence.Kill();
    const Tween sequence = Tweens::Sequence(this);
    for (int k = _currentProgress + 1; k <= progress; ++k) {
        const Handle<Image> fill = _fill;
        sequence.Append(
            Tweens::Value(this, GetFillAmount(k - 1), GetFillAmount(k), _fillDuration / speed, [fill](float amount) {
                fill->FillAmount = amount;
            }).SetEase(_fillEase));
        if (k <= _goals.Count()) {
            const float at = std::max(0.0f, sequence.Duration() - _goalPunchOverlap);
            sequence.InsertCallback(at, [this, k] {
                const Goal& goal = _goals[k - 1];
                goal.Label->SetActive(false);
                goal.Checkmark->SetActive(true);
                const Handle<Image> circle = goal.Fill;
                Tweens::Value(this, 0.0f, 1.0f, _goalFillDuration, [circle](float amount) {
                    circle->FillAmount = amount;
                }).SetEase(_fillEase);
                PunchGoal(goal);
            });
        }
        sequence.AppendCallback([this, k] {
            _currentProgress = k;
            if (k != TotalProgress || _rewardAnimationPlayed) return;
            _rewardAnimationPlayed = true;
            PunchReward();
            ShowRewardCheckmark();
        });
    }
    return _sequence = sequence;
}

Tween DailyStreakProgressBarView::PunchGoal(const Goal& goal) {
    Tweens::Kill(goal.Transform);
    goal.Transform->SetLocalScale(1);
    return Tweens::PunchScale(goal.Transform, _goalPunchScale, _goalPunchDuration, 1, 0.5f);
}

void DailyStreakProgressBarView::PunchReward() {
    _rewardTween.Kill();
    _reward->SetLocalScale(1);
    _rewardTween = Tweens::PunchScale(_reward, _rewardPunchScale, _rewardPunchDuration, 1, 0.5f);
}

void DailyStreakProgressBarView::ShowRewardCheckmark() {
    _rewardCheckmark->SetActive(true);
    _rewardCheckmark->SetLocalScale(0);
    Tweens::Scale(_rewardCheckmark, 1, 0.2f).SetEase(Ease::OutBack);
}

void DailyStreakProgressBarView::OnDestroy() {
    _sequence.Kill();
    _rewardTween.Kill();
}

// The card

void DailyQuestsView::Build() {
    const auto card = Kit::GradientCard(Kit::Place(this).Size(CardWidth, CardHeight), Theme::Meadow).Fill();
    _canvasGroup = Kit::Box(this).With<CanvasGroup>();
    // The title gives up what the timer beside it takes, shrinking as the card narrows beside the wheel.
    const auto head = Kit::Row(card, 20).FillWidth(44, 40).Height(HeadHeight).Top(HeadTop).Aligned(Kit::Align::Left);
    _head = head;
    // The card's picture stands before its title, on a disc that reaches over and under the title's row, as the other
    // cards' pictures stand on theirs: the rows of quests leave it no more room than that. Medal plates may stand over
    // it, as over any picture that only goes with the title.
    const auto disc = Kit::Circle(head, HeroSize, Theme::White.WithAlpha(0.15f)).Named("Hero");
    Kit::Icon(disc, "quests/hero").Fill(HeroSize * 0.14f);
    const auto title = Kit::Text(head, "daily_quests.title", Theme::Heading.Sized(58).In(Theme::White)).Grow();
    title.TextAligned(TextAlign::Left)->MinFontScale = Theme::LeastTextSize / 58;
    _timer = Kit::TimerPlate(head, Theme::Shade, HeadHeight);

    // The quests reach nearer the card's edges than the title, one close by the next, so that their captions keep to
    // the smallest text in every language, also beside the wheel.
    const auto body = Kit::Group(card, "Body").FillWidth(QuestsInset).Height(ItemHeight).Top(BodyTopWithStreak);
    _body = body;
    _transform = Kit::Group(body, "Quests").Fill().AsRow(QuestsApart);

    const auto secret = Kit::Rounded(body, Theme::Shade, 44).Fill().Pivot(0.5f, 0.5f);
    _secretLevelGo = secret;
    Kit::Hero(secret, "emoji/crystal-ball", Theme::White.WithAlpha(0.25f), 124).Left(20).AtY(0);
    // The texts take what the picture and the button leave, since the card narrows beside the wheel: two lines, which
    // shrink before they would break into a third.
    const auto secretTitle = Kit::Paragraph(secret, "daily_quests.secret_title", Theme::Strong.In(Theme::White))
                                 .FillWidth(160, 256)
                                 .Height(Label::HeightOfLines(2, Theme::Strong.Size))
                                 .AtY(0)
                                 .TextAligned(TextAlign::Left);
    secretTitle->MinFontScale = Theme::LeastTextSize / Theme::Strong.Size;
    // White, with the green of a button that goes on in its word: a green one would melt into the green card.
    _secretLevelButton = Kit::SmallButton(secret, "Play", "common.play", {Theme::White, Theme::Line, Theme::Green.Lip})
                             .Width(220)
                             .Right(20)
                             .AtY(0);

    const auto done = Kit::Rounded(body, Theme::Shade, 44).Fill();
    _completedStreakGo = done;
    Kit::Icon(Kit::Circle(done, 110, Theme::Green).Left(32).AtY(0), "glyph/check-bold", 64);
    const auto texts = Kit::Column(done, 8).FillWidth(170, 32).Height(170).AtY(0);
    Kit::Text(texts, "daily_quests.streak_done", Theme::Strong.Sized(52).In(Theme::White))
        .FillWidth()
        .TextAligned(TextAlign::Left);
    const auto hint = Kit::Group(texts, "Hint").FillWidth().Height(70);
    _completedStreakHintGo = hint;
    _completeAllStreakHintText = Kit::Text(hint, {}, Theme::Body.In(Theme::White)).Fill().TextAligned(TextAlign::Left);

    _streakProgressBar = Kit::View<DailyStreakProgressBarView>(card).FillWidth(40);
    _streakProgressBar->OnGiftClick.Connect(this, OnStreakGiftClicked);
    FitHeight(CardHeight);
    _secretLevelGo->SetActive(false);
    _completedStreakGo->SetActive(false);
}

void DailyQuestsView::FitHeight(float height) {
    float lacking = BodyTopWithStreak + ItemHeight + QuestsGap + StreakHeight + StreakClearBottom - height;
    const auto squeeze = [&lacking](float gap, float least) {
        const float taken = std::clamp(lacking, 0.0f, gap - least);
        lacking -= taken;
        return gap - taken;
    };
    // The gap over the week's track goes first, then the room over the title, then that under it, and last the room
    // between the gift and the lip.
    squeeze(QuestsGap, LeastQuestsGap);
    const float headTop = squeeze(HeadTop, LeastHeadTop);
    const float headGap = squeeze(HeadGap, LeastHeadGap);
    const float overLip = squeeze(StreakBottom, LeastStreakBottom);
    _bodyTop = headTop + HeadHeight + headGap;
    _head->SetAnchoredY(-headTop);
    _body->SetAnchoredY(-(_isStreakActive ? _bodyTop : BodyTopDefault));
    Kit::Place(_streakProgressBar->Self()).Bottom(StreakClearBottom - StreakBottom + overLip);
}

/// The win screen writes the clock into the time itself.
void DailyQuestsView::HideTimerIcon() {
    if (_timer->Icon) _timer->Icon->SetActive(false);
}

void DailyQuestsView::Awake() {
    _secretLevelButton->OnClick.Connect(this, OnSecretClicked);
    Localization::OnLanguageChanged().Connect(this, &DailyQuestsView::Translate);
}

void DailyQuestsView::OnEnable() {
    Translate();
}

CardViewType DailyQuestsView::Type() const {
    if (_levelCompleted)
        return _streakCompleted ? CardViewType::DailyStreakCompleted : CardViewType::SecretLevelCompleted;
    return _questsCompleted ? CardViewType::SecretLevelQuestsCompleted : CardViewType::SecretLevelQuestsNotCompleted;
}

Handle<DailyQuestItemView> DailyQuestsView::SpawnItem() {
    const Handle<DailyQuestItemView> item = ObjectPool::CreatePoolAndSpawn<DailyQuestItemView>(_transform);
    item->Self().SetLocalScale(1);
    Kit::Place(item->Self()).Grow();
    return item;
}

void DailyQuestsView::AddQuest(const Ref<DailyQuestProgress>& progress, const Ref<DailyQuestConfig>& config) {
    const Handle<DailyQuestItemView> item = SpawnItem();
    item->Setup(progress, config);
    if (progress->LastSeenCurrent < progress->Target) {
        item->DisableCheckmark();
    } else {
        item->EnableCheckmark();
    }
    _views.Add(item);
    ++_elementCount;
}

void DailyQuestsView::AddSecretLevelQuest() {
    RecycleSecretItem();
    _secretViewItem = SpawnItem();
    _secretViewItem->SetupSecret("daily_quests.secret_quest");
    _secretViewItem->Self().SetLocalScale(1);
    _secretViewItem->EnableLock();
    ++_elementCount;
}

void DailyQuestsView::RecycleSecretItem() {
    if (_secretViewItem) ObjectPool::Recycle(std::exchange(_secretViewItem, nullptr));
}

void DailyQuestsView::ClearQuests() {
    ObjectPool::RecycleAll(_views);
    _elementCount = 0;
}

void DailyQuestsView::ShowStreakGift(const List<Ref<ICurrency>>& rewards, CurrencyProcessor& currency) {
    if (_isStreakActive) _streakProgressBar->ShowGift(rewards, currency, _body->WorldRect().Min.y);
}

void DailyQuestsView::Clear() {
    _streakProgressBar->HideGift();
    ClearQuests();
    RecycleSecretItem();
    _secretLevelGo->SetActive(false);
    _secretLevelButton->Interactable = false;
    _completedStreakGo->SetActive(false);
    RefreshCaption();
}

void DailyQuestsView::ExplainSecret(bool explain) {
    _explainSecret = explain;
    RefreshCaption();
}

void DailyQuestsView::RefreshCaption() {
    const bool offered = _explainSecret && _secretLevelGo->ActiveSelf();
    if (offered) {
        _streakProgressBar->SetCaption("daily_quests.secret_explained");
    } else {
        _streakProgressBar->ShowDaysCaption();
    }
}

void DailyQuestsView::SetLevelValues(bool questsCompleted, bool levelCompleted, bool streakStageCompleted,
                                     bool streakCompleted) {
    _questsCompleted = questsCompleted;
    _levelCompleted = levelCompleted;
    _streakStageCompleted = streakStageCompleted;
    _streakCompleted = streakCompleted;
}

void DailyQuestsView::SetTimeRemaining(const std::string& text) {
    _timer->Caption->SetText(text);
}

void DailyQuestsView::Show() {
    _canvasGroup->Alpha = 1;
}

void DailyQuestsView::SetStreakVisible(bool isVisible) {
    _isStreakActive = isVisible;
    _streakProgressBar->SetActive(isVisible);
    _body->SetAnchoredY(-(isVisible ? _bodyTop : BodyTopDefault));
}

void DailyQuestsView::SetDailyStreakProgress(int progress) {
    if (_isStreakActive) _streakProgressBar->SetProgress(progress);
}

Tween DailyQuestsView::AnimateDailyStreakProgress(int progress, float speed) {
    return _isStreakActive ? _streakProgressBar->AnimateProgress(progress, speed) : Tweens::Sequence(this);
}

void DailyQuestsView::Translate() {
    RefreshCaption();
    for (const bool roomy : {true, false}) {
        SetGutters(roomy);
        Layout::Refresh(*_transform);
        RefreshBottomFonts();
        if (CaptionsReadWhole()) break;
    }
    if (_completedStreakGo->ActiveSelf()) RefreshCompletedStreakView(_remainStreakGoals);
}

void DailyQuestsView::SetCardWidth(float width) {
    ITopPanelGalleryView::SetCardWidth(width);
    Translate();
}

List<Handle<DailyQuestItemView>> DailyQuestsView::Items() const {
    List<Handle<DailyQuestItemView>> items = _views;
    if (_secretViewItem) items.Add(_secretViewItem);
    return items;
}

void DailyQuestsView::SetGutters(bool roomy) {
    Kit::Place(*_transform).FillWidth(roomy ? RoomyInset - QuestsInset : 0);
    _transform->Get<HorizontalLayoutGroup>()->Spacing = roomy ? RoomyApart : QuestsApart;
    for (const Handle<DailyQuestItemView>& item : Items())
        item->SetCaptionInset(roomy ? RoomyCaptionInset : TileCaptionInset);
}

bool DailyQuestsView::CaptionsReadWhole() const {
    return Items().All([](const Handle<DailyQuestItemView>& item) {
        const Label& caption = item->BottomText();
        const Label::Fitting fitting = caption.FittingOf(caption.Text());
        return fitting.Fits && fitting.FontSize >= Theme::LeastTextSize - 0.01f;
    });
}

/// All captions take the size of the one that had to shrink the most, and each quest stands its count and caption
/// together in the middle of its face, however many lines its caption takes.
void DailyQuestsView::RefreshBottomFonts() {
    const List<Handle<DailyQuestItemView>> items = Items();
    float smallest = std::numeric_limits<float>::max();
    for (const Handle<DailyQuestItemView>& item : items) {
        item->BottomText().FontSize = item->FontSizeMax;
        item->SetBottomText();
        smallest = std::min(smallest, item->BottomText().FittedFontSize());
    }
    for (const Handle<DailyQuestItemView>& item : items) {
        Label& caption = item->BottomText();
        caption.FontSize = smallest;
        caption.VerticalAlignment = VerticalAlign::Top;
        item->CentreContent(caption.LineCount(), Label::LineHeight * smallest);
    }
}

void DailyQuestsView::SetSecretMainView(bool levelCompleted) {
    if (levelCompleted) {
        RecycleSecretItem();
        _secretLevelButton->Interactable = false;
        _secretViewItem = SpawnItem();
        _secretViewItem->SetupSecret("daily_quests.secret_quest");
        _secretViewItem->EnableCheckmark();
        return;
    }
    _secretLevelButton->Interactable = true;
    _secretLevelGo->SetActive(true);
    _secretLevelGo->SetLocalScale(1);
    ClearQuests();
    RecycleSecretItem();
    RefreshCaption();
}

void DailyQuestsView::SetDailyStrickCompletedView(int remainStreakGoals) {
    if (!_isStreakActive) return;
    ClearQuests();
    _remainStreakGoals = remainStreakGoals;
    RecycleSecretItem();
    _secretLevelGo->SetActive(false);
    _secretLevelButton->Interactable = false;
    _completedStreakGo->SetActive(true);
    RefreshCaption();
    RefreshCompletedStreakView(remainStreakGoals);
}

void DailyQuestsView::RefreshCompletedStreakView(int remain) {
    _completedStreakHintGo->SetActive(remain > 0);
    _completeAllStreakHintText->SetText(Localization::TranslateCount("daily_quests.streak_hint", remain));
}

void DailyQuestsView::SetSecretCheckmark() {
    if (_secretViewItem) _secretViewItem->EnableCheckmark();
}

Tween DailyQuestsView::AnimateProgress(int index, int lastSeen, int current, int target, float speed) {
    if (!_views.HasIndex(index)) return Tweens::Sequence(this);
    return AnimateProgress(*_views[index], lastSeen, current, target, speed);
}

Tween DailyQuestsView::AnimateSecretLevelProgress(float speed) {
    if (!_secretViewItem) return Tweens::Sequence(this);
    return AnimateProgress(*_secretViewItem, 0, 1, 1, speed);
}

Tween DailyQuestsView::AnimateProgress(DailyQuestItemView& item, int lastSeen, int current, int target, float speed) {
    const Handle<DailyQuestItemView> view(item);
    item.SetValues(lastSeen, target);
    const Tween count = Tweens::Sequence(this).Append(Tweens::Count(
        this, lastSeen, current, 0.8f / speed, [view, target](int value) { view->SetValues(value, target); }));
    const Tween pop = Tweens::Sequence(this).Append(Tweens::Scale(item.TopTextTransform(), 1.2f, 0.5f / speed));
    if (current < target) {
        pop.Append(Tweens::Scale(item.TopTextTransform(), 1, 0.3f / speed));
    } else {
        pop.Append(item.AnimateCheckmark(speed));
    }
    return count.Join(pop);
}

Tween DailyQuestsView::AnimateSecretShow() {
    _secretLevelGo->SetActive(true);
    _secretLevelGo->SetLocalScale(0);
    RefreshCaption();
    const Tween sequence = Tweens::Sequence(this);
    float delay = 0;
    for (const Handle<DailyQuestItemView>& item : _views) {
        sequence.Insert(delay, Tweens::Scale(item->Self(), 0, 0.35f));
        delay += 0.1f;
    }
    if (_secretViewItem) sequence.Insert(delay, Tweens::Scale(_secretViewItem->Self(), 0, 0.35f));
    sequence.Insert(0.2f, Tweens::Scale(_secretLevelGo, 1, 0.45f));
    sequence.AppendCallback([this] {
        ClearQuests();
        RecycleSecretItem();
        _secretLevelButton->Interactable = true;
    });
    return sequence;
}

// On the win screen

void DailyQuestsWinCard::Build() {
    const auto place = Kit::Place(this).Size(CardsScrollWinView::CardSize.x, CardsScrollWinView::CardSize.y);
    Quests = Kit::View<DailyQuestsView>(place).Fill();
    Quests->FitHeight(CardsScrollWinView::CardSize.y);
    Quests->HideTimerIcon();
}

}  // namespace Code
