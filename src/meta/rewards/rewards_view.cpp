/*
 * Builds the rewards tab as one page with three lists, medals, cups and badges, of which at most
 * one shows at a time, along with the cards in them and the popup of a won badge. Build makes the
 * nodes and Awake makes the lasting connections, while Initialize and Clear are a pair that
 * connects and cuts the sub-tab clicks. A list is filled from outside: cards are taken through the
 * Spawn methods, given their data, and then the list's Rebuild method settles order and heights.
 * Cards come from pools and may have been used before, so their Setup methods set both sides of
 * each look. Clicks leave as events.
 */
#include "meta/rewards/rewards_view.h"

#include "content/data/badge.h"
#include "foundation/pools/object_pool.h"
#include "meta/badges/badges_button_view.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/rewards/achievement_item_view.h"
#include "playerdata/model/player_records.h"
#include "states/game/meta_state_payload.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_extensions.h"
#include "ui/widgets/ui_utils.h"

namespace Code {
namespace {

constexpr float TabsTop = Theme::BelowPageTitle;
// Both the lists and the medals' lock notice start here, 150 below the top of the tabs, so the
// track of sub-tab buttons has to fit within that distance.
constexpr float ListTop = TabsTop + 150;
constexpr float NoticeHeight = 110;
constexpr float ItemWidth = 330;
constexpr float CupHeight = 400;
// Equal to CupHeight, which is the cell height that RewardsYearItemView::Build gives the grid
// under a heading. Change the two together.
constexpr float BadgeHeight = 400;
constexpr float HeadingHeight = 90;

/// A list of its own under the tabs, hidden until its sub-tab is chosen.
Kit::Item<ScrollRect> BuildList(const Kit::PageFrame& page, Handle<Node>& content, bool isColumn) {
    // The list stretches between the tabs and the bottom bar. Its top is only a first value:
    // SetViewState moves it through TopOf when the lock notice needs the room.
    const auto scroll = Kit::ScrollArea(page).FillHeight(ListTop, Theme::BottomBarHeight);
    content = scroll->Content;
    if (isColumn) Kit::Place(content).AsColumn(Theme::Gap).Padding(0, 0, Theme::Gap, Theme::Margin + Theme::Gap);
    Kit::Place(content).HugHeight();
    Kit::EdgeFades(scroll, page.Back, Theme::Gap, Theme::ListFootFade);
    return scroll;
}

/// As wide as the cards under it.
Handle<Kit::Tally> Tally(Handle<Node> content, Kit::Picture picture, std::string_view term) {
    const auto card = Kit::TallyCard(content, picture, term).Width(Theme::ContentWidth);
    Kit::ContentWide(card);
    return card;
}

/// Its line.
Kit::Item<Label> Notice(Kit::Box page, std::string_view term) {
    // The label sits inside a box, and it is the box that has to move, hence the parent. Build
    // takes the same parent to show and hide the notice as a whole.
    const Kit::Item<Label> line = Kit::LockNotice(page, term, NoticeHeight);
    Kit::Place(line->Self().Parent()).Top(ListTop);
    return line;
}

}  // namespace

REGISTER_SCENE_VIEW(RewardsView, SceneRoot::Master, Layers::Menu);
REGISTER_TAB_VIEW(RewardsView, MetaStateType::Rewards);
REGISTER_SCENE_VIEW(EventBadgeItemPopupView, SceneRoot::Master, Layers::Overlays);
// Templates rather than scene views, because the Spawn methods take as many copies as the data
// asks for.
REGISTER_TEMPLATE(DailyCupItemView);
REGISTER_TEMPLATE(DailyCupYearItemView);
REGISTER_TEMPLATE(EventBadgeItemView);
REGISTER_TEMPLATE(EventBadgeYearItemView);

// The tab

void RewardsView::Build() {
    const auto page = Kit::Page(this);
    // Kept for Rebuild, which aligns the lists against this area.
    _safeArea = page.Root;
    Kit::PageTitle(page, "rewards_tab.title");

    const auto tabs = Kit::Rounded(page, Theme::Line, Theme::FullyRound)
                          .Size(Theme::ContentWidth - 40, Kit::SegmentTrackHeight)
                          .Top(TabsTop);
    // Kept because the row must be laid out again before its labels are measured and after a
    // button is shown or hidden.
    _buttonsGroup = tabs;
    tabs.AsRow(8).Padding(6, 6);
    _achievementsButton = Kit::View<BadgesButtonView>(tabs, "Achievements", "rewards_tab.achievements").Grow();
    _dailyCupsButton = Kit::View<BadgesButtonView>(tabs, "Cups", "rewards_tab.cups").Grow();
    _eventBadgesButton = Kit::View<BadgesButtonView>(tabs, "Badges", "rewards_tab.badges").Grow();

    // Each list opens on a card that counts what is won of it.
    const auto achievements = BuildList(page, AchievementsContent, true);
    _scrollRectAchievements = achievements;
    _achievementsScrollView = achievements.Root;
    // Made before the grid so that it comes first in the column. The cups' and badges' counts are
    // likewise made before anything else in their lists.
    _medalsTally = Tally(AchievementsContent, "emoji/1st-place-medal", "rewards_tab.medals_won");
    const auto grid = Kit::Grid(AchievementsContent, 3, {AchievementItemView::Width, AchievementItemView::Height})
                          .FillWidth()
                          .HugHeight();
    grid->ChildAlignment = Kit::Align::Top;
    Kit::FitColumns(grid);
    // A short last row stands in the middle, as the cups' and the skins' do, rather than at one side of a hole.
    grid->AlignLastRow = true;
    AchievementsGrid = grid;

    const auto cups = BuildList(page, DailyCupsContent, true);
    _scrollRectDailyCups = cups;
    _dailyScrollView = cups.Root;
    _cupsTally = Tally(DailyCupsContent, "emoji/trophy", "rewards_tab.cups_won");
    // Under the cups that the months have brought so far, how one is won.
    const auto cupsHint = Kit::EmptyCard(DailyCupsContent, "emoji/trophy", "rewards_tab.cups_hint");
    _cupsHint = cupsHint.Width(Theme::ContentWidth);
    Kit::ContentWide(cupsHint);
    Kit::EmptyHeading(cupsHint, "rewards_tab.cups_heading");
    _cupsGoButton = Kit::TextButton(cupsHint, "GoToCalendar", "rewards_tab.cups_go").Width(640);
    const auto badges = BuildList(page, EventBadgesContent, true);
    _scrollRectEventBadges = badges;
    _eventsScrollView = badges.Root;
    _badgesTally = Tally(EventBadgesContent, "emoji/sports-medal", "rewards_tab.badges_won");

    // No term is given because the sentence holds a number: Translate formats it and sets the
    // text.
    _achievementsLockedText = Notice(page, {});
    _lockedAchievementsGo = _achievementsLockedText->Self().Parent();
    // With no badge yet the list holds only its count: under it a card tells how to win one, the shapes of the
    // badges to come standing over its words, and a button leads to the events that give them.
    const auto noBadges = Kit::EmptyCard(EventBadgesContent, "emoji/sports-medal", "rewards_tab.badges_locked")
                              .Width(Theme::ContentWidth);
    Kit::ContentWide(noBadges);
    Kit::ComingTiles(noBadges, 3);
    Kit::EmptyHeading(noBadges, "rewards_tab.badges_empty");
    _badgesGoButton = Kit::TextButton(noBadges, "GoToEvents", "rewards_tab.badges_go").Width(640);
    // The whole card is what gets hidden and shown, button included. SetViewState shows it while
    // badges are locked.
    _lockedEventBadgesGo = noBadges;
    // Under a league's badges, as under the cups, how one is won and the way to the table that gives them.
    const auto leaguesHint = Kit::EmptyCard(EventBadgesContent, "emoji/1st-place-medal", "rewards_tab.leagues_hint")
                                 .Width(Theme::ContentWidth);
    Kit::ContentWide(leaguesHint);
    Kit::EmptyHeading(leaguesHint, "rewards_tab.leagues_heading");
    _leaguesGoButton = Kit::TextButton(leaguesHint, "GoToLeagues", "rewards_tab.badges_go").Width(640);
    _leaguesHint = leaguesHint;
    // Only ShowLeaguesHint turns this on or off after the build. HideViews leaves it alone, so the
    // choice outlives a change of sub-tab.
    _leaguesHint->SetActive(false);
}

// Each pair is the number won and the whole it is counted against. Nothing is stored here, so a
// later call with a larger whole simply replaces what the cards show.
void RewardsView::ShowTallies(int medals, int allMedals, int cups, int allCups, int badges, int allBadges) {
    _medalsTally->Show(medals, allMedals);
    _cupsTally->Show(cups, allCups);
    _badgesTally->Show(badges, allBadges);
}

void RewardsView::Awake() {
    _cupsGoButton->OnClick.Connect(this, [this] { OnCupsGoClick.Raise(); });
    _badgesGoButton->OnClick.Connect(this, [this] { OnBadgesGoClick.Raise(); });
    // Raises the same event as the button of the empty badges card, so a listener cannot tell
    // which of the two was pressed.
    _leaguesGoButton->OnClick.Connect(this, [this] { OnBadgesGoClick.Raise(); });
    Localization::OnLanguageChanged().Connect(this, &RewardsView::Translate);
    // Gives the labels their words before any data has come. Initialize translates again once the
    // number of locked levels is known.
    Translate();
    HideViews();
    Disable();
}

// Call it before the tab is shown, and Clear when it is left, since Clear cuts the three
// connections made here. The sub-tab asked for is shown without raising its click event; only a
// real press does that.
void RewardsView::Initialize(RewardsViewState state, int achievementsLevelLockedCount, bool achievementsUnlocked,
                             bool badgesUnlocked) {
    // The flags are stored first because SetViewState and TopOf read them to choose the notices,
    // the cards' look and the top of the list.
    _achievementsLevelLockedCount = achievementsLevelLockedCount;
    _achievementsUnlocked = achievementsUnlocked;
    _badgesUnlocked = badgesUnlocked;
    _achievementsButton->OnClick.Connect(this, "sub tab", [this] { OnSubTab(RewardsViewState::Achievements); });
    _dailyCupsButton->OnClick.Connect(this, "sub tab", [this] { OnSubTab(RewardsViewState::DailyCups); });
    _eventBadgesButton->OnClick.Connect(this, "sub tab", [this] { OnSubTab(RewardsViewState::EventBadges); });
    SetViewState(state);
    Translate();
}

void RewardsView::OnSubTab(RewardsViewState state) {
    // Checked before anything changes, so a press during a block neither switches the list nor
    // raises an event.
    if (InputBlocked) return;
    // All three are stopped, so a list left while still gliding does not go on moving when it is
    // shown again.
    for (const auto& scroll : {_scrollRectAchievements, _scrollRectDailyCups, _scrollRectEventBadges}) {
        scroll->StopMovement();
    }
    // The switch comes before the event, so a listener already finds the new list showing.
    SetViewState(state);
    switch (state) {
        case RewardsViewState::Achievements: return OnAchievementsClick.Raise();
        case RewardsViewState::DailyCups: return OnDailyCupsClick.Raise();
        case RewardsViewState::EventBadges: return OnEventBadgesClick.Raise();
    }
}

void RewardsView::Translate() {
    // The count is worded first and then set into the sentence, which lets the words for the
    // levels follow the number in each language.
    const std::string levels = Localization::TranslateCount("rewards_tab.levels", _achievementsLevelLockedCount);
    _achievementsLockedText->SetText(Format(Localization::Translate("rewards_tab.achievements_locked"), levels));
    // New words have new lengths, so the shared label size is worked out again after each
    // translation.
    RefreshButtonTextFonts();
}

/// The three labels keep the sub-tabs' size, or all take that of the one that had to shrink the most.
void RewardsView::RefreshButtonTextFonts() {
    const std::array buttons{_achievementsButton, _dailyCupsButton, _eventBadgesButton};
    // The fitted size depends on each button's width, so the row must have its final widths before
    // the labels are measured.
    Layout::Refresh(*_buttonsGroup);
    float smallest = _buttonsFontSizeMax;
    for (const auto& button : buttons) {
        // Back to the full size before measuring. Otherwise a label shrunk for a long language
        // would be measured from that smaller size and could not grow again for a shorter one.
        button->Text()->FontSize = _buttonsFontSizeMax;
        button->SetButtonText();
        smallest = std::min(smallest, button->Text()->FittedFontSize());
    }
    // A second pass, since the smallest size is known only after all three are measured. With a
    // full size of 40 and fitted sizes of 40, 33 and 36, all three labels end at 33.
    for (const auto& button : buttons) button->Text()->FontSize = smallest;
}

// Brings the tab to a state where no list is shown and no button is lit. SetViewState starts from
// it, so each of its cases only has to switch on its own parts.
void RewardsView::HideViews() {
    for (const auto& list : {_achievementsScrollView, _dailyScrollView, _eventsScrollView}) list->SetActive(false);
    for (const auto& button : {_achievementsButton, _dailyCupsButton, _eventBadgesButton}) button->SetState(false);
    _lockedAchievementsGo->SetActive(false);
    _lockedEventBadgesGo->SetActive(false);
    _shownState.reset();
}

void RewardsView::SetViewState(RewardsViewState state) {
    HideViews();
    _shownState = state;
    switch (state) {
        case RewardsViewState::Achievements:
            _achievementsScrollView->SetActive(true);
            _achievementsButton->SetState(true);
            _lockedAchievementsGo->SetActive(!_achievementsUnlocked);
            // Cards spawned earlier took their look from the flag of that time, so those already
            // in the grid are brought in line with the present one.
            for (const auto& card : AchievementsGrid->GetAllInChildren<AchievementItemView>())
                card->SetLockedLook(!_achievementsUnlocked);
            break;
        case RewardsViewState::DailyCups:
            _dailyScrollView->SetActive(true);
            _dailyCupsButton->SetState(true);
            break;
        case RewardsViewState::EventBadges:
            _eventsScrollView->SetActive(true);
            _eventBadgesButton->SetState(true);
            _lockedEventBadgesGo->SetActive(!_badgesUnlocked);
            break;
    }
    // Comes after the switch, so the lock notice is already shown or hidden when TopOf measures
    // it. The top offset counts downwards as negative: a top of 500 becomes -500. The bottom and
    // the sides keep their values.
    for (const auto& list : {_achievementsScrollView, _dailyScrollView, _eventsScrollView}) {
        list->SetOffsets(list->OffsetMin(), {list->OffsetMax().x, -TopOf(*list)});
    }
}

// The locked medals start below their notice, so that the notice hides none of them. The badges' notice stands in
// their list.
float RewardsView::TopOf(const Node& list) const {
    // Lists are told apart by address, not by content. Only the medals' list can start lower, and
    // only while medals are locked.
    if (&list != _achievementsScrollView.Get() || _achievementsUnlocked) return ListTop;
    Node& notice = *_lockedAchievementsGo;
    // The height of the notice depends on its words, so it is laid out before being read. A notice
    // that starts at 400 and is 110 high puts the list at 510 plus one gap.
    Layout::Refresh(notice);
    // Pinned to the top: its anchored height is the distance down to it.
    return -notice.AnchoredPosition().y + notice.Height() + Theme::Gap;
}

// Undoes the connections of Initialize only. Those made in Awake, for the go buttons and the
// language, stay, and spawned cards are not returned here.
void RewardsView::Clear() {
    HideViews();
    _achievementsButton->OnClick.Disconnect(this);
    _dailyCupsButton->OnClick.Disconnect(this);
    _eventBadgesButton->OnClick.Disconnect(this);
}

// Only the medals' button can be hidden. The row is laid out again because the others then have
// different room.
void RewardsView::SetButtons(bool isAchievementsVisible) {
    _achievementsButton->SetActive(isAchievementsVisible);
    Layout::Refresh(*_buttonsGroup);
}

void RewardsView::Rebuild(Node& viewport, Node& content, float bottomViewOffset) {
    // The content is laid out first so that the viewport is aligned around its present height.
    // Taking the top from TopOf keeps this in step with SetViewState.
    Layout::Refresh(content);
    UiUtils::AlignScrollView(viewport, *_safeArea, TopOf(viewport), bottomViewOffset);
}

void RewardsView::RebuildAchievements(float bottomViewOffset) {
    Rebuild(*_achievementsScrollView, *AchievementsContent, bottomViewOffset);
}

void RewardsView::RebuildDailyCups(float bottomViewOffset) {
    _cupsHint->SetAsLastSibling();
    Rebuild(*_dailyScrollView, *DailyCupsContent, bottomViewOffset);
}

void RewardsView::ShowLeaguesHint(bool shown) {
    _leaguesHint->SetActive(shown);
}

void RewardsView::RebuildEventBadges(float bottomViewOffset) {
    // The order of these two calls matters: the card moved last ends at the bottom, so the empty
    // badges card stands under the leagues' hint if both are shown.
    _leaguesHint->SetAsLastSibling();
    _lockedEventBadgesGo->SetAsLastSibling();
    Rebuild(*_eventsScrollView, *EventBadgesContent, bottomViewOffset);
}

Handle<AchievementItemView> RewardsView::SpawnAchievement() {
    // The look is set at each spawn because a card can arrive after SetViewState has run, and a
    // pooled one may still wear the look of its last use.
    const auto card = ObjectPool::CreatePoolAndSpawn<AchievementItemView>(AchievementsGrid);
    // Locked medal cards stand faded under their notice: what is to come, not yet to be won.
    card->SetLockedLook(!_achievementsUnlocked);
    return card;
}

Handle<DailyCupYearItemView> RewardsView::SpawnYear() {
    return ObjectPool::CreatePoolAndSpawn<DailyCupYearItemView>(DailyCupsContent);
}

Handle<EventBadgeYearItemView> RewardsView::SpawnEventBadgeYear() {
    return ObjectPool::CreatePoolAndSpawn<EventBadgeYearItemView>(EventBadgesContent);
}

// A heading and its grid

void RewardsYearItemView::Build() {
    const auto item = Kit::Place(this).Width(Theme::ContentWidth).AsColumn(Theme::Gap).HugHeight();
    Kit::ContentWide(item);
    // Left empty here: a group is headed either by a year, through SetYear, or by a translated
    // title, through SetTitle.
    _yearText = Kit::Text(item, {}, Theme::Heading).FillWidth().Height(HeadingHeight).TextAligned(TextAlign::Left);
    const auto grid = Kit::Grid(item, 3, {ItemWidth, CupHeight}).FillWidth().HugHeight();
    Kit::FitColumns(grid, 0);
    // A year of a few months, or its last months, stands in the middle rather than at one side of a hole.
    grid->AlignLastRow = true;
    _contentTransform = grid;
}

// A year is set as plain text, with no term to look up.
void RewardsYearItemView::SetYear(int year) {
    _yearText->SetText(std::to_string(year));
}

void RewardsYearItemView::SetTitle(std::string_view term) {
    _yearText->SetTerm(term);
}

// Call it once the group's cards are spawned. The grid goes first because the group's height
// follows from it; the other way round, the group would be sized by the grid's old height. The
// list around it is then settled by its own Rebuild method.
void RewardsYearItemView::Rebuild() {
    Layout::Refresh(*_contentTransform);
    Layout::Refresh(Self());
}

// Has one line for each type that the Spawn methods take from a pool. A new pooled card type needs
// its line here too.
void RewardsView::DrainPools() {
    ObjectPool::Drain(Template<AchievementItemView>::Default());
    ObjectPool::Drain(Template<DailyCupYearItemView>::Default());
    ObjectPool::Drain(Template<DailyCupItemView>::Default());
    ObjectPool::Drain(Template<EventBadgeYearItemView>::Default());
    ObjectPool::Drain(Template<EventBadgeItemView>::Default());
}

Handle<DailyCupItemView> DailyCupYearItemView::SpawnCup() {
    return ObjectPool::CreatePoolAndSpawn<DailyCupItemView>(_contentTransform);
}

Handle<EventBadgeItemView> EventBadgeYearItemView::SpawnBadge() {
    return ObjectPool::CreatePoolAndSpawn<EventBadgeItemView>(_contentTransform);
}

// A cup

void DailyCupItemView::Build() {
    // Measured from the top of the 400 high card, the icon takes 24 to 214 and the month 222 to
    // 278. The progress column starts at 400 - 30 - 86 = 284, so there are 6 to spare.
    const auto button = Kit::CardButton(Kit::Place(this).Size(ItemWidth, CupHeight), "Cup", Theme::Paper, 48).Fill();
    _button = button;
    _icon = Kit::Icon(button, {}, 190).Top(24);
    _monthText = Kit::Text(button, {}, Theme::Small.Sized(40)).FillWidth(20).Height(56).Top(222);
    const auto progress = Kit::Column(button, 6).Width(MaxProgressWidth).Height(86).Bottom(30);
    _progressGo = progress;
    _progressText = Kit::Text(progress, {}, Theme::Small.In(Theme::Quiet)).FillWidth().Height(40);
    _progressBar = Kit::Bar(progress, Theme::Gold, 32).Width(MaxProgressWidth);
    _progressBar->Fill->FillMethod = FillMethod::Horizontal;
    // Stands in the same strip at the foot as the progress column, so only one of the two may be
    // active. Setup sees to that.
    const auto done = Kit::Row(button, 10).HugWidth().Height(70).Bottom(30);
    _completedGo = done;
    Kit::Icon(Kit::Circle(done, 56, Theme::Green), "glyph/check-bold", 34);
    Kit::Text(done, "rewards_tab.cup_completed", Theme::Small.In(Theme::Green));
}

void DailyCupItemView::Awake() {
    // The date is read at the moment of the press, so a reused card reports the month of its
    // latest Setup.
    _button->OnClick.Connect(this, [this] { OnClick.Raise(_dateTime); });
    Localization::OnLanguageChanged().Connect(this, &DailyCupItemView::Translate);
}

// Needs the two numbers kept by Setup, since a change of language rewrites the line without new
// data.
void DailyCupItemView::Translate() {
    _progressText->SetText(Format(Localization::Translate("rewards_tab.cup_progress"), _completed, _total));
}

void DailyCupItemView::Setup(std::string_view nameTerm, const MonthCompleteData& month, DateTime dateTime) {
    _dateTime = dateTime;
    _completed = month.Completed;
    _total = month.Total;
    _monthText->SetTerm(nameTerm);
    // A month at 12 of 30 is open: its icon fades to a quarter and the bar fills to 0.4. At 30 of
    // 30 the icon is full and the check replaces the bar.
    const bool open = month.Completed < month.Total;
    _icon->Color = _icon->Color.WithAlpha(open ? 0.25f : 1.0f);
    _completedGo->SetActive(!open);
    _progressGo->SetActive(open);
    // The bar and its text are hidden for a finished month, so they are not brought up to date.
    if (!open) return;
    _progressBar->Fill->FillAmount =
        month.Total > 0 ? static_cast<float>(month.Completed) / static_cast<float>(month.Total) : 0.0f;
    Translate();
}

// Apart from Setup, so the picture can come later. The fading lies in the icon's colour and is not
// touched by a new sprite.
void DailyCupItemView::SetIcon(const Sprite& sprite) {
    _icon->Sprite = sprite;
}

// Follows the filled part of the bar: at 0.4 it gives 0.4 of MaxProgressWidth.
float DailyCupItemView::ProgressWidth() const {
    return _progressBar->Fill->FillAmount * MaxProgressWidth;
}

// A badge

void EventBadgeItemView::Build() {
    const auto button =
        Kit::CardButton(Kit::Place(this).Size(ItemWidth, BadgeHeight), "Badge", Theme::Paper, 48).Fill();
    _button = button;
    _icon = Kit::Icon(button, {}, 184).Top(26);
    _titleText = Kit::Text(button, {}, Theme::Small.Sized(38)).FillWidth(14).Height(56).Top(220);
    // A league's champion names run longer than a month's in most languages: they take a second line rather than
    // shrinking below the smallest text.
    _monthText = Kit::Paragraph(button, {}, Theme::Caption).FillWidth(14).Height(92).Top(276);
    _monthText->VerticalAlignment = VerticalAlign::Top;
    const auto check = Kit::Circle(button, 64, Theme::Green).Right(18).Top(18);
    _checkGo = check;
    Kit::Icon(check, "glyph/check-bold", 38);
}

void EventBadgeItemView::Awake() {
    _button->OnClick.Connect(this, &EventBadgeItemView::OnClick);
    Localization::OnLanguageChanged().Connect(this, &EventBadgeItemView::Translate);
}

void EventBadgeItemView::Translate() {
    // Before the first Setup there are no terms to look up, so a change of language must pass over
    // empty ones.
    if (!_titleTerm.empty()) _titleText->SetTerm(_titleTerm);
    if (!_monthTerm.empty()) _monthText->SetTerm(_monthTerm);
}

void EventBadgeItemView::OnClick() {
    // Both are needed to tell of a badge. A card set up without a badge has neither, and
    // ClearBadge takes away the first, so in both cases a press raises nothing.
    if (_badge && _badgeData) OnClickEvent.Raise(_badge, *_badgeData);
}

// For a badge with reward data, which can be pressed to open its popup. Colour, check and button
// are all set back because the other Setup may have changed them on the same card.
void EventBadgeItemView::Setup(std::string_view monthTerm, const Ref<Badge>& badge, const BadgeRewardData& badgeData) {
    _icon->Color = Theme::White;
    _checkGo->SetActive(true);
    _button->Interactable = true;
    _monthTerm = monthTerm;
    _badge = badge;
    // A copy of its own, so the card does not depend on how long the caller's data lives.
    _badgeData = New<BadgeRewardData>(badgeData);
    // The tier picks both the title and the picture, so the two always belong together.
    const int tier = static_cast<int>(badgeData.Tier);
    _titleTerm = badge->GetTerm(tier);
    _icon->Sprite = badge->GetSprite(tier);
    Translate();
}

// For a badge shown by its picture and words alone. Even a received one, in full colour with its
// check, cannot be pressed, as there is no badge data to hand on.
void EventBadgeItemView::Setup(std::string_view titleTerm, std::string_view monthTerm, const Sprite& sprite,
                               bool received) {
    _badge = nullptr;
    _badgeData = nullptr;
    _titleTerm = titleTerm;
    _monthTerm = monthTerm;
    _icon->Sprite = sprite;
    _icon->Color = received ? Theme::White : Theme::Muted.Face;
    _checkGo->SetActive(received);
    _button->Interactable = false;
    Translate();
}

// Lets go of the badge while the picture and words stay. From then on OnClick does nothing until
// the next Setup with a badge.
void EventBadgeItemView::ClearBadge() {
    _badge = nullptr;
}

// A won badge, told of

void EventBadgeItemPopupView::Build() {
    const auto popup = BuildPopup();
    _eventNameText = Kit::Title(popup);
    _badgeImage = Kit::Hero(popup, {}, Theme::Gold, 360);
    Kit::Text(popup, "rewards_tab.badge_won", Theme::Strong);
    _dateText = Kit::Text(popup, {}, Theme::Body);
    _closeButton = Kit::TextButton(popup, "Close", "rewards_tab.close", Theme::Blue);
}

void EventBadgeItemPopupView::Awake() {
    // The press is passed straight on as the popup's own event, so what follows is up to its
    // listener.
    _closeButton->OnClick.Connect(this, OnCloseButtonClickEvent);
    PopupWindow::Awake();
}

// The name is a term to be translated, while the date must come ready formatted, as it is shown as
// it stands.
void EventBadgeItemPopupView::SetData(std::string_view eventNameTerm, const std::string& dateString,
                                      const Sprite& badgeSprite) {
    _badgeImage->Sprite = badgeSprite;
    _dateText->SetText(dateString);
    _eventNameText->SetTerm(eventNameTerm);
}

}  // namespace Code
