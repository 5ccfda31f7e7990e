#include "views/events/leagues/leagues_event_main_view.h"

#include "events/leagues/leagues_event_data.h"
#include "events/leagues/leagues_utils.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/layout_extensions.h"
#include "views/events/leagues/leagues_item_view.h"

namespace Code {

REGISTER_TEMPLATE(LeaguesHeaderItemView);
REGISTER_TEMPLATE(LeaguesZoneSeparatorView);
REGISTER_TEMPLATE(LeaguesEventMainView);

namespace {

constexpr float StripHeight = 210;
constexpr float StripIcon = 150;
constexpr float ContinueHeight = 220;
constexpr float TopPadding = 12;
/// Scrolled to its end, the table's last row stands whole above what stands at its foot, the week's play button or
/// its claim, with room before it.
constexpr float BottomPadding = Theme::Margin;
constexpr float DefaultScale = 0.8f;
constexpr float SelectedScale = 1.05f;
/// The first places whose gifts a week not begun yet shows.
constexpr int MaxOpenPrizes = 5;
/// A row that the table's edge cuts, under the ladder or above its foot, fades whole into the sheet, so that it
/// reads as the table running on rather than as a row or a zone's band cut short.
constexpr float TableFade = LeaguesItemView::Height;
/// The star of a week not begun yet, as small as it gives way to a longer text where the room is short, and as large
/// as it grows where a tall screen leaves room around its card.
constexpr float OpenHeroSide = 220;
constexpr float SmallestOpenHeroSide = 150;
constexpr float LargestOpenHeroSide = 420;
/// What the card keeps clear above and below it, within the room between the ladder and the menu's bar.
constexpr float OpenCardClearance = 80;
/// The header's waves: a strip as tall as one turn of their picture, which repeats along it.
constexpr float WavesTop = 205;
constexpr float WavesHeight = 450;

}  // namespace

void LeaguesHeaderItemView::Build() {
    const auto item = Kit::Place(this).Size(StripIcon + 20, StripHeight);
    const auto rays = Kit::Rays(item, StripIcon * 1.5f, Theme::Gold.Face.WithAlpha(0.45f)).At(0, 0).Pivot(0.5f, 0.5f);
    _raysGo = rays;
    _iconImage = Kit::Icon(item, {}, StripIcon).At(0, 0);
    const auto lock = Kit::Circle(item, 64, Theme::Ink.WithAlpha(0.75f)).At(0, -40);
    _lockGo = lock;
    Kit::Icon(lock, "glyph/lock-fill", 38);
}

void LeaguesHeaderItemView::Setup(const LeagueData& data, bool unlocked, bool selected, Color silhouetteColor) {
    _iconImage->Sprite = unlocked ? data.BigIcon : data.SilhouetteIcon;
    _iconImage->Color = unlocked ? Theme::White : silhouetteColor;
    const bool lowLeague = data.Type == LeagueType::Bronze || data.Type == LeagueType::Silver;
    _lockGo->SetAnchoredY(lowLeague ? -40 : -34);
    _lockGo->SetActive(!unlocked);
    _rays.Kill();
    _raysGo->SetActive(selected);
    if (selected) {
        _rays = Tweens::Rotate(_raysGo, -360, 25).SetRelative().SetEase(Ease::Linear).SetLoops(-1);
    }
    Self().SetLocalScale(selected ? SelectedScale : DefaultScale);
}

void LeaguesZoneSeparatorView::Build() {
    const auto band = Kit::Place(this).Size(1000, Height);
    _backgroundImage = Kit::Rounded(band, Theme::Green.Face.WithAlpha(0.15f), 30).FillWidth().FillHeight(10, 10);
    const auto row = Kit::Row(band, 16).Fill();
    _leftArrow = Kit::Icon(row, "glyph/arrow-fat-up-fill", 44);
    _text = Kit::Text(row, {}, Theme::Small);
    _rightArrow = Kit::Icon(row, "glyph/arrow-fat-up-fill", 44);
}

void LeaguesZoneSeparatorView::Setup(bool promotion) {
    const Color color = promotion ? Theme::Green.Face : Theme::Red.Face;
    _backgroundImage->Color = color.WithAlpha(0.14f);
    _text->Color = color;
    _text->SetTerm(promotion ? "leagues.promotion_zone" : "leagues.demotion_zone");
    for (const Handle<Image>& arrow : {_leftArrow, _rightArrow}) {
        arrow->Color = color;
        arrow->Self().SetLocalRotation(promotion ? 0 : 180);
    }
}

void LeaguesEventMainView::Build() {
    const auto sheet = BuildEventWindow();
    // On the gradient, which reaches the sides of a wide window: the waves repeat out to them, rather than stop at
    // the edges of one picture.
    _headerPatternImage =
        Kit::Solid(_gradient->Self(), Theme::White).Named("Waves").FillWidth().Height(WavesHeight).Top(WavesTop);
    _headerPatternImage->Type = ImageType::Tiled;
    const auto strip =
        Kit::ScrollArea(Kit::Group(sheet, "Leagues").FillWidth().Height(StripHeight).Top(), Axis::Horizontal);
    _leaguesScrollRect = strip;
    _leaguesContent = strip.Content;
    Kit::Place(strip.Content).AsRow(0).Aligned(Kit::Align::Left).HugWidth();
    // The ladder turns about its middle, so that one narrower than its strip rests there however wide the strip is.
    strip.Content->SetPivot({0.5f, 0.5f});
    for (int i = 0; i < 6; ++i) _leagueViews.Add(Kit::View<LeaguesHeaderItemView>(strip.Content));

    const auto table = Kit::Group(sheet, "Table").Fill().FillHeight(StripHeight, 0);
    _scrollGo = table;
    const auto scroll = Kit::ScrollArea(table);
    // The table runs on under the ladder and toward the menu's bar: its rows fade out there instead of being cut.
    Kit::EdgeFades(scroll, _sheet, TableFade, TableFade);
    _scrollRectTransform = scroll.Root;
    _content = scroll.Content;

    // A week not begun yet: what begins it, and the level that does, on a card of its own.
    const auto open = Kit::Group(sheet, "Open").Fill().FillHeight(StripHeight, 0);
    _openGo = open;
    const auto card = Kit::Card(open).Width(Theme::ContentWidth - 2 * Theme::Margin).HugHeight().Top(OpenCardClearance);
    card.AsColumn(Theme::Gap).Padding(50, 50, 40, 60);
    _openCard = card;
    const auto hero = Kit::Group(card, "Hero").Size(OpenHeroSide);
    _openHero = hero;
    const auto art = Kit::Group(hero, "Art").Size(OpenHeroSide);
    _openArt = art;
    Kit::Rays(art, 260, Theme::Gold.WithAlpha(0.35f), 12);
    Kit::Icon(art, "emoji/glowing-star", 170);
    Kit::Paragraph(card, "leagues.open", Theme::Strong).MaxWidth(800);
    // What the week plays for: the gifts of the first places, and the zones that move up and down.
    const auto prizes = Kit::Row(card, 24).Named("Prizes");
    for (int place = 1; place <= MaxOpenPrizes; ++place) {
        const auto prize = Kit::Group(prizes, "Prize").Size(150, 200);
        Kit::Rounded(prize, Theme::Ground, 36).Fill();
        _openGifts.Add(Kit::Icon(prize, "emoji/wrapped-gift", 110).Top(14));
        if (place <= LeaguesItemView::PrizePlacesCount) {
            static const std::array medals{"emoji/1st-place-medal", "emoji/2nd-place-medal", "emoji/3rd-place-medal"};
            Kit::Icon(prize, medals[place - 1], 64).Bottom(10);
        } else {
            Kit::Text(prize, std::to_string(place), Theme::Strong.In(Theme::Quiet)).Height(64).Bottom(10);
        }
        _openPrizes.Add(prize);
    }
    const auto zones = Kit::Column(card, 10).Named("Zones");
    const auto zone = [&zones](float turn, Color color) {
        const auto line = Kit::Row(zones, 16);
        Kit::Icon(line, "glyph/arrow-fat-up-fill", 52, color).Pivot(0.5f, 0.5f).Rotated(turn);
        return Kit::Paragraph(line, {}, Theme::Body.In(color)).MaxWidth(700).TextAligned(TextAlign::Left);
    };
    _openPromotion = zone(0, PromotionPlaceColor);
    _openDemotion = zone(180, DemotionPlaceColor);
    const auto play = Kit::TextButton(card, "Play", "common.play", Theme::Green).Width(640);
    TagPlayCost(*play);
    play->OnClick.Connect(this, OnPlayClick);

    const auto offline = Kit::Group(sheet, "Offline").Fill().FillHeight(StripHeight, 0).AsColumn(Theme::Gap);
    _connectionPanelGo = offline;
    Kit::Icon(offline, "glyph/wifi-slash-bold", 200, Theme::Quiet);
    Kit::Paragraph(offline, "event.no_connection");

    // The way on from a week under way, as the open card's own button began it.
    _playButton = BuildPlayButton(sheet);
    _playButton->OnClick.Connect(this, OnPlayClick);

    const auto continueGo = Kit::Group(sheet, "ContinueBar").FillWidth().Height(ContinueHeight).Bottom();
    _continueGo = continueGo;
    _continueButton = Kit::TextButton(continueGo, "Continue", "leagues.claim").At(0, 0);
    _continueButton->OnClick.Connect(this, OnContinueClick);
    _giftInfo = Kit::View<CalendarGiftInfoView>(sheet, true);
    Localization::OnLanguageChanged().Connect(this, &LeaguesEventMainView::ApplyTexts);
}

void LeaguesEventMainView::Setup(const LeaguesEventData& data, const LeaguesEventProgress& progress) {
    const int current = LeaguesUtils::GetLeagueIndex(data, progress.CurrentLeague);
    const int highest = LeaguesUtils::GetLeagueIndex(data, progress.HighestLeague);
    const LeagueData& league = data.Leagues[current];
    _leagueTitleTerm = league.TitleTerm;

    EventTheme theme = data.Theme;
    theme.TopGradient = league.BackgroundGradient.TopLeftColor;
    theme.BottomGradient = league.BackgroundGradient.BotLeftColor;
    theme.Hero = league.BigIcon;
    SetTheme(theme, data.MainArtPositionSettings);
    const Sprite waves = league.Type >= LeagueType::Ruby ? data.WavesHigher : data.WavesLower;
    _headerPatternImage->Sprite = waves;
    // One picture of them is as tall as their strip, whatever its size in pixels.
    if (waves) _headerPatternImage->PixelsPerUnitMultiplier = waves.PixelSize().y / WavesHeight;
    _headerPatternImage->Color = league.MainPatternColor;

    for (int i = 0; i < _leagueViews.Count(); ++i) {
        const bool exists = data.Leagues.HasIndex(i);
        _leagueViews[i]->SetActive(exists);
        if (exists)
            _leagueViews[i]->Setup(data.Leagues[i], i <= std::max(highest, current), i == current,
                                   league.SilhouetteColor);
    }
    CenterLeague(current);
    // A pooled window may come back with the button of its last claim switched off.
    SetContinueButtonState(true);
    _status = progress.Status;
    UpdateState();
    ApplyTexts();
}

void LeaguesEventMainView::SetStatus(LeaguesEventStatus status) {
    if (_status == status) return;
    _status = status;
    UpdateState();
    ApplyTexts();
}

void LeaguesEventMainView::SetConnectionState(bool hasInternet) {
    _hasInternet = hasInternet;
    UpdateState();
}

void LeaguesEventMainView::UpdateTime(std::string_view timer) {
    if (_status != LeaguesEventStatus::Finished) EventMainView::UpdateTime(timer);
}

void LeaguesEventMainView::SetContinueButtonState(bool isActive) {
    _continueButton->Interactable = isActive;
    // A result that is being claimed greys its button under the prize's flight: it asks for no second tap.
    _continueButton->SetTone(isActive ? Theme::Green : Theme::Muted);
}

void LeaguesEventMainView::SetClaimGives(bool gives) {
    _continueButton->Caption->SetTerm(gives ? "leagues.claim" : "leagues.result");
}

void LeaguesEventMainView::ShowOpenStakes(const List<Sprite>& gifts, const LeaguesEventData& data,
                                          const LeaguesEventProgress& progress, bool isProtected) {
    for (int i = 0; i < _openPrizes.Count(); ++i) {
        _openPrizes[i]->SetActive(gifts.HasIndex(i));
        if (gifts.HasIndex(i)) _openGifts[i]->Sprite = gifts[i];
    }
    const int current = LeaguesUtils::GetLeagueIndex(data, progress.CurrentLeague);
    const LeagueData& league = data.Leagues[current];
    const bool promotes = league.PromotionZone > 0 && data.Leagues.HasIndex(current + 1);
    const bool demotes = league.DemotionZone > 0 && !isProtected && current > 0;
    _openPromotion->Self().Parent()->SetActive(promotes);
    _openDemotion->Self().Parent()->SetActive(demotes);
    const int up = league.PromotionZone, from = data.PlayersPlaces - league.DemotionZone + 1;
    const std::string upTerm = promotes ? data.Leagues[current + 1].TitleTerm : std::string();
    const std::string downTerm = demotes ? data.Leagues[current - 1].TitleTerm : std::string();
    _applyOpenStakes = [this, up, from, upTerm, downTerm] {
        if (!upTerm.empty())
            _openPromotion->SetText(
                Localization::TranslateCount("leagues.open_promotion", up, Localization::Translate(upTerm)));
        if (!downTerm.empty())
            _openDemotion->SetText(
                Format(Localization::Translate("leagues.open_demotion"), from, Localization::Translate(downTerm)));
    };
    _applyOpenStakes();
}

void LeaguesEventMainView::UpdateState() {
    _scrollGo->SetActive(_hasInternet && _status != LeaguesEventStatus::Open);
    _openGo->SetActive(_hasInternet && _status == LeaguesEventStatus::Open);
    _connectionPanelGo->SetActive(!_hasInternet);
    const bool finished = _hasInternet && _status == LeaguesEventStatus::Finished;
    _continueGo->SetActive(finished);
    // A week under way plays on from under its table; a finished week's only way on is its claim.
    const bool playOn = _hasInternet && _status == LeaguesEventStatus::Active;
    _playButton->Self().SetActive(playOn);
    const float foot = finished ? ContinueHeight : playOn ? PlayBand : 0;
    _scrollGo->SetOffsets({_scrollGo->OffsetMin().x, foot}, _scrollGo->OffsetMax());
}

void LeaguesEventMainView::ApplyTexts() {
    if (!_leagueTitleTerm.empty()) _titleText->SetTerm(_leagueTitleTerm);
    if (_applyOpenStakes) _applyOpenStakes();
    if (_status == LeaguesEventStatus::Finished) _timer->Caption->SetTerm("leagues.finished");
}

Handle<LeaguesItemView> LeaguesEventMainView::SpawnItemView() {
    const auto item = ObjectPool::CreatePoolAndSpawn<LeaguesItemView>(_content);
    _spawned.Add(item->Self());
    return item;
}

Handle<Node> LeaguesEventMainView::SpawnSeparatorView(bool promotion) {
    const auto separator = ObjectPool::CreatePoolAndSpawn<LeaguesZoneSeparatorView>(_content);
    separator->Setup(promotion);
    _spawned.Add(separator->Self());
    return separator->Self();
}

Handle<CalendarGiftInfoView> LeaguesEventMainView::SpawnGiftInfo(const LeaguesItemView& row) {
    // Over the first row in sight, a wide bubble may stand over the leagues' strip, up to the sheet's top.
    _giftInfo->PlaceBeside(*row.GiftRect(), *_scrollRectTransform, 60, row.NamesBesideGift(*_content),
                           _sheet->Self().WorldRect().Max().y);
    return _giftInfo;
}

void LeaguesEventMainView::SetViewsPositions(const List<Handle<Node>>& views, Handle<LeaguesItemView> topView,
                                             Handle<LeaguesItemView> playerView) {
    const float width = _content->Width();
    float y = TopPadding;
    for (const Handle<Node>& view : views) {
        const float h = view->Height();
        view->SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f});
        view->SetSize({width, h}).SetAnchoredPosition({0, -(y + h / 2)});
        y += h;
    }
    _content->SetHeight(y + BottomPadding);
    _playerView = playerView;
    if (topView) topView->SetLines(LeaguesActiveLines::Bottom);
}

