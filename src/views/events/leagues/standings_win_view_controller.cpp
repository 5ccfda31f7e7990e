#include "views/events/leagues/standings_win_view_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/gift.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/leagues/leagues_item_view.h"
#include "views/events/leagues/leagues_win_panel_view.h"
#include "views/level/win/gameplay_win_view.h"

namespace Code {

namespace {

constexpr float Hold = 0.8f;

}  // namespace

void StandingsWinViewController::Build(int place, int prevWinPlace, int points, int prevPoints) {
    const auto winView = _scene.TryGetObject<GameplayWinView>();
    if (!winView) return;
    RemoveCard();
    _card.Renew();
    _place = place;
    _prevWinPlace = prevWinPlace;
    _points = points;
    _prevPoints = prevPoints;
    _bots = Bots();

    CardsScrollWinView& carousel = *winView->CardsScrollWinView;
    ++carousel.PendingViews;
    _winPanelView = ObjectPool::CreatePoolAndSpawn(Template<LeaguesWinPanelView>(PanelTemplate()), carousel.ContentRect)
                        .As<LeaguesWinPanelView>();
    _winPanelView->Self().SetSiblingIndex(0);
    carousel.AddView(_winPanelView);
    carousel.SetViewToFirst(_winPanelView);

    Dress(*_winPanelView);
    _winPanelView->UpdateTime(Timer());
    _timeProvider.OnCountdowns.Connect(_card, [this] {
        if (_winPanelView) _winPanelView->UpdateTime(Timer());
    });

    // The new place, or the points, stay for the player to read before the carousel moves on.
    _winPanelView->SetResultHold(Hold);
    // The climb is followed row by row: a tour that catches up hurries it no more than it can be followed.
    _winPanelView->SetPlaysAtItsPace(_place < _prevWinPlace);
    if (_place < _prevWinPlace) {
        LayOutPlaceMove();
        _winPanelView->SetWinAnimFunc([this] { return AnimatePlaceMove(); });
    } else {
        LayOutPoints();
        _winPanelView->SetWinAnimFunc([this] { return AnimateWinCard(); });
    }
}

float StandingsWinViewController::SlotY(float slot) const {
    const float h = _winPanelView->RowHeight();
    return h - h * slot;
}

Handle<LeaguesItemView> StandingsWinViewController::Spawn(int slot) {
    const Handle<LeaguesItemView> item = _winPanelView->SpawnItemView(slot);
    item->OnGiftClick.Connect(_card, [this](Handle<LeaguesItemView> row) { OnGiftClick(row); });
    return item;
}

void StandingsWinViewController::SetupItemView(Handle<LeaguesItemView> item, const Entry* bot, int place, int points) {
    item->SetLines(LeaguesActiveLines::None);
    ShowPlace(*item, place);
    item->SetPoints(points);
    item->ResetWin();
    if (bot) {
        item->SetBot(bot->Name);
    } else {
        item->SetPlayer();
    }
}

/// The place with its gift: a row that comes to read another place on its way shows that place's gift with it.
void StandingsWinViewController::ShowPlace(LeaguesItemView& item, int place) {
    item.SetPosition(place);
    if (const GiftReward* gift = GiftOf(place)) {
        // The picture of the gift's size, as the event's own table shows it.
        item.SetRewards(*gift, _configs.GameConfig->GiftData.GetOr(gift->GiftSize).Icon);
    } else {
        item.SetNoRewards();
    }
}

void StandingsWinViewController::LayOutPoints() {
    const int bots = _bots.Count();
    int first = _place == 1 ? 1 : _place - 1;
    if (_place == bots + 1) --first;
    first = std::max(1, first);
    for (int slot = 0; slot < 3; ++slot) {
        const int place = first + slot;
        if (place == _place) {
            _playerView = Spawn(slot);
            // Until the card's turn, the points the count will rise from.
            SetupItemView(_playerView, nullptr, place, _prevPoints);
            continue;
        }
        const Entry* bot = _bots.Find([&](const Entry& entry) { return entry.Place == place; });
        if (!bot) continue;
        const auto row = _botViews.Add(Spawn(slot));
        SetupItemView(row, bot, place, bot->Points);
    }
}

void StandingsWinViewController::LayOutPlaceMove() {
    const int bots = _bots.Count();
    const int p = _place, q = _prevWinPlace;
    const bool wasLast = q == bots + 1;
    const int playerSlot = wasLast ? 2 : 1;
    const int first = p <= 2 ? 1 : p - 1;
    for (int r = first; r <= q + 1; ++r) {
        if (r == q || (r == q + 1 && wasLast)) continue;
        const int index = r < q ? r - 1 : q - 1;
        if (!_bots.HasIndex(index)) continue;
        const int slot = r < q ? playerSlot - (q - r) : playerSlot + 1;
        const auto row = _botViews.Add(Spawn(slot));
        SetupItemView(row, &_bots[index], r, _bots[index].Points);
    }
    _playerView = Spawn(playerSlot);
    SetupItemView(_playerView, nullptr, q, _prevPoints);
    _localViewStartIndex = playerSlot - (q - first);
    _playerViewIndex = playerSlot;
}

Tween StandingsWinViewController::AnimateWinCard() {
    if (!_playerView) return Tweens::DelayedCall(_card, 1);
    float duration = 0;
    _playerView->SetPoints(_points);
    return _playerView->ShowAddPoints(_prevPoints, _points, duration);
}

// The gain counts first; then the player's row climbs to its new place, the rows it overtook passing behind it on
// their way down: the list slides down a row in 0.3 s and on by a row every 0.15 s, within 1.5 s, and the rows
// overtaken drop one more to open the player's slot. Every move is linear, so that a row passing behind the player's
// goes on out of it without slowing there.
Tween StandingsWinViewController::AnimatePlaceMove() {
    const int p = _place, q = _prevWinPlace;
    const bool wasLast = q == _bots.Count() + 1;
    const float h = _winPanelView->RowHeight();
    const auto move = [](Node& node, float y, float time) {
        return Tweens::AnchorMoveY(node, y, time).SetEase(Ease::Linear);
    };

    float gain = 0;
    _playerView->SetPoints(_points);
    Tween sequence = Tweens::Sequence(_card).Append(_playerView->ShowAddPoints(_prevPoints, _points, gain));
    const float t = gain;
    // The player's row ends in the middle slot, or at the top when it takes the first place.
    const int rise = p == 1 ? _playerViewIndex : _playerViewIndex - 1;
    if (rise >= 1) sequence.Insert(t, move(_playerView->Self(), SlotY(static_cast<float>(_playerViewIndex - rise)), 1));

    // The places the rows were made with: each reads the place it stands at as it slides, and the last step sets
    // every row up with the final standings.
    List<int> places;
    for (const auto& row : _botViews) places.Add(row->Position());
    _isSliding = false;
    sequence.InsertCallback(t, [this] { _isSliding = true; });
    sequence.OnUpdate(_card, [this, places, first = p <= 2 ? 1 : p - 1] {
        if (_isSliding) LabelRowsWhereTheyStand(places, first);
    });
    const auto settle = [this, places, p, q] {
        _isSliding = false;
        if (!_playerView) return;
        SetupItemView(_playerView, nullptr, p, _points);
        for (int i = 0; i < _botViews.Count() && i < places.Count(); ++i) {
            const int r = places[i];
            const int label = r >= p && r < q ? r + 1 : r;
            const int index = label <= p ? label - 1 : label - 2;
            if (_bots.HasIndex(index)) SetupItemView(_botViews[i], &_bots[index], label, _bots[index].Points);
        }
    };

    // Only the row just above trades places with the player's: the former first place, or the last but one when the
    // player leaves the last place.
    if (q == 2 || (wasLast && q == p + 1)) {
        if (const auto passed = _botViews.FindOr([q](const auto& row) { return row->Position() == q - 1; })) {
            sequence.Insert(t, move(passed->Self(), passed->Self().AnchoredPosition().y - h, 1));
        }
        sequence.AppendCallback(settle);
        return sequence;
    }

    const int m = std::abs(_localViewStartIndex);
    const float c = m > 0 ? 0.3f : 0;
    const float d = std::max(0.0f, std::min(c + 0.15f * static_cast<float>(std::max(m - 1, 0)), 1.5f) - c);
    for (const auto& row : _botViews) {
        Node& node = row->Self();
        const float y = node.AnchoredPosition().y;
        const int r = row->Position();
        // The row under the player's goes in two parts at the pace of the passed rows coming out above it, so that
        // the bottom slot never empties and no two rows overlap.
        if (r > q) {
            sequence.Insert(t + c, move(node, y - h * static_cast<float>(std::max(m - 1, 0)), d));
            sequence.Insert(t + c + d, move(node, y - h * static_cast<float>(m), 0.15f));
            continue;
        }
        if (m >= 1) sequence.Insert(t, move(node, y - h, 0.3f));
        sequence.Insert(t + c, move(node, y - h * static_cast<float>(m), d));
        // The rows overtaken drop one more, opening the slot under the one the player ends below.
        if (r >= p) sequence.Insert(t + c + d, move(node, y - h * static_cast<float>(m + 1), 0.15f));
    }
    sequence.AppendCallback(settle);
    return sequence;
}

void StandingsWinViewController::LabelRowsWhereTheyStand(const List<int>& places, int first) {
    if (!_playerView) return;
    const float playerY = _playerView->Self().AnchoredPosition().y;
    // A row is passed as soon as its figures no longer read beside the player's row, and the player takes that place
    // at once: no place reads out of order, above the player's or below it, while its figures show. The rows in sight
    // below count on from the player's, and a row behind it only after them, until it comes out: the places in
    // sight read one after another with no gap where the hidden one stands, and what of its figures still shows faint
    // reads the place after the last in sight, those slid out of the list coming after it.
    // The places above the first row made are never shown, and stay above the player.
    int above = first - 1;
    List<int> below, behind, gone;
    for (int i = 0; i < _botViews.Count() && i < places.Count(); ++i) {
        if (!_winPanelView->ReadsBesidePlayer(*_botViews[i])) {
            behind.Add(i);
            continue;
        }
        if (_botViews[i]->Self().AnchoredPosition().y > playerY) {
            ++above;
            if (_botViews[i]->Position() != places[i]) ShowPlace(*_botViews[i], places[i]);
            continue;
        }
        (_winPanelView->ShowsInList(*_botViews[i]) ? below : gone).Add(i);
    }
    const int place = above + 1;
    if (_playerView->Position() != place) ShowPlace(*_playerView, place);
    // Below the player, from the top down, one place after another.
    const auto fromTheTop = [this](int a, int b) {
        return _botViews[a]->Self().AnchoredPosition().y > _botViews[b]->Self().AnchoredPosition().y;
    };
    std::ranges::sort(below, fromTheTop);
    std::ranges::sort(behind, fromTheTop);
    std::ranges::sort(gone, fromTheTop);
    below.AddRange(behind);
    below.AddRange(gone);
    for (int n = 0; n < below.Count(); ++n) {
        const int label = place + 1 + n;
        if (_botViews[below[n]]->Position() != label) ShowPlace(*_botViews[below[n]], label);
    }
}

void StandingsWinViewController::OnGiftClick(Handle<LeaguesItemView> item) {
    if (!_winPanelView || !GiftOf(item->Position())) return;
    _winPanelView->SpawnGiftInfo(item->GiftRect())->ShowRewards(GiftContents(item->Position()), _currency);
}

void StandingsWinViewController::Cleanup() {
    RemoveCard();
    Forget();
}

void StandingsWinViewController::RemoveCard() {
    _card.End();
    if (_winPanelView) {
        if (const auto winView = _scene.TryGetObject<GameplayWinView>()) {
            winView->CardsScrollWinView->RemoveView(_winPanelView);
        }
        _winPanelView->RecycleItems();
        _winPanelView->SetWinAnimFunc({});
        ObjectPool::Recycle(std::exchange(_winPanelView, nullptr)->Self());
    }
    _botViews.Clear();
    _playerView = nullptr;
    _bots.Clear();
}

}  // namespace Code
