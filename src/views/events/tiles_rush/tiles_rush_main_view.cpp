#include "views/events/tiles_rush/tiles_rush_main_view.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "views/events/tiles_rush/tile_rush_reward_item_view.h"

namespace Code {
namespace {

constexpr float RowWidth = 780;
constexpr float BubbleSize = 104;
constexpr float ListHeight = 960;
constexpr float HeaderHeight = 660;
constexpr float HeroSize = 260;
constexpr float RewardSize = 160;
/// As large as the step's card lets its picture stand inside its face; its amount stands beside it.
constexpr float RowRewardSize = 120;
/// Between two steps' cards.
constexpr float RowGap = 16;
constexpr float RowCardWidth = RowWidth - BubbleSize - 60;
constexpr float RewardLeft = 40;
/// The word that a step was won starts this far right of its check.
constexpr float WonLeft = RowRewardSize + 10;
/// The tiles that a step asks for: their picture, then their count, this far in from the card's right side.
constexpr float NeedIconSize = 60, NeedSpacing = 12, NeedRight = 36;
constexpr Color DoneColor = Theme::Green.Lip;

}  // namespace

REGISTER_TEMPLATE(TilesRushMainItem);
REGISTER_TEMPLATE(TilesRushMainView);

void TilesRushMainItem::Build() {
    Kit::Place(this).Size(RowWidth, Height);
    const auto line = Kit::Group(this, "Line").Size(16, Height).Left(20 + BubbleSize / 2 - 8).AtY(-Height / 2);
    Kit::Solid(line, Theme::Line);
    _line = line;

    const auto row =
        Kit::Card(Kit::Group(this, "Row").Size(RowCardWidth, Height - RowGap).Right(0), Theme::Mist).Fill();
    _row = row;
    // The reward at the row's start, its amount beside it, as the step's subject; the golden tiles that the step asks
    // for at its end, a size smaller, as the road's other lists show a reward beside what it takes.
    const auto reward = Kit::Group(row, "Reward").Size(RowRewardSize).Left(RewardLeft).AtY(Theme::Lip / 2);
    // The current step's glow, about as tall as the card, so that it lights the reward rather than the steps beside.
    _rays = Kit::Rays(reward, 170, Theme::Gold.WithAlpha(0.5f));
    RewardView = Kit::View<TileRushRewardItemView>(reward, RowRewardSize, TileRushRewardItemView::Amount::Beside);
    // A step that is done shows no reward, only that it is done, as plainly as a finished card of the gallery: a
    // green card with a white check where the reward stood, and a word that says it was won.
    const auto done = Kit::Group(reward, "Check").Fill();
    _check = done;
    Kit::Icon(Kit::Circle(done, 100, Theme::White), "glyph/check-bold", 64, Theme::Green);
    const auto won = Kit::Text(done, "tiles_rush.step_won", Theme::Strong.In(Theme::White)).Left(WonLeft).Width(0);
    won->MinFontScale = Theme::LeastTextSize / Theme::Strong.Size;
    _wonText = won;
    const auto need =
        Kit::Row(row, NeedSpacing).HugWidth().Height(80).Right(NeedRight).AtY(Theme::Lip / 2).Named("Need");
    Kit::Icon(need, "ui/golden_tile_won", NeedIconSize);
    _needText = Kit::Text(need, {}, Theme::Strong);
    FitWon();

    const auto step = Kit::Group(this, "Step").Size(BubbleSize).Left(20);
    _greyCircle = Kit::Circle(step, BubbleSize + 20, Theme::Line);
    _bubble = Kit::Circle(step, BubbleSize, Theme::Gold);
    _numberText = Kit::Text(step, {}, Theme::Heading.In(Theme::White)).Fill();
}

void TilesRushMainItem::Setup(bool isCompleted, bool isLast, bool isCurrent, int index) {
    _numberText->SetText(ToString(index + 1));
    _numberText->Color = isCompleted ? DoneColor : Theme::White;
    _line->SetActive(!isLast);
    RewardView->Self().SetActive(!isCompleted);
    _check->SetActive(isCompleted);
    _greyCircle->SetActive(!isCompleted && !isCurrent);
    _bubble->Color = isCompleted ? Color::Hex(0xD7F5E3) : isCurrent ? Theme::Gold.Face : Theme::Muted.Face;
    _row->SetTone(isCurrent ? Theme::Cream : isCompleted ? Theme::Green : Theme::Mist);
    _needText->Color = isCompleted ? Theme::White : Theme::Ink;

    _raysSpin.Kill();
    _rays->SetActive(isCurrent);
    if (isCurrent) {
        _rays->SetLocalRotation(0);
        _raysSpin = Tweens::Rotate(_rays, -360, 10).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::Endless);
    }
}

void TilesRushMainItem::ShowNeed(int tiles, std::optional<int> gathered) {
    _needText->SetText(gathered ? Format("{0}/{1}", *gathered, tiles) : ToString(tiles));
    FitWon();
}

