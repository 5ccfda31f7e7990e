#include "views/events/tournament/tournament_event_main_view.h"

#include <cmath>

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/scroll_snap.h"
#include "views/events/tournament/tournament_item_views.h"

namespace Code {

REGISTER_TEMPLATE(TournamentEventMainView);

namespace {

// As tall as a mark of left-out rows: the rows then come to rest a whole row apart whether the list stands at its top
// or is scrolled under the pinned first place and its mark.
constexpr float TopPadding = Kit::GapMarkHeight;
constexpr float PlayHeight = 250;
/// How far the list may reach up into the sheet's top margin, short of the timer on its edge, to show one more row.
constexpr float TopReach = 40;
/// Between the timer and a gift's bubble that leans up to the list's top.
constexpr float TimerGap = 24;
/// Between the timer and the bubble of the pinned first place, which reaches up to the list's top for a column.
constexpr float OwnTopTimerGap = 16;

}  // namespace

void TournamentEventMainView::Build() {
    const auto sheet = BuildEventWindow();
    const auto table = Kit::Group(sheet, "Table").Fill().FillHeight(0, PlayHeight);
    _scrollGo = table;
    const auto scroll = Kit::ScrollArea(table);
    _scrollRect = scroll;
    // A drag or a flick comes to rest with a whole row just below the pinned first place and its mark.
    _snap = scroll.With<ScrollSnap>();
    _snap->Coasts = true;
    _snap->SnapOffset = RowHeight() + Kit::GapMarkHeight;
    _snap->Step = RowHeight();
    _scrollRectTransform = scroll.Root;
    _content = scroll.Content;
    // A row that slides under a pinned row fades into the sheet over the row's height before it, instead of being cut
    // in half by the pinned row's edge. Drawn under the pinned rows and their marks.
    _fades = Kit::EdgeFades(scroll, _sheet, RowHeight(), RowHeight());
    // A pinned row's place in the content is empty: only the rows that run on past it are shaded.
    _fades->FromRows = true;
    // Under the pinned first place and over the pinned player, drawn over the rows that scroll beneath them.
    _topGap = Kit::GapMark(scroll.Root).Top(RowHeight()).Named("TopGap");
    _playerGap = Kit::GapMark(scroll.Root).Bottom(RowHeight()).Named("PlayerGap");
    ShowGaps(0);

    const auto offline = Kit::Group(sheet, "Offline").Fill().FillHeight(0, PlayHeight).AsColumn(Theme::Gap);
    _conenctionPanelGo = offline;
    Kit::Icon(offline, "glyph/wifi-slash-bold", 200, Theme::Quiet);
    Kit::Paragraph(offline, "event.no_connection");

    _playButton = Kit::TextButton(sheet, "Play", "common.play").Bottom(60);
    TagPlayCost(*_playButton);
    _playButton->OnClick.Connect(this, OnPlayClick);
    _giftInfo = Kit::View<CalendarGiftInfoView>(sheet, true);
}

void TournamentEventMainView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &TournamentEventMainView::ApplyTexts);
}

void TournamentEventMainView::ApplyTexts() {
    if (!_titleTerm.empty()) _titleText->SetTerm(_titleTerm);
}

void TournamentEventMainView::SetTitle(std::string titleTerm) {
    _titleTerm = std::move(titleTerm);
    ApplyTexts();
}

void TournamentEventMainView::SetScrollState(bool isActive) {
    _scrollGo->SetActive(isActive);
    _conenctionPanelGo->SetActive(!isActive);
}

void TournamentEventMainView::SetScrollRectState(bool isActive) {
    _scrollRect->SetEnabled(isActive);
    if (!isActive) _scrollRect->StopMovement();
}

float TournamentEventMainView::RowHeight() const {
    return TournamentItemView::Height;
}

float TournamentEventMainView::VisibleHeight() const {
    return _scrollRectTransform->Height();
}

Handle<TournamentItemView> TournamentEventMainView::SpawnItemView() {
    return ObjectPool::CreatePoolAndSpawn<TournamentItemView>(_content);
}