void LeaguesEventMainView::LateUpdate() {
    // Measured again only where the room or the card has changed.
    const std::pair fittedFor{_openGo->Height(), _openCard->Height()};
    if (!_openGo->ActiveInHierarchy() || std::exchange(_openFittedFor, fittedFor) == fittedFor) return;
    FitOpenHero();
}

void LeaguesEventMainView::FitOpenHero() {
    // The star grows into the height that a tall screen leaves around the card, so that the card takes the room
    // between the ladder and the menu's bar rather than leave a band of it blank, and gives way where a language's
    // longer text would bring the card up under the ladder.
    const float side = _openHero->Height();
    const float rest = _openCard->Get<LayoutGroup>()->Preferred(Axis::Vertical) - side;
    const float room = _openGo->Height() - 2 * OpenCardClearance - rest;
    const float fitted = std::clamp(room, SmallestOpenHeroSide, LargestOpenHeroSide);
    if (std::abs(fitted - side) >= 1) {
        Kit::Place(_openHero).Size(fitted);
        _openArt->SetLocalScale(fitted / OpenHeroSide);
        LayoutExtensions::Rebuild(_openCard->Get<LayoutGroup>());
    }
    // The card hangs as far under the ladder in every language; a room too short for its clearance below as well has
    // it in its middle.
    const float spare = _openGo->Height() - rest - fitted;
    Kit::Place(_openCard).Top(std::min(OpenCardClearance, std::max(0.0f, spare / 2)));
}