/// The word that the step was won ends a gap before the tiles, however many they are, and shrinks to fit there.
void TilesRushMainItem::FitWon() {
    const float needLeft = RowCardWidth - NeedRight - _needText->PreferredWidth() - NeedSpacing - NeedIconSize;
    Node& won = _wonText->Self();
    won.SetSizeDelta({needLeft - Theme::Gap - RewardLeft - WonLeft, won.SizeDelta().y});
    RewardView->SetCaptionRoom(needLeft - Theme::Gap - RewardLeft);
}

void TilesRushMainView::Build() {
    const auto popup = BuildPopup(980);
    popup.Layout->Padding.Top = 48;
    _panelButton = popup.BackgroundButton();
    BuildHeader(popup);
    Kit::Space(popup, 10);
    const auto list = Kit::Group(popup, "Road").Size(RowWidth + 40, ListHeight);
    const auto road = Kit::ScrollList(list, 0);
    ListRect = road;
    Kit::EdgeFades(road, Theme::Paper.Face, 40, 60);
    _closeButton = Kit::CloseButton(popup);
}

/// The card's gradient and the rush's own picture, with the title, what to do, the bar of the tiles gathered towards
/// the reward at its end, and the time left.
void TilesRushMainView::BuildHeader(Kit::Box popup) {
    const auto stage = Kit::Group(popup, "Stage").FillWidth().Height(HeaderHeight);
    Kit::Gradient(stage, Theme::TileRush, Theme::CardRadius);
    // The title stands at its full size in every language in the middle of the stage, or, where it is too long for
    // that beside the info button, in the room right of it; the picture and its rays stand below it, so that a long
    // title neither shrinks beside them nor runs under them. It is drawn over the corners of the turning rays.
    constexpr float TitleTop = 36, HeroRight = 24, RaysReach = 30;
    constexpr float HeroTop = TitleTop + Theme::TouchSize + RaysReach;
    const auto hero = Kit::Group(stage, "Hero").Size(HeroSize).Right(HeroRight).Top(HeroTop);
    Kit::Rays(hero, HeroSize + 2 * RaysReach, Theme::Gold.WithAlpha(0.45f), -24);
    Kit::Hero(hero, "tiles_rush/hero", Theme::White, HeroSize);
    const auto title = Kit::Title(stage, "tiles_rush.title", Theme::White).Height(Theme::TouchSize).Top(TitleTop);
    _title = title;
    PlaceTitle();
    Kit::ShadeOn(*title, Theme::TileRush);
    _infoButton = Kit::InfoButton(stage).Left(InfoLeft).Top(TitleTop);

    // The description has the room beside the picture and above the bar, and shrinks to fit it.
    constexpr float TextTop = 170, BarBottom = 104, BarHeight = 56, Gap = 36, TextWidth = 520;
    Kit::Paragraph(stage, "tiles_rush.description", Theme::Strong.Sized(40).In(Theme::White))
        .Size(TextWidth, HeaderHeight - TextTop - BarBottom - BarHeight - Gap)
        .Left(50)
        .Top(TextTop);
    _fill = Kit::Bar(stage, Theme::Gold, BarHeight).FillWidth(100, 150).Bottom(BarBottom);
    _fill->Track->Color = Theme::Shade;
    Kit::Icon(_fill->Self(), "ui/golden_tile_won", 90).Left(-45).AtY(0);
    const auto reward = Kit::Group(_fill->Self(), "Reward").Size(RewardSize).Right(-RewardSize / 2).AtY(8);
    RewardView = Kit::View<TileRushRewardItemView>(reward, RewardSize);
    _timerText = Kit::TimerPlate(stage, Theme::Mist).Bottom(-40)->Caption;
}

void TilesRushMainView::PlaceTitle() {
    const float besideInfo = InfoLeft + Theme::TouchSize + Theme::Gap;
    const Node& stage = *_title->Self().Parent();
    const float whole = stage.Size().x - 2 * besideInfo;
    const bool centred = _title->PreferredWidthOf(Localization::Translate("tiles_rush.title")) <= whole;
    Kit::Place(_title->Self()).FillWidth(besideInfo, centred ? besideInfo : InfoLeft);
}

void TilesRushMainView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &TilesRushMainView::PlaceTitle);
    _panelButton->OnClick.Connect(this, OnClose);
    _closeButton->OnClick.Connect(this, OnClose);
    _infoButton->OnClick.Connect(this, OnInfo);
    PopupWindow::Awake();
}

void TilesRushMainView::Setup(int current, int max) {
    _fill->Caption->SetText(Format("{0}/{1}", current, max));
    _fill->Fill->FillAmount =
        max > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
}

Handle<TilesRushMainItem> TilesRushMainView::SpawnItem() {
    return ObjectPool::CreatePoolAndSpawn<TilesRushMainItem>(ListRect->Content);
}

void TilesRushMainView::Rebuild() {
    Layout::Refresh(*ListRect->Content);
    ListRect->StopMovement();
    ListRect->Content->SetAnchoredPosition({0, 0});
}

void TilesRushMainView::UpdateTime(std::string_view timer) {
    _timerText->SetText(timer);
}

}  // namespace Code
