#include "views/events/lava/lava_card_view.h"

#include <stdexcept>

#include "engine/ui/layout.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float RestartTop = 150;
/// Where the run's level count stands when the timer leaves it room, and how wide: it ends short of the picture.
constexpr float LevelsLeft = 300;
constexpr float LevelsWidth = 210;
/// The race's flame, as its window marks the levels won, leads the count at the bar's start, larger than the bar is
/// high and reaching a little out past its end; the count keeps to the bar beside it.
constexpr float FlameSize = 64;
constexpr float FlameOut = 14;
constexpr float CountLeft = FlameSize - FlameOut;

}  // namespace

REGISTER_TEMPLATE(LavaCardView);

void LavaCardView::Build() {
    const auto card = BuildCard(Theme::Lava, Sprite("emoji/volcano"), "lava.title", "common.play");
    const auto prize = Kit::Pill(_heroDisc, "emoji/coin", {}, Theme::Gold).At(0, -140);
    _prizeStandGo = prize;
    _prizeText = prize->Caption;

    const auto levels = Kit::Group(card, "Levels").Size(LevelsWidth, 56).Left(LevelsLeft).Top(154);
    _levelsProgressGo = levels;
    _levelFill = Kit::Bar(levels, Theme::Gold, 48).Fill();
    _levelFill->Track->Color = Theme::Shade;
    _levelFill->Caption = Kit::OutlinedText(_levelFill->Self(), {}, 36, Theme::Gold.Lip).FillWidth(CountLeft, 0);
    Kit::Icon(levels, "emoji/fire", FlameSize).Named("Flame").Left(-FlameOut);

    const auto locked = Kit::Group(card, "Locked").Size(420, 120).Left(50).Bottom(40);
    _lockedGo = locked;
    const auto lockedRow = Kit::Row(locked, 16).Fill();
    Kit::Icon(lockedRow, "glyph/lock-simple-fill", 64, Theme::White);
    _lockedText = Kit::Text(lockedRow, {}, Theme::Small.In(Theme::White)).Grow();
    // A run lost: the card counts down to the next one, its timer led by what it counts to.
    _restartTextGo = Kit::Text(card, "lava.next_run_in", Theme::Small.In(Theme::White)).Left(50).Top(RestartTop);
}

void LavaCardView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &LavaCardView::Translate);
    Translate();
}

void LavaCardView::Setup(LavaCardState state) {
    ResetIsShowed();
    _state = state;
    _bgButton->Face->Color = Theme::White;
    _levelsProgressGo->SetActive(false);
    _timer->SetActive(false);
    _prizeStandGo->SetActive(false);
    _button->SetActive(false);
    _lockedGo->SetActive(false);
    _restartTextGo->SetActive(false);
    Kit::Place(_timer->Self()).Top(state == LavaCardState::Restart ? RestartTop + 60 : TimerTop);
    SetColors(Theme::Lava);
    switch (state) {
        case LavaCardState::Start:
            _prizeStandGo->SetActive(true);
            _button->SetActive(true);
            break;
        case LavaCardState::Active:
            _prizeStandGo->SetActive(true);
            _button->SetActive(true);
            _levelsProgressGo->SetActive(true);
            _timer->SetActive(true);
            break;
        case LavaCardState::Locked:
            _lockedGo->SetActive(true);
            SetColors({Theme::Muted.Face, Theme::Muted.Lip});
            break;
        case LavaCardState::Restart:
            _prizeStandGo->SetActive(true);
            _timer->SetActive(true);
            _restartTextGo->SetActive(true);
            break;
        default: throw std::out_of_range("state");
    }
    Translate();
}

void LavaCardView::SetCoins(int coins) {
    _prizeText->SetText(Format("{0:N0}", coins));
}

void LavaCardView::SetLevelsLocked(int levelsToUnlock) {
    _levelsToUnlock = levelsToUnlock;
    Translate();
}

void LavaCardView::SetLevelProgress(int current, int max) {
    _levelFill->Caption->SetText(Format("{0}/{1}", current, max));
    _levelFill->Fill->FillAmount = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
    KeepLevelsBesideTimer();
}

void LavaCardView::UpdateTime(std::string_view timer) {
    _timerText = timer;
    _timer->Caption->SetText(timer);
    KeepLevelsBesideTimer();
}

// A longer countdown, as German writes it, starts the level count further along the row rather than run under it. The
// count keeps its end short of the picture, narrower, while its bar still holds its numbers with room at each side.
void LavaCardView::KeepLevelsBesideTimer() {
    Layout::Refresh(Self());
    const Rect card = Self().WorldRect();
    if (card.Width() <= 0) return;
    const float timerEnd = (_timer->Self().WorldRect().Max().x - card.Min.x) * Self().Width() / card.Width();
    const float left = std::max(LevelsLeft, timerEnd + Theme::Gap);
    const float least = CountLeft + _levelFill->Caption->PreferredWidth() + Theme::Gap;
    Kit::Place(*_levelsProgressGo).Left(left).Width(std::max(LevelsLeft + LevelsWidth - left, least));
}

void LavaCardView::Translate() {
    if (_state == LavaCardState::Locked) {
        _lockedText->SetText(Localization::TranslateCount("lava.locked", _levelsToUnlock));
    }
}

}  // namespace Code