Handle<CalendarGiftInfoView> TournamentEventMainView::SpawnGiftInfo(const LeaguesItemView& row) {
    // The bubble keeps to the rows that scroll, between the pinned rows and their marks, so that it never reaches over
    // the rows pinned from elsewhere in the table, and under the timer. A pinned row's own bubble opens where the row
    // stands, over the rows that scroll past it, and the list keeps its place.
    Rect room = _scrollRectTransform->WorldRect();
    float top = room.Max().y, foot = room.Min.y;
    const bool ownTop = &row == _topView.Get() && !_topInScroll;
    const bool ownPlayer = &row == _playerView.Get() && !_playerInScroll;
    if (!ownTop) {
        if (_topView && !_topInScroll) top = std::min(top, _topView->Self().WorldRect().Min.y);
        if (_topGap->Alpha > 0) top = std::min(top, _topGap->Self().WorldRect().Min.y);
    }
    if (!ownPlayer) {
        if (_playerView && !_playerInScroll) foot = std::max(foot, _playerView->Self().WorldRect().Max().y);
        if (_playerGap->Alpha > 0) foot = std::max(foot, _playerGap->Self().WorldRect().Max().y);
    }
    // The list reaches up into the sheet's margin, close under the timer on the sheet's edge: a bubble that leans up
    // to the list's top keeps a gap below the timer instead of touching it.
    if (_timer->Self().ActiveInHierarchy()) {
        const float unit = _scrollRectTransform->Height() > 0 ? room.Height() / _scrollRectTransform->Height() : 1;
        top = std::min(top, _timer->Self().WorldRect().Min.y - TimerGap * unit);
        // Over the pinned first place, flush with the list's top, there is only the sheet's margin: its own bubble may
        // reach up to the list's very top, a little short of the timer, where a column of its goods fits beside the
        // gift, over the blank middles of the rows below, clear of their names and points. The bubble keeps the room's
        // usual gap inside the top it is given.
        if (ownTop) {
            top = std::min(room.Max().y, _timer->Self().WorldRect().Min.y - OwnTopTimerGap * unit) + Theme::Gap * unit;
        }
    }
    room = Rect::Between({room.Min.x, foot}, {room.Max().x, top});
    // The pinned rows stand under the list's own node, beside its content. Nothing over the list lends the bubble room:
    // the timer keeps its own.
    _giftInfo->PlaceBeside(*row.GiftRect(), *_scrollRectTransform, 60, row.NamesBesideGift(*_scrollRectTransform),
                           std::nullopt, room,
                           LeaguesItemView::NamesEnd(*_scrollRectTransform, std::pair{room.Min.y, room.Max().y}));
    return _giftInfo;
}

// A visit may lead to another first place, or to the player leading: the last visit's rows must not stay pinned.
void TournamentEventMainView::SetViewsPositions(const List<Handle<TournamentItemView>>& views, int playerPosition) {
    _playerView = nullptr;
    _topView = nullptr;
    FitTable();
    const float h = RowHeight(), width = _content->Width(), visible = VisibleHeight();
    for (const Handle<TournamentItemView>& view : views) {
        Node& node = view->Self();
        const int place = view->Position();
        node.SetParent(_content);
        view->SetPinned(false);
        node.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f});
        node.SetSize({width, h}).SetAnchoredPosition({0, -(h * static_cast<float>(place - 1) + h / 2 + TopPadding)});
        if (place == 1) {
            _topView = view;
            view->SetLines(LeaguesActiveLines::Bottom);
            _topDefaultAnchor = node.AnchoredPosition();
            _topInScroll = true;
            continue;
        }
        view->SetLines(LeaguesActiveLines::All);
        if (place == playerPosition + 1) _playerView = view;
    }
    if (_playerView == _topView) _playerView = nullptr;
    if (_playerView) AnchorPlayer();
    // Room below the last row, so that the list's end too has a whole row below the pinned first place and its mark.
    const float rows = h * static_cast<float>(views.Count()), gap = Kit::GapMarkHeight;
    const float below =
        TopPadding + rows > visible ? h * std::ceil((rows - visible + gap) / h) - gap - rows + visible : 0;
    _content->SetHeight(TopPadding + rows + below);
    _content->SetAnchoredPosition({0, 0});
    RefreshRests();
    ShowGaps(0);
    PlaceFades();
}

