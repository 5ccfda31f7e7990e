#include "views/events/leagues/leagues_win_panel_view.h"

#include "events/leagues/leagues_event_data.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/leagues/leagues_item_view.h"

namespace Code {

REGISTER_TEMPLATE(LeaguesWinPanelView);

namespace {

// Three rows under the header fill the card, drawn small enough to fit it; their texts grow to make up for it, so that
// the names and points still read at the type scale.
constexpr float RowScale = 0.66f;
constexpr float RowsWidth = 940;
constexpr float Inset = 12;
constexpr float HeaderHeight = 72;
static_assert(2 * Inset + HeaderHeight + 3 * LeaguesItemView::Height * RowScale <= CardsScrollWinView::CardSize.y);
/// Of its height, how much of a row may slip past the top or the foot of the list before it has faded out whole.
constexpr float CutRowFade = 1.0f / 3;
/// Of a row's height, how far the figures of a row sliding behind the player's may stand out past its strip in sight,
/// into the gap between the cards, and over how much more they fade out as the strip thins.
constexpr float FiguresOverhang = 0.2f;
constexpr float FiguresFade = 0.25f;

/// How far a row has slid out past the top or the foot of the list; a row that meets an edge, to within a rounding of
/// its place, is whole.
float Cut(const Engine::Rect& row, const Engine::Rect& list, float unit) {
    return std::max(row.Max().y - list.Max().y, list.Min.y - row.Min.y) - 0.5f * unit;
}

/// A row that has faded to less than half takes no touch: its gift, out of sight under the title or at the card's
/// edge, opens no bubble.
void SetAlpha(LeaguesItemView& row, float alpha) {
    Handle<CanvasGroup> group = row.Self().Get<CanvasGroup>();
    if (!group) {
        if (alpha >= 1) return;
        group = row.Self().Add<CanvasGroup>();
    }
    group->Alpha = alpha;
    group->BlocksRaycasts = alpha >= 0.5f;
}

}  // namespace

void LeaguesWinPanelView::Build() {
    const auto panel = Kit::Place(this).Size(CardsScrollWinView::CardSize.x, CardsScrollWinView::CardSize.y);
    _card = Kit::Card(panel).Fill();
    const auto header =
        Kit::Group(panel, "Header").FillWidth(40).Height(HeaderHeight).Top(Inset).AsRow(16).Aligned(Kit::Align::Left);
    _leagueIcon = Kit::Icon(header, "leagues/bronze", HeaderHeight);
    _titleText = Kit::Text(header, {}, Theme::Heading.Sized(56)).Grow().TextAligned(TextAlign::Left);
    _timer = Kit::TimerPlate(header, Theme::Mist, 64);

    const auto clip = Kit::Clip(panel).FillWidth(20).Height(3 * LeaguesItemView::Height * RowScale).Bottom(Inset);
    _list = clip;
    _contentRect = Kit::Group(clip, "Rows").Size(RowsWidth / RowScale, LeaguesItemView::Height).At(0, 0);
    _contentRect->SetLocalScale(RowScale);
    _giftInfo = Kit::View<CalendarGiftInfoView>(panel, true);
}

void LeaguesWinPanelView::Setup(const LeagueData& league) {
    _leagueIcon->SetActive(true);
    _leagueIcon->Sprite = league.SmallIcon ? league.SmallIcon : league.BigIcon;
    _card->Face->Gradient = CornerColors{league.WinPanelGradient.TopLeftColor, league.WinPanelGradient.BotLeftColor,
                                         league.WinPanelGradient.TopRightColor, league.WinPanelGradient.BotRightColor};
    _card->Lip->Color = league.WinCardOutlineColor;
    _titleText->SetTerm(league.TitleTerm);
}

void LeaguesWinPanelView::SetupTitle(std::string_view term) {
    _titleText->SetTerm(term);
}

void LeaguesWinPanelView::UpdateTime(std::string_view timer) {
    _timer->Caption->SetText(timer);
}

float LeaguesWinPanelView::RowHeight() const {
    return LeaguesItemView::Height;
}

Handle<LeaguesItemView> LeaguesWinPanelView::SpawnItemView(int index) {
    const auto item =
        ObjectPool::CreatePoolAndSpawn(Template<LeaguesItemView>(RowTemplate()), _contentRect).As<LeaguesItemView>();
    const float h = RowHeight();
    item->Self().SetAnchor({0.5f, 0.5f}).SetSize({_contentRect->Width(), h}).SetAnchoredPosition({0, h - h * index});
    item->KeepReadableAt(RowScale);
    return _items.Add(item);
}

// As the rows slide, one that runs past the top or the foot of the list fades out whole before a third of it has gone,
// so that no sliver of a row shows cut under the title or at the card's edge. The rows the player passes go behind its
// row, drawn over them, and stay whole in sight on either side of it: the slot above and the slot below never empty.
// Their figures fade as they near the player's card and are gone before its edge reaches them, so that no name or
// place reads cut in half beside the player's as a row slips behind it or comes out from under it.
void LeaguesWinPanelView::LateUpdate() {
    if (!_list || _items.IsEmpty()) return;
    const Rect list = _list->WorldRect();
    const float unit = _list->WorldScale().y;
    const Handle<LeaguesItemView> player = _items.FindOr([](const auto& item) { return item && item->IsPlayer(); });
    const Handle<Node> playerCard = player ? player->Self().Find("Card") : nullptr;
    for (const auto& item : _items) {
        if (!item) continue;
        const Rect row = item->Self().WorldRect();
        const float height = row.Height();
        if (height <= 0) continue;
        SetAlpha(*item, std::clamp(1 - Cut(row, list, unit) / (height * CutRowFade), 0.f, 1.f));
        if (item == player || !playerCard) continue;
        KeepFiguresInSight(*item, playerCard->WorldRect(), height);
    }
}

// A row that slides behind the player's keeps its figures in the part of its card still in sight, clear of the player's
// card, so that it reads as the row it is until it has all but gone under; only the last strip of it, too thin to hold
// them, lets them go. So the rows read as changing places, none standing as an empty card on the way.
void LeaguesWinPanelView::KeepFiguresInSight(LeaguesItemView& item, const Rect& player, float height) {
    item.SetFiguresLift(0);
    const Rect figures = item.FiguresRect();
    const bool above = item.Self().Find("Card")->WorldRect().Center().y >= player.Center().y;
    const float edge = above ? player.Max().y : player.Min.y;
    const float lift = above ? std::max(0.f, edge - figures.Min.y) : std::min(0.f, edge - figures.Max().y);
    item.SetFiguresLift(lift);
    item.SetFiguresShown(FiguresShownBeside(item, player, height));
}

float LeaguesWinPanelView::FiguresShownBeside(const LeaguesItemView& item, const Rect& player, float height) {
    const Rect card = item.Self().Find("Card")->WorldRect();
    const bool above = card.Center().y >= player.Center().y;
    // The part of the row's card that the player's leaves in sight, on its own side.
    const float strip =
        above ? card.Max().y - std::max(card.Min.y, player.Max().y) : std::min(card.Max().y, player.Min.y) - card.Min.y;
    const float overhang = item.FiguresRect().Height() - strip - height * FiguresOverhang;
    return std::clamp(1 - overhang / (height * FiguresFade), 0.f, 1.f);
}

bool LeaguesWinPanelView::ShowsInList(const LeaguesItemView& row) const {
    if (!_list) return true;
    const Rect area = row.Self().WorldRect();
    return Cut(area, _list->WorldRect(), _list->WorldScale().y) < area.Height() * CutRowFade / 2;
}

bool LeaguesWinPanelView::ReadsBesidePlayer(const LeaguesItemView& row) const {
    const Handle<LeaguesItemView> player = _items.FindOr([](const auto& item) { return item && item->IsPlayer(); });
    if (!player || &*player == &row) return true;
    const float height = row.Self().WorldRect().Height();
    if (height <= 0) return true;
    return FiguresShownBeside(row, player->Self().Find("Card")->WorldRect(), height) >= 0.5f;
}

void LeaguesWinPanelView::RecycleItems() {
    _giftInfo->Hide(true);
    for (const auto& item : _items) {
        if (!item) continue;
        item->OnGiftClick.Clear();
        SetAlpha(*item, 1);
        item->SetFiguresShown(1);
        item->SetFiguresLift(0);
        // The pool's rows also serve the table, at its own sizes.
        item->KeepReadableAt(1);
        ObjectPool::Recycle(item->Self());
    }
    _items.Clear();
}

Handle<CalendarGiftInfoView> LeaguesWinPanelView::SpawnGiftInfo(Handle<Node> gift) {
    _giftInfo->Self().SetPosition(gift->Position());
    _giftInfo->Self().SetAnchoredY(_giftInfo->Self().AnchoredPosition().y + 27);
    return _giftInfo;
}

}  // namespace Code
