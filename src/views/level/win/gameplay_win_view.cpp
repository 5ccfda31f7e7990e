#include "views/level/win/gameplay_win_view.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "foundation/utils/gradient_colors.h"
#include "foundation/utils/tween_extensions.h"
#include "shop/offers/offers_container_view.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/width_limit.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/congratulations_view.h"
#include "views/level/win/story_animation_view.h"
#include "views/level/win/win_screen_buttons_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

namespace Code {
namespace {

// The carousel's dots stand in the room kept between the rewards card and the cards, so they lift nothing.
constexpr float ScrollWithDotsOffset = 0;
// From the rewards card's top to the cards, with the carousel's dots in the middle between them.
constexpr float DotsRoom = 2 * CardsScrollWinView::DotsBelow;
// The tags and the countdowns under the widgets are a little wider than the widgets; a countdown that a language
// writes at more length keeps within a tag, on its one line, rather than take more width.
constexpr float LeastOverhang = (WidgetColumnView::TagWidth - WidgetColumnView::WidgetSize) / 2;
constexpr float SpeedUpHintDelay = 1;
// How far, in screen pixels, a picture framed to the room between the columns may run past it and still stand clear.
constexpr float FitSlack = 1;
// However crowded the window, the won picture keeps this share of its size.
constexpr float MinPictureShare = 0.25f;
constexpr float SpeedUpHintFade = 0.3f;

Rect OnScreen(const Node& node) {
    const Rect local = node.LocalRect();
    return Rect::Between(ScreenSpace::FromLocal(node, local.Min), ScreenSpace::FromLocal(node, local.Max()));
}

}  // namespace

float GameplayWinView::Overhang(bool offersToCome) const {
    if (!offersToCome && WinScreenOffersParent->ViewsCount() == 0) return 0;
    return std::max(LeastOverhang, (WinScreenOffersParent->CountdownRoom() - WidgetColumnView::WidgetSize) / 2);
}

Rect GameplayWinView::Reach(const Node& column) const {
    return Reach(column, Overhang());
}

Rect GameplayWinView::Reach(const Node& column, float overhang) const {
    const Rect rect = OnScreen(column);
    // The event buttons' tags keep on their cards: only the offers' countdowns reach past their sides.
    if (&column != &WinScreenOffersParent->Self()) return rect;
    overhang *= rect.Width() / column.Width();
    return {rect.Min - Vector2(overhang, 0), rect.Size + Vector2(2 * overhang, 0)};
}

void GameplayWinView::Awake() {
    _speedUpButton->OnClick.Connect(this, OnSpeedUpClick);
    _speedUpButton->OnClick.Connect(this, [this] { HideSpeedUpHint(); });
    // The buttons let touches through to the hurry while they fade in: one that fell on a button is that button's.
    _speedUpButton->OnClick.Connect(this,
                                    [this] { WinScreenButtonsView->TakeTapWhileComingIn(Input::PointerPosition()); });
    Disable();
    Reset();
    SetBannerOffset(0);
}

void GameplayWinView::Reset() {
    _fades.Renew();
    _congratText->Color.A = 0;
    _customWinText->Color.A = 0;
    _sunburst->Alpha = 0;
    _customBg->Alpha = 0;
    CardsScrollWinView->SetGround(_whiteBg);
    ToggleOffersPanel(false);
    WinScreenRewardsPanelView->HideCanvas();
    ToggleCongratsText(false);
    StandHeadlineOverFrame(false);
    WinScreenButtonsView->Reset();
    CoinsBarView->SetActive(true);
    SetActiveSpeedUpButton(false);
    ToggleWinAnimPanels(false);
    _heldPicture->SetActive(false);
    _heldPicture->Sprite = nullptr;
    ResetFade();
    _above.reset();
    StandColumnsBesidePicture();
}

void GameplayWinView::ResetFade() {
    _canvasGroup->Alpha = 1;
    _onGround->Alpha = 1;
    _headlineGroup->Alpha = 1;
}

void GameplayWinView::SetActiveSpeedUpButton(bool isActive) {
    _speedUpButton->SetActive(isActive);
    _speedUpHintFade.Kill();
    _speedUpHint->Alpha = 0;
    _speedUpHint->SetActive(isActive);
    // Only a player who waits is told that a tap hurries the screen.
    if (isActive) _speedUpHintFade = Tweens::Fade(_speedUpHint, 1, SpeedUpHintFade).SetDelay(SpeedUpHintDelay);
}

void GameplayWinView::HideSpeedUpHint(bool atOnce) {
    _speedUpHintFade.Kill();
    if (atOnce) {
        _speedUpHint->Alpha = 0;
    } else {
        _speedUpHintFade = Tweens::Fade(_speedUpHint, 0, SpeedUpHintFade);
    }
}

void GameplayWinView::ToggleWinPanel(bool isShown) {
    _winPanel->SetActive(isShown);
}

void GameplayWinView::ToggleWinAnimPanels(bool isShown) {
    // Shown as the screen fades away above the menu: the rays and the grounds behind the picture then go with it.
    _backgroundsLayer->SortingOrder = isShown ? GroundsAboveMenu : BehindThePicture;
    _whiteBgLayer->SortingOrder = _backgroundsLayer->SortingOrder - 1;
    _whiteBg->SetActive(isShown);
    _blocker->SetActive(isShown);
}

void GameplayWinView::HoldPicture(const Sprite& sprite, Rect place) {
    _heldPicture->Sprite = sprite;
    _heldPicture->Self().SetSizeDelta(place.Size).SetAnchoredPosition(place.Center());
    _heldPicture->SetActive(true);
}

void GameplayWinView::ToggleOffersPanel(bool isShown) {
    TweenExtensions::ToggleCanvas(_offersCanvasGroup, isShown);
}

void GameplayWinView::SetBannerOffset(float bannerOffset) {
    _bottPart->SetOffsets({_bottPart->OffsetMin().x, std::max(bannerOffset, MinOffset)}, _bottPart->OffsetMax());
}

void GameplayWinView::SetupBotPanelOffset(bool twoButtonsActive, bool scrollWithDotsActive) {
    _bottPanel->SetAnchoredY((scrollWithDotsActive ? ScrollWithDotsOffset : 0) +
                             (twoButtonsActive ? Code::WinScreenButtonsView::SecondButtonRoom : 0));
    // The cards stand clear of every row of rewards that the card under them will hold.
    const float rewardsTop = WinScreenRewardsPanelView->RestingTop();
    CardsScrollWinView->SetRestingY(std::max(Code::CardsScrollWinView::LowestRest, rewardsTop + DotsRoom));
}

void GameplayWinView::ToggleCongratsText(bool isShown) {
    Tweens::Kill(_congratText->Self());
    _congratText->Self().SetActive(isShown).SetLocalScale(1);
}

void GameplayWinView::AnimateCongratsText() {
    Tweens::Fade(_congratText, 1, HeadlineFadeIn).SetLink(_fades);
}

void GameplayWinView::ShowCalendarText(std::string_view date) {
    ShowCustomText(Format(Localization::Translate("win.calendar"), date));
}

void GameplayWinView::ShowEventText() {
    ShowCustomText(Localization::Translate("win.event_level"));
}

void GameplayWinView::ShowCustomText(std::string_view text) {
    _customWinText->SetText(text);
    Tweens::Fade(_customWinText, 1, 0.8f).SetLink(_fades);
}

void GameplayWinView::ShowSunburst() {
    Tweens::Fade(_sunburst, 1, SunburstFade).SetLink(_fades);
}

void GameplayWinView::ShowStoryBg() {
    constexpr Color top = Color::Hex(0xE3D6FF);
    constexpr Color bottom = Color::Hex(0xFFE9F2);
    ShowCustomBg(Sprite("win/story_pattern"), {top, bottom, top, bottom}, Theme::White.WithAlpha(0.5f), 9);
}

void GameplayWinView::ShowCustomBg(const Sprite& sprite, const GradientColors& colors, Color patternColor,
                                   float rotation) {
    _bgGradient->Gradient = {colors.TopLeftColor, colors.BotLeftColor, colors.TopRightColor, colors.BotRightColor};
    _bgPattern->Sprite = sprite;
    _bgPattern->Color = sprite ? patternColor : Theme::Clear;
    _bgPattern->Self().SetLocalRotation(rotation);
    Tweens::Fade(_customBg, 1, 0.3f).SetLink(_fades);
    CardsScrollWinView->SetGround(_bgGradient);
}

void GameplayWinView::SetAnimationSpeeds(float speed) {
    WinScreenRewardsPanelView->SetAnimationSpeed(speed);
    CardsScrollWinView->SetAnimationSpeed(speed);
    WinScreenEventButtons->SetAnimationSpeed(speed);
    WinScreenOffersParent->SetAnimationSpeed(speed);
    WinScreenButtonsView->SetAnimationSpeed(speed);
}

void GameplayWinView::StandColumnsBesidePicture(bool offersToCome) {
    SpreadColumns(Theme::ColumnWidth);
    _columnsLine->SetAnchors({0, ColumnsLevel}, {1, ColumnsLevel});
    // The countdowns, which are wider than the widgets, keep the content's margin from the screen's edge. The event
    // buttons, whose tags keep on their cards, stand in as far again, so that the picture in the middle stands as far
    // from what each column draws: with no offers both columns keep to the margin.
    const float overhang = Overhang(offersToCome);
    _columnsLine->SetOffsets({2 * overhang, 0}, {-overhang, 0});
    WinScreenEventButtons->SetRowDirection({0, 1});
    WinScreenOffersParent->SetRowDirection({0, 1});
    WinScreenEventButtons->Settle();
    WinScreenOffersParent->Settle();
}

float GameplayWinView::RoomBetweenColumns(bool offersToCome) {
    // As far apart as the window lets them stand: they step out only as far as the picture then needs.
    StandColumnsBesidePicture(offersToCome);
    SpreadColumns(Theme::WidestColumn);
    const Rect column = OnScreen(WinScreenEventButtons->Self());
    const float gap = PictureClearance * column.Height() / WinScreenEventButtons->Self().Height();
    const float overhang = Overhang(offersToCome);
    const float middle = Screen::Size().x / 2.0f;
    const float left = middle - Reach(WinScreenEventButtons->Self(), overhang).Max().x;
    const float right = Reach(WinScreenOffersParent->Self(), overhang).Min.x - middle;
    StandColumnsBesidePicture();
    return std::max(0.0f, 2 * (std::min(left, right) - gap));
}

Rect GameplayWinView::RoomUnder(Rect above) {
    Node& cards = CardsScrollWinView->Self();
    Layout::Refresh(*_bottPanel);
    const Rect now = OnScreen(cards);
    const float unit = now.Height() / cards.Height();
    const float bottom = now.Max().y + (CardsScrollWinView->RiseToRest() + Theme::Gap) * unit;
    const float top = above.Min.y - Theme::Gap * unit;
    return Rect::Between({0, bottom}, {static_cast<float>(Screen::Size().x), std::max(bottom, top)});
}

void GameplayWinView::RestStoryFrameAboveCards() {
    const Rect framed = StoryAnimationView->FrameOnScreen();
    const float lowest = RoomUnder(framed).Min.y;
    if (framed.Min.y >= lowest || framed.Height() <= 0) return;
    StoryAnimationView->RestAt(std::max(MinPictureShare, 2 * (framed.Center().y - lowest) / framed.Height()));
}

float GameplayWinView::CameraSizeClearOfColumns(float size, float pictureWidth, bool widgetsToCome, bool offersToCome) {
    // Columns with nothing in them, and nothing to come, crowd nothing: the picture keeps the size its win frames it.
    if (!widgetsToCome && WinScreenEventButtons->ViewsCount() == 0 && WinScreenOffersParent->ViewsCount() == 0)
        return size;
    const float room = RoomBetweenColumns(offersToCome);
    if (room <= 0) return size;
    return std::max(size, pictureWidth * static_cast<float>(Screen::Size().y) / (2 * room));
}

void GameplayWinView::SpreadColumns(float width) {
    _columnsSpread->Widest = width;
    Node& spread = _columnsSpread->Self();
    spread.SetWidth(std::min(spread.Parent()->Width() - 2 * _columnsSpread->Inset, width));
    Layout::Refresh(*_columnsLine);
}

void GameplayWinView::StandRowsAbout(float middle, bool underAbove) {
    const int rows = std::max(WinScreenEventButtons->ViewsCount(), WinScreenOffersParent->ViewsCount());
    const Node& column = WinScreenEventButtons->Self();
    const float unit = OnScreen(column).Height() / column.Height();
    const float above = static_cast<float>(std::max(rows - 1, 0)) * WidgetColumnView::RowStep;
    float line = middle - above * unit / 2;
    if (underAbove && _above) {
        const float top = line + (above + WidgetColumnView::WidgetSize / 2 + WidgetColumnView::BadgeAbove) * unit;
        line -= std::max(0.0f, top + PictureClearance * unit - _above->Min.y);
    }
    const float level = line / static_cast<float>(Screen::Size().y);
    _columnsLine->SetAnchors({0, level}, {1, level});
    Layout::Refresh(*_columnsLine);
}

float GameplayWinView::KeepColumnsOffPicture(Rect picture) {
    WidgetColumnView& left = *WinScreenEventButtons;
    WidgetColumnView& right = *WinScreenOffersParent;
    StandColumnsBesidePicture();
    Layout::Refresh(*_columnsLine);
    const Rect column = OnScreen(left.Self());
    const float unit = column.Height() / left.Self().Height();
    const float clearance = PictureClearance * unit;
    // The rows stand in pairs about the picture's middle, so that a lone widget stands level with it rather than at a
    // corner of it.
    StandRowsAbout(picture.Center().y, false);
    // A picture that the camera framed to the room between the columns comes out wider than that room by a part of a
    // pixel.
    const auto intoPicture = [&] {
        return std::max(Reach(left.Self()).Max().x + clearance - picture.Min.x,
                        picture.Max().x - (Reach(right.Self()).Min.x - clearance)) -
               FitSlack;
    };
    // A bubble under the headline is crowded by a column whose rows reach up beside it.
    const auto intoAbove = [&] {
        float crowd = 0;
        const std::pair<WidgetColumnView*, int> sides[] = {{&left, WinScreenEventButtons->ViewsCount()},
                                                           {&right, WinScreenOffersParent->ViewsCount()}};
        for (const auto& [side, count] : sides) {
            const Rect reach = Reach(side->Self());
            const float rows = static_cast<float>(count - 1);
            const float top =
                OnScreen(side->Self()).Center().y +
                (rows * WidgetColumnView::RowStep + WidgetColumnView::WidgetSize / 2 + WidgetColumnView::BadgeAbove) *
                    unit;
            if (!_above || rows < 0 || top + clearance <= _above->Min.y) continue;
            crowd = std::max(crowd, side == &left ? reach.Max().x + clearance - _above->Min.x
                                                  : _above->Max().x - (reach.Min.x - clearance));
        }
        return crowd;
    };
    // A wide window lets the columns stand out past the content's edges, as far as the menu's column reaches, before
    // anything else gives way; where that is not enough for the bubble, the rows step down under it.
    if (const float crowd = std::max(intoPicture(), intoAbove()); crowd > 0) {
        SpreadColumns(std::min(Theme::WidestColumn, _columnsSpread->Self().Width() + 2 * crowd / unit));
    }
    if (intoAbove() > 0) StandRowsAbout(picture.Center().y, true);
    if (intoPicture() <= 0) return 1;

    const float middle = picture.Min.y - Theme::Gap * unit - WidgetColumnView::LineHeight * unit / 2;
    const Rect cards = OnScreen(CardsScrollWinView->Self());
    if (middle - WidgetColumnView::LineHeight * unit / 2 >= cards.Max().y) {
        const float level = middle / Screen::Size().y;
        _columnsLine->SetAnchors({0, level}, {1, level});
        // Under the picture the columns need not keep it in the middle between them: the event buttons, whose tags
        // keep on their cards, leave the line's middle to the countdowns.
        _columnsLine->SetOffsets({LeastOverhang, 0}, {-Overhang(), 0});
        left.SetRowDirection({1, 0});
        right.SetRowDirection({-1, 0});
        return 1;
    }
    // No room under it either: the picture steps back between the columns, which keep their places beside it. An
    // empty column crowds nothing.
    const float centre = picture.Center().x;
    float half = picture.Width() / 2;
    if (WinScreenEventButtons->ViewsCount() > 0) half = std::min(half, centre - Reach(left.Self()).Max().x - clearance);
    if (WinScreenOffersParent->ViewsCount() > 0) half = std::min(half, Reach(right.Self()).Min.x - clearance - centre);
    return std::clamp(2 * half / picture.Width(), MinPictureShare, 1.0f);
}

Promise<> GameplayWinView::AnimateOffers() {
    constexpr float delayBetween = 0.14f;
    constexpr float duration = 0.4f;
    const int rows = std::max(WinScreenEventButtons->ViewsCount(), WinScreenOffersParent->ViewsCount());
    return Promises::All({WinScreenEventButtons->AnimateItems(delayBetween, duration, rows),
                          WinScreenOffersParent->AnimateItems(delayBetween, duration, rows)});
}

void GameplayWinView::FadeAboveMenu(CongratulationsView& confetti) {
    confetti.FadeAboveScreens(ConfettiAboveMenu, WordsLeave, HideDuration - WordsLeave);
}

Promise<> GameplayWinView::HideWinAnimation() {
    // The screen fades away above the menu, whose bar holds the balance: only that counter is shown meanwhile.
    CoinsBarView->SetActive(false);
    // Its words, cards and buttons leave first, over grounds that still hide the menu, and then the grounds fade to
    // show the menu alone.
    return Tweens::Sequence(this)
        .Join(Tweens::Fade(_onGround, 0, WordsLeave))
        .Join(Tweens::Fade(_headlineGroup, 0, WordsLeave))
        .Append(Tweens::Fade(_canvasGroup, 0, HideDuration - WordsLeave));
}

}  // namespace Code
