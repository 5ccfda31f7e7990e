#include "meta/calendar/calendar_view.h"

#include "content/configs/view_kinds.h"
#include "meta/calendar/bot_calendar_view.h"
#include "meta/calendar/top_calendar_view.h"
#include "states/game/meta_state_payload.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "ui/kit/lives.h"
#include "ui/widgets/pointer_drag_handler.h"
#include "ui/widgets/ui_extensions.h"

namespace Code {
namespace {

constexpr float MonthsTop = Theme::BelowPageTitle;
float MonthsHeight() {
    return TopCalendarView::Height + 20 + BotCalendarView::Height();
}
constexpr float ButtonWidth = 780;
constexpr float ButtonBottom = Theme::BottomBarHeight + 36;
/// The chosen day's card fills the room between the month and the button, within these.
constexpr float LeastChosenDayHeight = 170;
constexpr float MostChosenDayHeight = 420;
/// Its picture, in a frame as tall as the card less this.
constexpr float ChosenPictureInset = 30;

}  // namespace

REGISTER_SCENE_VIEW(CalendarView, SceneRoot::Master, Layers::Menu);
REGISTER_TAB_VIEW(CalendarView, MetaStateType::Calendar);

void CalendarView::Build() {
    const auto page = Kit::Page(this, Theme::Daylight);
    _page = page.Content;
    Kit::PageTitle(page, "calendar.title");
    ParticlesGo = Kit::Group(page, "Particles").Fill();
    const auto sparkles =
        Kit::Group(ParticlesGo, "Sparkles").Size(Theme::ContentWidth, 120).Top(Theme::PageTitleTop - 10);
    Kit::Icon(sparkles, "emoji/sparkles", 84).Right(10);
    Kit::Icon(sparkles, "emoji/glowing-star", 64).Left(30);
    // Over the month's gifts or its days the medal plates would hide what the player came for: the title's band, from
    // under the top bar to the gifts' card, is theirs while they stand.
    Kit::Group(page, "PlatesPlace").FillWidth(Theme::Margin).Height(MonthsTop).Top(0).With<PlatesPlace>();

    const auto months = Kit::Clip(page).FillWidth().Height(MonthsHeight()).Top(MonthsTop);
    Root = months.Root;
    Kit::Solid(months, Theme::Clear).Fill()->RaycastTarget = true;
    DragHandler = months.With<PointerDragHandler>();
    // The months' views are centred on these, and moved sideways from there.
    // They span the column, less its margins, however far a wide window has grown it.
    TopContainerRt =
        Kit::Group(months, "Top").FillWidth(Theme::Margin).Height(TopCalendarView::Height).Top(0).Pivot(0.5f, 0.5f);
    BotContainerRt = Kit::Group(months, "Bottom")
                         .FillWidth(Theme::Margin)
                         .Height(BotCalendarView::Height())
                         .Top(TopCalendarView::Height + 20)
                         .Pivot(0.5f, 0.5f);

    // The arrows stand at the sides of the month's name, inside its card.
    const float arrowsTop = MonthsTop + TopCalendarView::Height + 20 + 12;
    const auto arrows = Kit::Group(page, "Arrows").FillWidth(Theme::Margin).Height(110).Top(arrowsTop);
    _leftButton = Kit::IconButton(arrows, "Left", "glyph/caret-left-bold", 124, Theme::Mist).Left(26);
    _rightButton = Kit::IconButton(arrows, "Right", "glyph/caret-right-bold", 124, Theme::Mist).Right(26);

    // A tall window has room under the month for the chosen day, which the button below plays.
    // It is sized to the room as the window is known, on the first frames.
    const auto chosen = Kit::Card(page).FillWidth(Theme::Margin).Height(LeastChosenDayHeight).Bottom(ButtonBottom);
    _chosenDay = chosen.Root;
    // It is read as a whole, its bare side too: what stands over the tab for a while, as the medal plates after a win,
    // keeps off all of it.
    Kit::MarkLandmark(*_chosenDay);
    _chosenDay->Get<Landmark>()->SeenWhole = true;
    const float picture = LeastChosenDayHeight - ChosenPictureInset;
    const auto frame = Kit::Group(chosen, "Picture").Size(picture).Left(36).AtY(Theme::Lip / 2);
    _chosenFrame = frame;
    Kit::Outline(frame, Theme::Line, 40);
    _chosenPicture = Kit::Icon(frame, {}, picture - 30).Named("DayPicture");
    _chosenWaiting = Kit::Spinner(frame, 64, Theme::Quiet).Named("Waiting").Hidden();
    _chosenDownload = Kit::Icon(frame, "glyph/cloud-arrow-down-bold", 72, Theme::Quiet).Named("Download").Hidden();
    const auto words = Kit::Group(chosen, "Words")
                           .FillWidth(picture + 72, 40)
                           .FillHeight(0, Theme::Lip)
                           .AsColumn(6)
                           .Aligned(Kit::Align::Left);
    _chosenWords = words.Root;
    _chosenDate = Kit::Text(words, {}, Theme::Heading);
    // The chosen day is read by its date as a screen by its title, after a win as its picture lands: "December 3"
    // names another day.
    Kit::MarkLandmark(_chosenDate->Self());
    _chosenDate->Self().Get<Landmark>()->ReadsToItsEnd = true;
    _chosenState = Kit::Text(words, {}, Theme::Body);
    chosen.Hidden();

    _playButton = Kit::TextButton(page, "Play", "calendar.play").Width(ButtonWidth).Bottom(ButtonBottom);
    // A missed day takes an ad as well as its hearts: the button's words say so beside the ad's mark.
    _adButton = Kit::AdButton(page, "Ad", "calendar.play_ad").Width(ButtonWidth).Bottom(ButtonBottom);
    _playCost = Kit::CostTag(*_playButton, Lives::TopBarHeart());
    _adCost = Kit::CostTag(*_adButton, Lives::TopBarHeart());
    // Locked, the calendar says in the play button's place what opens it, as wide as the cards above.
    _completeLevelsText = Kit::LockNotice(page, {}, 150);
    Kit::Place(_completeLevelsText->Self().Parent()).FillWidth(Theme::Margin).Bottom(ButtonBottom);
    CoinsSpawnRt = Kit::Group(page, "CoinsSpawn").Size(10).Bottom(Theme::BottomBarHeight + 120);
}

void CalendarView::Awake() {
    _playButton->OnClick.Connect(this, OnPlayClick);
    _adButton->OnClick.Connect(this, OnPlayClick);
    _leftButton->OnClick.Connect(this, OnLeftClick);
    _rightButton->OnClick.Connect(this, OnRightClick);
    Localization::OnLanguageChanged().Connect(this, &CalendarView::Translate);
    Translate();
    Disable();
    ParticlesGo->SetActive(false);
    _completeLevelsText->Self().Parent()->SetActive(false);
    _playButton->Self().SetActive(false);
    _adButton->Self().SetActive(false);
}

// The chosen day fills the room between the month and the button, a gap from either, and shows only where that leaves
// it tall enough for its picture and words.
void CalendarView::LateUpdate() {
    const float buttonTop = ButtonBottom + _playButton->Self().Height();
    const float room = _page->Height() - MonthsTop - MonthsHeight() - buttonTop;
    const float height = std::min(room - 2 * Theme::Gap, MostChosenDayHeight);
    const bool shows = _hasChosenDay && height >= LeastChosenDayHeight;
    if (_chosenDay->ActiveSelf() != shows) _chosenDay->SetActive(shows);
    if (!shows || room == _chosenDayRoom) return;
    _chosenDayRoom = room;
    const float picture = height - ChosenPictureInset;
    Kit::Place(_chosenDay).Height(height).Bottom(buttonTop + std::round((room - height) / 2));
    Kit::Place(_chosenFrame).Size(picture);
    Kit::Place(_chosenPicture->Self()).Size(picture - 30);
    Kit::Place(_chosenWords).FillWidth(picture + 72, 40);
}

// The chosen day is the one Play plays, so that its picture is in colour, as the gallery shows the next level's.
void CalendarView::ShowChosenDay(const Sprite& picture, bool onDevice, bool isWon, std::string_view date,
                                 std::string_view stateTerm) {
    _hasChosenDay = true;
    _chosenPicture->Sprite = picture;
    _chosenPicture->Self().SetActive(static_cast<bool>(picture));
    _chosenWaiting->SetActive(!picture && onDevice);
    _chosenDownload->SetActive(!picture && !onDevice);
    _chosenDate->SetText(date);
    _chosenState->SetTerm(stateTerm);
    _chosenState->Color = isWon ? Theme::Green.Lip : Theme::Quiet;
}

void CalendarView::Translate() {
    _completeLevelsText->SetText(Localization::TranslateCount("calendar.locked", _levels));
    SetPlayButton();
}

void CalendarView::SetButtonsState(CalendarButtonState leftActive, CalendarButtonState rightActive) {
    const auto show = [](Kit::PushButton& button, CalendarButtonState state, const char* name) {
        switch (state) {
            case CalendarButtonState::Disabled: button.Self().SetActive(false); return;
            case CalendarButtonState::NeedDownload:
            case CalendarButtonState::Active: button.Self().SetActive(true); return;
        }
        throw std::out_of_range(name);
    };
    show(*_leftButton, leftActive, "leftActive");
    show(*_rightButton, rightActive, "rightActive");
}

void CalendarView::SetButtonAvailable(bool isUnlocked, bool isPlayable, bool hasTickets, bool loaded, bool isAdPrice) {
    const bool canPlay = isUnlocked && loaded;
    const bool showsAd = isAdPrice && !isPlayable && !hasTickets;
    _completeLevelsText->Self().Parent()->SetActive(!isUnlocked);
    _playButton->Self().SetActive(canPlay && !showsAd);
    _adButton->Self().SetActive(canPlay && showsAd);
}

void CalendarView::SetFreeLevelState() {
    _isDownload = false;
    _isReplay = false;
    _adButton->Self().SetActive(false);
    _priceLabel.clear();
}

void CalendarView::SetReplayLevelState() {
    SetFreeLevelState();
    _isReplay = true;
}

void CalendarView::SetPriceState(std::string label) {
    _isDownload = false;
    _isReplay = false;
    _priceLabel = std::move(label);
    _adButton->Self().SetActive(false);
}

void CalendarView::SetAdState() {
    _isDownload = false;
    _isReplay = false;
    _priceLabel.clear();
    _adButton->Self().SetActive(true);
}

void CalendarView::SetDownloadLevelState() {
    _isDownload = true;
    _isReplay = false;
    _adButton->Self().SetActive(false);
    _playButton->Self().SetActive(true);
    _priceLabel.clear();
    SetPlayButton();
}

void CalendarView::SetPlayButton() {
    ShowPlayCost();
    Label& caption = *_playButton->Caption;
    if (_isDownload) return caption.SetTerm("calendar.download");
    if (_isReplay) return caption.SetTerm("replay.play_again");
    if (_priceLabel.empty()) return caption.SetTerm("calendar.play");
    caption.SetText(Format(Localization::Translate("calendar.play_price"), _priceLabel));
}

void CalendarView::SetPlayCost(int hearts, bool isShort) {
    _cost = hearts;
    _isShort = isShort;
    ShowPlayCost();
}

// A download takes no hearts; the button's state may turn after its cost was given, so each of its words shows it anew.
void CalendarView::ShowPlayCost() {
    Kit::ShowCost(*_playCost, _isDownload ? 0 : _cost, _isShort);
    Kit::ShowCost(*_adCost, _cost, _isShort);
}

void CalendarView::SetAdButtonInteractable(bool interactable) {
    _adButton->SetTone(interactable ? Theme::Violet : Theme::Muted);
}

void CalendarView::SetLevelsCondition(int levels) {
    _levels = levels;
    Translate();
}

}  // namespace Code
