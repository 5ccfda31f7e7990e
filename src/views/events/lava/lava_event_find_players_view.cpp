#include "views/events/lava/lava_event_find_players_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "events/lava/lava_event_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/kit/kit.h"
#include "views/events/lava/lava_player_icon.h"

namespace Code {
namespace {

constexpr int CrowdColumns = 4;
constexpr float CrowdGap = 196;
/// A row holds a ring and the tab on its foot, and keeps the kit's gap from the rings of the row below.
constexpr float CrowdRowGap = LavaPlayerIcon::Height + Theme::Gap;
constexpr int CrowdRows = LavaEventFindPlayersView::Badges / CrowdColumns;
constexpr float CrowdScale = 1;
/// The sheet's rim around the crowd.
constexpr float SheetRim = 10;
/// Below the window's top, where the title stands.
constexpr float PanelTop = 180;
/// The volcano with the prize it guards, below the title.
constexpr float GoldTop = 210;
constexpr float HeroSize = 400;
constexpr float GoldHeight = 600;
/// The counter, with the glass that searches beside it, above the crowd on its sheet.
constexpr float SheetTop = 210;
constexpr float SheetHeight = (CrowdRowGap * CrowdRows + 2 * SheetRim) * CrowdScale;
constexpr float StandingHeight = SheetTop + SheetHeight;
/// On a tall window the crowd grows into the room it has, as far as the window's width lets its sheet and the glass.
constexpr float MostStandingScale = 1.25f;
constexpr float GlassSize = 120;
/// As far as the glass reaches towards the count from its middle, its handle tilted towards it as it sweeps.
const float GlassHalf = GlassSize / 2 * (std::cos(14 * DegToRad) + std::sin(14 * DegToRad));
constexpr float FoundSize = 110;
/// Between the count and the icon beside it.
constexpr float CountGap = 24;

}  // namespace

REGISTER_TEMPLATE(LavaEventFindPlayersView);

void LavaEventFindPlayersView::Build() {
    Kit::Window(this);
    const auto back = Kit::Fader(this, "Back").Fill();
    _bg = back;
    // The lava's own gradient, so that the rays shine on it rather than over the gallery.
    const auto ground = Kit::Gradient(back, Theme::Lava);
    ground->RaycastTarget = true;
    _button = Kit::TapArea(this, "TapToContinue").Fill();

    // As tall as the window, so that the crowd takes the room below the prize; the lava's ground hides the menu, so
    // the prompt stands at the window's own foot rather than over a bottom bar that does not show. Both ends keep to
    // the part of the screen that no notch or home indicator covers.
    const auto panel =
        Kit::Fader(Kit::Safe(this, 0), "Panel").Width(1000).FillHeight(PanelTop, Theme::Margin).Pivot(0.5f, 0.5f);
    _panel = panel;
    _panelGroup = panel;
    _raysRect =
        Kit::Rays(panel, 1500, Theme::Gold.WithAlpha(0.25f)).Top(GoldTop + GoldHeight / 2 - 750).Pivot(0.5f, 0.5f);

    const auto title = Kit::Group(panel, "Title").Size(1000, 200).Top(0).Pivot(0.5f, 0.5f);
    _titleRect = title;
    _titleText = Kit::OutlinedText(title, "lava.find_title", 100).Fill();

    // The event's hero, and below it the prize: nothing stands over the picture.
    const auto gold = Kit::Group(panel, "Gold").Size(700, GoldHeight).Top(GoldTop).Pivot(0.5f, 0.5f);
    _goldRect = gold;
    Kit::Glow(gold, HeroSize * 1.35f, Theme::Gold.Face.WithAlpha(0.5f)).AtY(GoldHeight / 2 - HeroSize / 2);
    _hero = Kit::Hero(gold, "emoji/volcano", Theme::White, HeroSize).Top(0).Pivot(0.5f, 0.5f).Root;
    Kit::OutlinedText(gold, "lava.prize", 56).Width(600).Top(HeroSize + 16);
    const auto amount = Kit::Pill(gold, "emoji/coin", {}, Theme::Gold).Bottom(0);
    _prizeAmountText = amount->Caption;

    // The players gather in the middle of the room between the prize and the prompt, on a sheet of their own, while a
    // glass searches beside the counter.
    const auto room =
        Kit::Group(panel, "Players").Width(1000).FillHeight(GoldTop + GoldHeight + 30, 130).Pivot(0.5f, 0.5f);
    _playersRect = room;
    const auto players = Kit::Group(room, "Standing").Size(1000, StandingHeight).Pivot(0.5f, 0.5f);
    _standing = players;
    Kit::OutlinedText(players, "lava.players", 56).Width(800).Top(0);
    const auto counter = Kit::Group(players, "Counter").Size(500, 120).Top(70).Pivot(0.5f, 0.5f);
    _playersTextRect = counter;
    _playersAmountText = Kit::OutlinedText(counter, {}, 96, Theme::Red.Lip).Fill();
    // Just before the count, whose width it follows as the count grows.
    _glass = Kit::Icon(players, "emoji/magnifying-glass-tilted-left", GlassSize)
                 .Top(60)
                 .AtX(-CountReach(GlassHalf))
                 .Pivot(0.5f, 0.5f)
                 .Named("Glass")
                 .Root;
    _found = Kit::Icon(players, "emoji/check-mark-button", FoundSize)
                 .Top(65)
                 .AtX(-CountReach(FoundSize / 2))
                 .Pivot(0.5f, 0.5f)
                 .Named("Found")
                 .Hidden()
                 .Root;
    const auto sheet = Kit::Rounded(players, Theme::White.WithAlpha(0.16f), Theme::CardRadius)
                           .Size((CrowdGap * CrowdColumns + 2 * SheetRim) * CrowdScale, SheetHeight)
                           .Top(SheetTop);
    const auto crowd = Kit::Group(sheet, "Crowd").Size(CrowdGap * CrowdColumns, CrowdRowGap * CrowdRows);
    crowd.Root->SetLocalScale(CrowdScale);
    // The badges pop in from the last, the player's, to the first, so the last takes the first seat: the crowd fills
    // from the top left as it gathers, with no empty seats before those already found.
    for (int i = 0; i < Badges; ++i) {
        const int seat = Badges - 1 - i;
        const float x = (static_cast<float>(seat % CrowdColumns) - (CrowdColumns - 1) / 2.0f) * CrowdGap;
        const float y = ((CrowdRows - 1) / 2.0f -
                         static_cast<float>(seat / CrowdColumns)) *  // NOLINT(bugprone-integer-division): the row
                        CrowdRowGap;
        // An empty seat waits where each player comes to stand.
        Kit::Circle(crowd, LavaPlayerIcon::Size, Theme::White.WithAlpha(0.14f))
            .At(x, y + LavaPlayerIcon::RingY)
            .Named("Seat");
        _playerIcons.Add(Kit::View<LavaPlayerIcon>(crowd).At(x, y))->KeepTabWithinRing();
    }

    const auto tap = Kit::Fader(panel, "Tap").Width(900).Height(80).Bottom(30);
    _tapText = tap;
    Kit::OutlinedText(tap, "common.tap_to_continue", 56).Fill();
}

void LavaEventFindPlayersView::LateUpdate() {
    _standing->SetLocalScale(std::clamp(_playersRect->Height() / StandingHeight, 1.0f, MostStandingScale));
    // The glass slides out of the way as the count gains a figure, rather than jump, though never into more than half
    // the gap before the count; the check takes its place. Both keep clear of the count as it pulses, and the check
    // of it as it pops in itself.
    constexpr float Speed = 12;
    const float to = -CountReach(GlassHalf), x = _glass->AnchoredPosition().x;
    _glass->SetAnchoredX(std::min(x + (to - x) * std::min(1.f, Speed * Time::DeltaTime()), to + CountGap / 2));
    _found->SetAnchoredX(-CountReach(FoundSize / 2 * std::max(1.f, _found->LocalScale().x)));
}

float LavaEventFindPlayersView::CountReach(float iconHalf) const {
    const float count = _playersAmountText ? _playersAmountText->PreferredWidth() : 0;
    const float pulse = _playersTextRect ? std::max(1.f, _playersTextRect->LocalScale().x) : 1;
    return count * pulse / 2 + CountGap + iconHalf;
}

void LavaEventFindPlayersView::Awake() {
    _button->OnClick.Connect(this, [this] { OnTap(); });
}

Promise<> LavaEventFindPlayersView::Show(int coins, int players, const List<PlayerIconData>& playerIconDatas) {
    _rays.Kill();
    _raysRect->SetLocalRotation(0);
    _rays = Tweens::Rotate(_raysRect, -180, 15).SetRelative().SetEase(Ease::Linear);
    // While the room fills, the volcano breathes and the glass sweeps to and fro.
    _breath.Kill();
    _sweep.Kill();
    _hero->SetLocalScale(1);
    _glass->SetLocalRotation(-14);
    _glass->SetActive(true);
    _found->SetActive(false);
    _breath = Tweens::Scale(_hero, 1.05f, 1.1f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    _sweep = Tweens::Rotate(_glass, 14, 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    _button->Interactable = false;
    _prizeAmountText->SetText(Format("{0:N0}", coins));
    _playersAmountText->SetText(Format("0/{0}", players));
    _glass->SetAnchoredX(-CountReach(GlassHalf));
    _titleText->SetTerm("lava.find_title");

    _panel->SetLocalScale(1);
    _panelGroup->Alpha = 1;
    _bg->Alpha = 0;
    _tapText->Alpha = 0;
    _titleRect->SetLocalScale(0);
    _goldRect->SetLocalScale(0);
    _playersRect->SetLocalScale(0);
    const int count = playerIconDatas.Count();
    for (int i = 0; i < _playerIcons.Count(); ++i) {
        // The last data goes on the first badge, and the player on the last one.
        const int data = count - 1 - i;
        _playerIcons[i]->SetActive(data >= 0);
        if (data >= 0) _playerIcons[i]->Setup(playerIconDatas[data]);
        _playerIcons[i]->Rect->SetLocalScale(0);
    }

    int shown = -1;
    const Tween counter = Tweens::Sequence(this).Append(
        Tweens::Count(this, 0, static_cast<int>(_counterNumbers.size()) - 1, _playersShowDuration,
                      [this, players, shown](int index) mutable {
                          _playersAmountText->SetText(Format("{0}/{1}", _counterNumbers[index], players));
                          if (std::exchange(shown, index) != index) {
                              AudioController::PlaySoundTypeInstance(SoundType::LavaTick);
                          }
                      })
            .SetEase(Ease::Linear));
    for (int k = 1; k <= 4; ++k) {
        counter.InsertCallback(_playersShowDuration * 0.25f * static_cast<float>(k), [this] {
            Tweens::PunchScale(_playersTextRect, 0.2f, 0.2f, 0, 1);
            HapticsController::PlayHaptic(HapticType::Light);
        });
    }
    const Tween badges = Tweens::Sequence(this);
    const float step = _playersShowDuration / static_cast<float>(std::max(_playerIcons.Count(), 1));
    // Each badge pops up to its full size early in its turn, so that the crowd stands at one size as it gathers.
    for (int i = _playerIcons.Count() - 1; i >= 0; --i)
        badges.Append(Tweens::Scale(_playerIcons[i]->Rect, 1, step).SetEase(Ease::OutBack));

    const float crowdStart = 3 * _elementShowDuration + 2 * _intervalShowDuration;
    _sequence.Kill();
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Fade(_bg, 1, _elementShowDuration))
                    .Join(Tweens::Scale(_titleRect, 1, _elementShowDuration))
                    .AppendInterval(_intervalShowDuration)
                    .Append(Tweens::Scale(_goldRect, 1, _elementShowDuration))
                    .AppendInterval(_intervalShowDuration)
                    .Append(Tweens::Scale(_playersRect, 1, _elementShowDuration))
                    .Insert(crowdStart, Tweens::Sequence(this).AppendInterval(_intervalShowDuration))
                    .Insert(crowdStart, counter)
                    .Insert(crowdStart, badges)
                    .AppendCallback([this] {
                        // The crowd is complete: the search is over.
                        _titleText->SetTerm("lava.found_title");
                        Tweens::PunchScale(_titleRect, 0.15f, 0.3f, 0, 1);
                        _sweep.Kill();
                        _glass->SetActive(false);
                        _found->SetActive(true);
                        Tweens::PunchScale(_found, 0.3f, 0.3f, 0, 1);
                    })
                    .AppendInterval(_intervalShowDuration)
                    .Append(Tweens::Fade(_tapText, 1, _elementShowDuration))
                    .OnComplete(this, [this] { _button->Interactable = true; });
    _promise = Promise<>::Pending();
    return _promise;
}

void LavaEventFindPlayersView::OnBack() {
    if (_button->Interactable) OnTap();
}

/// A second tap while it fades resolves nothing more.
void LavaEventFindPlayersView::OnTap() {
    if (!_promise || !_promise.IsPending()) return;
    _button->Interactable = false;
    _rays.Kill();
    _breath.Kill();
    // The window fades away whole, its contents with the lava behind them, rather than shrinking into a squashed copy
    // of itself over the screen below; what comes next opens under it meanwhile, so the screen it stood over never
    // shows through.
    const Promise<> faded = _faded = Promise<>::Pending();
    Tweens::Fade(_panelGroup, 0, 0.15f);
    Tweens::Fade(_bg, 0, 0.15f).OnComplete(this, [faded] { faded.Resolve(); });
    std::exchange(_promise, nullptr).Resolve();
}

}  // namespace Code