// A player near the top sees the table from its first place: the table opens at its top whenever the player's row
// stands there in sight, no more than its foot's margin into the fade at the table's foot, rather than a little down
// with the leaders cut under the ladder. Further down the player's row comes to the middle.
void LeaguesEventMainView::ScrollToPlayer() {
    const float visible = _scrollRectTransform->Height();
    float target = 0;
    if (_playerView) {
        const float middle = std::abs(_playerView->Self().AnchoredPosition().y);
        const float foot = middle + _playerView->Self().Height() / 2;
        if (foot > visible - TableFade + TableFade / 4) target = middle - visible / 2;
    }
    const float most = std::max(0.0f, _content->Height() - visible);
    _content->SetAnchoredPosition({0, std::clamp(target, 0.0f, most)});
}

void LeaguesEventMainView::CenterLeague(int index) {
    if (!_leagueViews.HasIndex(index)) return;
    Layout::Refresh(*_leaguesContent);
    const float viewport = _leaguesScrollRect->Self().Width();
    const float x = _leagueViews[index]->Self().AnchoredPosition().x + _leagueViews[index]->Self().Width() / 2;
    const float spare = viewport - _leaguesContent->Width();
    const float target = std::clamp(x - viewport / 2, 0.0f, std::max(0.0f, -spare));
    // A ladder narrower than the window stands in its middle; the ladder's place is that of its middle.
    _leaguesContent->SetAnchoredX(_leaguesContent->Width() / 2 + (spare > 0 ? spare / 2 : -target));
    _leaguesScrollRect->StopMovement();
}

void LeaguesEventMainView::Clear() {
    _giftInfo->Hide(true);
    for (const Handle<Node>& node : _spawned) {
        if (!node) continue;
        if (const auto row = node->Get<LeaguesItemView>()) row->OnGiftClick.Clear();
        ObjectPool::Recycle(node);
    }
    _spawned.Clear();
    _playerView = nullptr;
}

}  // namespace Code
