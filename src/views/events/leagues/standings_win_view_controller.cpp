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
/// The climb past the rows overtaken takes about this long, each row passed in a time between these two.
constexpr float ClimbTime = 1.5f;
constexpr float ShortestPass = 0.08f;
constexpr float LongestPass = 0.45f;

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
    _timeProvider.OnEverySecond.Connect(_card, [this] {
        if (_winPanelView) _winPanelView->UpdateTime(Timer());
    });

    // The new place, or the points, stay for the player to read before the carousel moves on.
    _winPanelView->SetResultHold(Hold);
    // The climb is followed row by row, so it keeps its pace when the tour hurries.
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
    _playerViewIndex = playerSlot;
}

Tween StandingsWinViewController::AnimateWinCard() {
    if (!_playerView) return Tweens::DelayedCall(_card, 1);
    float duration = 0;
    _playerView->SetPoints(_points);
    return _playerView->ShowAddPoints(_prevPoints, _points, duration);
}

// The player passes the rows it overtakes one at a time while its gain counts: each row passed goes behind the
// player's and out under it before the next comes down, the rows above and below making room at its pace, so that
// no two rows but the player's and the one it passes ever overlap and the places read one after another throughout.
Tween StandingsWinViewController::AnimatePlaceMove() {
    const int p = _place, q = _prevWinPlace;
    const int passes = q - p;
    const bool wasLast = q == _bots.Count() + 1;
    const float pass = std::clamp(ClimbTime / static_cast<float>(passes), ShortestPass, LongestPass);
    const float climb = pass * static_cast<float>(passes);

    float duration = 0;
    _playerView->SetPoints(_points);
    Tween sequence =
        Tweens::Sequence(_card).Append(_playerView->ShowAddPointsCountedBy(_prevPoints, _points, climb, duration));

    // The places the rows were made with: the slide relabels them as they pass the player.
    List<int> places;
    for (const auto& row : _botViews) places.Add(row->Position());
    const int first = p <= 2 ? 1 : p - 1;
    const auto slide = [this, places, first, q, wasLast](float progress) {
        if (!_playerView) return;
        PlaceRowsAt(places, progress, wasLast);
        LabelRowsWhereTheyStand(places, first, q);
    };
    sequence.Insert(LeaguesItemView::GainLead,
                    Tweens::Value(_card, 0.0f, static_cast<float>(passes), climb, slide).SetEase(Ease::Linear));
    sequence.AppendCallback([this, places, p, q] {
        if (!_playerView) return;
        SetupItemView(_playerView, nullptr, p, _points);
        for (int i = 0; i < _botViews.Count() && i < places.Count(); ++i) {
            const int r = places[i];
            const int label = r >= p && r < q ? r + 1 : r;
            const int index = label <= p ? label - 1 : label - 2;
            if (_bots.HasIndex(index)) SetupItemView(_botViews[i], &_bots[index], label, _bots[index].Points);
        }
    });
    return sequence;
}

void StandingsWinViewController::PlaceRowsAt(const List<int>& places, float progress, bool wasLast) {
    const int p = _place, q = _prevWinPlace;
    const int passes = q - p;
    // Each pass eases in and out of its own, so that the rows settle a moment between two passes.
    const float done = std::floor(progress);
    const float eased = done + Evaluate(Ease::InOutSine, progress - done);
    float player = static_cast<float>(_playerViewIndex);
    List<float> slots;
    for (int i = 0; i < _botViews.Count() && i < places.Count(); ++i) {
        const int r = places[i];
        slots.Add(player + static_cast<float>(r > q ? 1 : r - q));
    }
    for (int pass = 0; pass < passes; ++pass) {
        const float s = std::clamp(eased - static_cast<float>(pass), 0.0f, 1.0f);
        if (s <= 0) break;
        const int passed = q - 1 - pass;
        // The player's row rises past the row in its first pass when it was last, and in its last pass when it takes
        // the first place, the two rows trading slots while the others keep theirs.
        const int rise = (pass == 0 && wasLast ? 1 : 0) + (pass == passes - 1 && p == 1 ? 1 : 0);
        player -= static_cast<float>(rise) * s;
        for (int i = 0; i < slots.Count(); ++i) {
            const int r = places[i];
            if (r == passed) {
                slots[i] += rise > 0 ? s : 2 * s;
            } else if (rise == 0) {
                // Else the player's row holds its slot: the row passed goes behind it and on out under it, the rows
                // above coming down at its heels and those under it making way as it comes out, so that no two
                // rows but the player's and the one passed ever overlap, nor a slot empties.
                slots[i] += r < passed ? std::min(1.0f, 2 * s) : std::max(0.0f, 2 * s - 1);
            }
        }
    }
    _playerView->Self().SetAnchoredY(SlotY(player));
    for (int i = 0; i < slots.Count(); ++i) _botViews[i]->Self().SetAnchoredY(SlotY(slots[i]));
}

void StandingsWinViewController::LabelRowsWhereTheyStand(const List<int>& places, int first, int prevPlace) {
    if (!_playerView) return;
    const float playerY = _playerView->Self().AnchoredPosition().y;
    const float h = _winPanelView->RowHeight();
    // A row more than half behind the player's is already passed: the player takes its place at once, and the rows in
    // sight below count on from the player's, so that the places read one after another even while a row is hidden.
    const auto isAbove = [&](int i) { return _botViews[i]->Self().AnchoredPosition().y - playerY >= h / 2; };
    // The places above the first row made are never shown, and stay above the player.
    int above = first - 1;
    // The player's count goes past the points of each row it has passed, one more than the row's as it goes under it
    // (never beyond the gain), and reaches the whole gain once none is left to pass.
    int counted = _prevPoints;
    bool passedAll = true;
    List<int> below;
    for (int i = 0; i < _botViews.Count() && i < places.Count(); ++i) {
        const bool overtaken = places[i] >= _place && places[i] < prevPlace;
        if (isAbove(i)) {
            ++above;
            if (overtaken) passedAll = false;
            if (_botViews[i]->Position() != places[i]) ShowPlace(*_botViews[i], places[i]);
            continue;
        }
        if (overtaken) counted = std::max(counted, std::min(_botViews[i]->Points() + 1, _points));
        below.Add(i);
    }
    const int place = above + 1;
    if (_playerView->Position() != place) ShowPlace(*_playerView, place);
    _playerView->ShowCounted(passedAll ? _points : std::min(counted, _points));
    // Below the player, from the top down, one place after another: a row still behind the player's comes first and
    // reads the place it comes out at, and those under it count on from it.
    std::ranges::sort(below, [this](int a, int b) {
        return _botViews[a]->Self().AnchoredPosition().y > _botViews[b]->Self().AnchoredPosition().y;
    });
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