// Whole rows fill the list between the pinned rows and their marks, wherever it rests: the room that a sliver of a row
// would take beside a mark goes to the sheet, half above the list and half below it, or, when a row nearly fits, the
// list reaches up into the sheet's top margin for it.
void TournamentEventMainView::FitTable() {
    Node& table = *_scrollGo;
    const float room = table.Parent()->Height() - PlayHeight, h = RowHeight(), marks = 2 * Kit::GapMarkHeight;
    const float spare = room > marks + 2 * h ? std::fmod(room - marks, h) : 0;
    if (spare > h - TopReach) {
        Kit::Place(table).FillHeight(spare - h, PlayHeight);
    } else {
        Kit::Place(table).FillHeight(spare / 2, PlayHeight + spare / 2);
    }
    Layout::Refresh(table);
}

void TournamentEventMainView::Tick() {
    const float y = _content->AnchoredPosition().y;
    if (IsAutoSnap) PinRows(y);
    ShowGaps(y);
    PlaceFades();
}

// Each fade lies along the edge where the rows go out of sight: a pinned row's inner edge while it is pinned, the
// list's own edge otherwise.
void TournamentEventMainView::PlaceFades() {
    const float h = RowHeight();
    _fades->Top->Self().SetAnchoredY(_topView && !_topInScroll ? _topView->Self().AnchoredPosition().y - h / 2 : 0);
    _fades->Bottom->Self().SetAnchoredY(_playerView && !_playerInScroll ? h : 0);
}

void TournamentEventMainView::PinRows(float y) {
    if (_topView) {
        Node& top = _topView->Self();
        if (y <= 0 && !_topInScroll) {
            top.SetParent(_content, Keep::World);
            top.SetSiblingIndex(0);
            top.SetAnchoredPosition(_topDefaultAnchor);
            _topView->SetPinned(false);
            _topInScroll = true;
            RefreshRests();
        } else if (y > 0 && _topInScroll) {
            top.SetParent(_scrollRectTransform, Keep::World);
            top.SetAnchor({0.5f, 1});
            _topView->SetPinned(true);
            _topInScroll = false;
        }
        // It rides with the list over the margin above the rows, where it stands at its own place, and then stays
        // flush with the top edge, so that no row shows above it: it leaves and joins the list where its place is.
        if (!_topInScroll) top.SetAnchoredPosition({0, std::min(_topDefaultAnchor.y + y, -RowHeight() / 2)});
    }
    if (!IsAutoPlayerSnap || !_playerView) return;
    Node& player = _playerView->Self();
    if (y >= _playerMaxContentY && !_playerInScroll) {
        player.SetParent(_content, Keep::World);
        player.SetAnchor({0.5f, 1}).SetAnchoredPosition(_playerDefaultAnchor);
        _playerView->SetPinned(false);
        _playerInScroll = true;
        RefreshRests();
    } else if (y < _playerMaxContentY && _playerInScroll) {
        player.SetParent(_scrollRectTransform, Keep::World);
        player.SetAnchor({0.5f, 1}).SetAnchoredPosition(_playerDefaultPosition);
        _playerView->SetPinned(true);
        _playerInScroll = false;
    }
}

// A mark comes in as the row next to the pinned one slides behind it, and is whole once that row is out of sight.
void TournamentEventMainView::ShowGaps(float contentY) {
    const float ramp = RowHeight() - Kit::GapMarkHeight;
    const float top = _topView && !_topInScroll ? (contentY - TopPadding) / ramp : 0;
    const float player = _playerView && !_playerInScroll ? (_playerMaxContentY - contentY) / ramp : 0;
    _topGap->Alpha = std::clamp(top, 0.0f, 1.0f);
    _playerGap->Alpha = std::clamp(player, 0.0f, 1.0f);
    // The row behind a mark that has mostly come in is out of sight, and out of reach.
    _topGap->BlocksRaycasts = _topGap->Alpha > 0.5f;
    _playerGap->BlocksRaycasts = _playerGap->Alpha > 0.5f;
}

// A mark stands for rows left out: the list never comes to rest with one row alone hidden behind a pinned row and its
// mark, where that row's own room would show it. It moves on past such a place, or stops short of it.
void TournamentEventMainView::RefreshRests() {
    const float h = RowHeight(), visible = VisibleHeight(), covered = h + Kit::GapMarkHeight;
    const float scrollable = std::max(0.0f, _content->Height() - visible);
    List<Handle<TournamentItemView>> rows;
    for (Node* child : _content->Children()) {
        if (!child->ActiveSelf()) continue;
        if (const Handle<TournamentItemView> row = child->Get<TournamentItemView>()) rows.Add(row);
    }
    const auto topOf = [&](const TournamentItemView& row) { return -row.Self().AnchoredPosition().y - h / 2; };
    const auto hidesOneRow = [&](float y) {
        int above = 0, below = 0;
        const bool topPinned = _topView && y > 0;
        const bool playerPinned = _playerView && y < _playerMaxContentY;
        for (const Handle<TournamentItemView>& row : rows) {
            if (row == _topView || row == _playerView) continue;
            const float top = topOf(*row) - y;
            if (topPinned && top + h <= covered + 0.5f) ++above;
            if (playerPinned && top >= visible - covered - 0.5f && row->Position() < _playerView->Position()) ++below;
        }
        return above == 1 || below == 1;
    };
    // The list's two ends stay rests whatever they hide: the list always comes back to its top, where the first place
    // returns into it, and to its foot, and a short table where every other rest would hide one row still has some.
    List<Handle<Node>> rests;
    for (const Handle<TournamentItemView>& row : rows) {
        const float y = std::clamp(topOf(*row) - _snap->SnapOffset, 0.0f, scrollable);
        const bool end = y <= 0.5f || y >= scrollable - 0.5f;
        if (end || !hidesOneRow(y)) rests.Add(&row->Self());
    }
    if (rests.IsEmpty()) {
        for (const Handle<TournamentItemView>& row : rows) rests.Add(&row->Self());
    }
    _snap->SetViews(std::move(rests));
}

// The row is brought near the middle, where the list comes to rest with a whole row just below the pinned first
// place and its mark, never a sliver of one behind them. The shift from the exact middle is the same for every row, so
// that the list follows a row that slides smoothly.
void TournamentEventMainView::ScrollTo(Handle<TournamentItemView> itemView) {
    _content->SetAnchoredPosition({0, ScrollTarget(itemView->Self().AnchoredPosition().y)});
}

float TournamentEventMainView::ScrollTarget(float rowY) const {
    const float h = RowHeight(), visible = VisibleHeight(), rest = TopPadding - Kit::GapMarkHeight;
    const float middle = h / 2 + TopPadding - visible / 2;
    const float shift = rest + h * std::round((middle - rest) / h) - middle;
    const float target = std::abs(rowY) - visible / 2 + shift;
    return std::clamp(target, 0.0f, std::max(0.0f, _content->Height() - visible));
}

// The rows pinned so far go back into the list first: a row that was pinned under the old anchors and is no longer one
// of them would otherwise stay on the list's edge, where nothing unpins it, and a row that slides while pinned leaves
// its place in the list empty.
void TournamentEventMainView::UpdateAnchorViews(Handle<TournamentItemView> playerView,
                                                Handle<TournamentItemView> topItemView) {
    if (_topView && !_topInScroll) {
        _topView->Self().SetParent(_content, Keep::World);
        _topView->Self().SetAnchoredPosition(_topDefaultAnchor);
        _topView->SetPinned(false);
    }
    if (_playerView && !_playerInScroll) {
        _playerView->Self().SetParent(_content, Keep::World);
        _playerView->Self().SetAnchor({0.5f, 1}).SetAnchoredPosition(_playerDefaultAnchor);
        _playerView->SetPinned(false);
    }
    _topView = topItemView;
    if (_topView) {
        _topDefaultAnchor = _topView->Self().AnchoredPosition();
        _topInScroll = true;
    }
    _playerView = playerView && playerView != topItemView && playerView->Position() != 1 ? playerView : nullptr;
    if (_playerView) AnchorPlayer();
    RefreshRests();
}

void TournamentEventMainView::AnchorPlayer() {
    const float h = RowHeight(), visible = VisibleHeight();
    Node& node = _playerView->Self();
    _playerDefaultAnchor = node.AnchoredPosition();
    _playerDefaultPosition = {0, -(visible - h / 2)};
    _playerInScroll = true;
    _playerMaxContentY = h / 2 + std::abs(node.AnchoredPosition().y) - visible;
}

}  // namespace Code
