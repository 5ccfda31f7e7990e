#include "views/events/lava/lava_event_main_view.h"

#include "engine/core/random.h"
#include "events/event_theme.h"
#include "events/lava/lava_event_controller.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/bezier.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/kit/kit.h"
#include "ui/widgets/fit_inside.h"
#include "views/events/event_decorations.h"
#include "views/events/lava/lava_barrel_view.h"
#include "views/events/lava/lava_player_icon.h"

namespace Code {
namespace {

constexpr Color LavaSea = Color::Hex(0xFF7A3D);
constexpr float CounterDuration = 0.4f;
constexpr float PulseDuration = 0.2f;
constexpr float LateBotsSpread = 0.5f;
constexpr float IslandRest = 1.2f;
/// The play button of a run fallen out of, which says in full that it plays a picture.
constexpr float FallenPlayWidth = 660;
/// The island and the chest at its right end: drawn wide enough for the crowd that crosses beside the chest, no taller
/// than the room above the last barrel. The crocodiles swim on either side of it, never as far in as its shore.
constexpr float IslandWidth = 676;
constexpr float IslandHeight = 220;
/// The island's picture, at its own proportions: its point of sand at the front left reaches below the island's
/// place, where the lava is open above the last barrel, and holds the one who stands in front of the row.
constexpr float IslandArtHeight = 306;
constexpr float ChestSize = 160;
constexpr float ChestX = IslandWidth / 2 - 34;
/// The sand where badges stand, between the island's left shore and the chest, in the island's own frame. The crowd
/// lands around its middle.
constexpr float SandLeft = -IslandWidth / 2;
constexpr float SandRight = ChestX - ChestSize / 2;
constexpr Vector2 IslandLanding{(SandLeft + SandRight) / 2, 40};
/// The island is narrower than the formation on a barrel: rivals there stand side by side with their rings' rims
/// behind one another, their faces and their letters clear; the widest letters take nearly a ring's width.
constexpr float IslandStep = 108;
/// How many rivals stand side by side in one row on the sand, each ring wholly on it.
constexpr int IslandRowPlaces =
    1 + static_cast<int>((SandRight - SandLeft - LavaPlayerIcon::Size * LavaPlayerIcon::RivalScale) / IslandStep);
/// The player who crosses stands in the middle, on the sand a little before the landing point.
constexpr Vector2 IslandPlayerSlot{0, -35};
/// The rivals beside the player stand a little behind on either side: their letters above the player's word, which
/// is wider than the player's ring, and clear of that ring.
constexpr Vector2 IslandBeside{115, 65};
/// Two rivals on each side of the player, their rings wholly on the sand.
static_assert(IslandBeside.x + IslandStep + LavaPlayerIcon::Size * LavaPlayerIcon::RivalScale / 2 <=
              (SandRight - SandLeft) / 2);
/// A row too full for the sand leaves its last rival in front of it, on the island's point of sand, far enough below
/// that its ring hides none of the letters of the row, and clear of the player's word beside the player.
constexpr float IslandRowAhead = 164;
constexpr float IslandAheadOfPlayer = 150;
/// In the window of a run fallen out of, the player's barrel lies lower in the lava, or the player stands lower on the
/// beach, clear of the row of rivals on the barrel they went on to just above.
constexpr float FallenDrop = 60;
/// How long the rocks of those who fell take to go under.
constexpr float DropOutDuration = 0.35f;
/// Fallen from the beach, the player and those beside them sink as the sand gives way, and the beach fades out over
/// the last part of it.
constexpr float SinkDepth = 90;
constexpr float SinkDuration = 0.7f;
constexpr float BeachFadeDuration = 0.4f;
/// A rival in the lava stands on a rock a little wider than its ring, its tab's foot on the rock's flat top.
constexpr float RockWidth = LavaPlayerIcon::Size * 1.4f;
constexpr float RockLift = -0.1f * RockWidth / 2;

/// The height of the beach's shore over the foot of its picture, as a share of the picture's height, at a share
/// `u` of its width: two curves through the picture's top edge.
float ShoreHeight(float u) {
    const float x = std::clamp(u, 0.0f, 1.0f) * 2;
    const float t = x < 1 ? x : x - 1;
    const float drop =
        x < 1 ? (1 - t) * (1 - t) * 60 + t * t * 30 : (1 - t) * (1 - t) * 30 + 2 * t * (1 - t) * 60 + t * t * 40;
    return 1 - drop / 260;
}

EventTheme LavaTheme() {
    EventTheme theme;
    theme.TopGradient = Theme::Lava.Top;
    theme.BottomGradient = Theme::Lava.Bottom;
    theme.Hero = Sprite("emoji/volcano");
    return theme;
}

constexpr float FigureInset = 20;
/// A figure's picture, and the room between it and its digits, which a count as long as "100/100" keeps too.
constexpr float FigureIcon = 62;
constexpr float FigureGap = 18;
/// The lava's scene lies between the figures and the beach, and is drawn for this height.
constexpr float FieldTop = 220;
constexpr float FieldBottom = 300;
constexpr float FieldHeight = 1250;
/// The crocodiles swim beside the island, their ripples reaching past the column; the scene is as wide as they reach,
/// so that on a window too narrow for it the whole scene shrinks and keeps them whole.
constexpr float CrocX = 530;
constexpr float CrocRingWidth = 260;
constexpr float FieldWidth = 2 * CrocX + CrocRingWidth;

/// A count pulses to 1.2 times its size after a stage, and its picture with it, so that the two keep their room
/// between them. Its line keeps this far from its card's sides, so that the pulse still stands within the card.
constexpr float PulseScale = 1.2f;
constexpr float PulseInset = 42;
/// The players' card holds the longest count, "100/100", and has that much more of the row.
constexpr float PlayersShare = 1.25f;

/// One of the two counts above the lava. A long count shrinks, short of the card's edges.
Handle<Label> Figure(Kit::Box row, std::string_view term, const char* picture, Handle<Node>& pulsing, float share = 1) {
    const auto card = Kit::Card(row, Theme::Paper).Height(170).Grow(share);
    const auto column = Kit::Column(card, 0).Fill();
    Kit::Text(column, term, Theme::Caption);
    const auto line = Kit::Row(column, FigureGap).Height(90).Padding(PulseInset, 0);
    Kit::Icon(line, picture, FigureIcon);
    const auto amount = Kit::Text(line, {}, Theme::Heading.Sized(60));
    pulsing = line;
    return amount;
}

}  // namespace

REGISTER_TEMPLATE(LavaEventMainView);

void LavaEventMainView::Build() {
    const auto sheet = BuildEventWindow();
    SetTheme(LavaTheme(), {});
    _titleText->SetTerm("lava.title");
    _sheet->Color = LavaSea;
    BuildLava(sheet);
    BuildStats(sheet);

    // Narrow enough that the players on the beach stand beside it.
    const auto play = Kit::Group(sheet, "PlayGroup").Size(440, 190).Bottom(30);
    _playGo = play;
    _playButton = Kit::TextButton(play, "Play", "common.play", Theme::Green).Fill();
    TagPlayCost(*_playButton);
    // The prompt stands below the row on the beach: dark words on a white pill, as a lesson's, which read on the sand
    // where white letters would not.
    const auto tap = Kit::Fader(sheet, "Tap").Size(Theme::ContentWidth - 2 * Theme::Margin, 150).Bottom(45);
    _tapGo = tap;
    _tapCanvasGroup = tap;
    Kit::Badge(tap, "common.tap_to_continue", Theme::Paper, 96);
    _tapButton = Kit::TapArea(Self(), "TapToContinue").Fill();
    _tapButton->Self().SetActive(false);
    BuildFallNotice(sheet);
}

// A fall is said in two places. As it is seen, a wide card comes up over the lava where the player went under,
// above the tap prompt, in the type of a result; a window opened later on a run fallen out of says it in the
// volcano's place, between the title and the timer, as narrow as the info button beside the volcano needs, so that
// the scene below stays in sight.
void LavaEventMainView::BuildFallNotice(Kit::Box sheet) {
    _heroGroup = Kit::Box(_heroDisc).With<CanvasGroup>();
    constexpr float besideInfo = Theme::Margin + Theme::TouchSize + Theme::Gap / 2;
    const auto notice = Kit::Fader(_header, "Fell").Size(Theme::ContentWidth - 2 * besideInfo, 268).Bottom(88);
    _fallNotice = notice;
    const auto card = Kit::Card(notice, Theme::Paper).Fill();
    card.AsColumn(4).Padding(Theme::Gap, Theme::Gap, 24, 24 + Theme::Lip).Aligned({0.5f, 0.5f});
    Kit::Text(card, "lava.fell_title", Theme::Heading.In(Theme::Red.Lip)).FillWidth().Height(96);
    // A long description takes a second line rather than a smaller type.
    Kit::Text(card, "lava.fell_description", Theme::Body).FillWidth().Height(104)->Wraps = true;
    notice.Hidden();

    const auto banner = Kit::Fader(sheet, "FellBanner").FillWidth(Theme::Margin).Height(400).Bottom(250);
    _fallBanner = banner;
    // Over the badges, which are lifted above the window while the stage plays.
    Kit::Layer(banner, Layers::EventWindows + StartSortOrder + 1);
    const auto plate = Kit::Card(banner, Theme::Paper).Fill();
    plate.AsColumn(10).Padding(Theme::Gap * 2, Theme::Gap * 2, 40, 40 + Theme::Lip).Aligned({0.5f, 0.5f});
    Kit::Text(plate, "lava.fell_title", Theme::Title.In(Theme::Red.Lip)).FillWidth().Height(130);
    Kit::Text(plate, "lava.fell_description", Theme::Strong.In(Theme::Body.Color)).FillWidth().Height(140)->Wraps =
        true;
    banner.Hidden();
}

Vector2 LavaEventMainView::IslandSlotOf(int icon, int first, int rivals, bool withPlayer) const {
    // Beside the player two rivals stand on each side; without the player a row holds as many as the sand does, where
    // those beside the player would stand, those from the player's left at its left end.
    const int row = withPlayer ? 4 : IslandRowPlaces;
    const int rank = (icon - first) / 2;
    int place = icon - first;
    if (!withPlayer) {
        int lefts = 0;
        for (int i = first; i < first + rivals; ++i) lefts += IsLeftOfPlayer(i) ? 1 : 0;
        place = IsLeftOfPlayer(icon) ? lefts - 1 - rank : lefts + rank;
    }
    const float rowY = IslandPlayerSlot.y + IslandBeside.y;
    if (place >= row) {
        // No crowd that crosses is more than six: one stands in front at most, on the point.
        const float ahead = static_cast<float>(place - row);
        return {-IslandAheadOfPlayer - ahead * IslandStep, rowY - IslandRowAhead};
    }
    if (!withPlayer) {
        const int inRow = std::min(rivals, row);
        return {(static_cast<float>(place) - static_cast<float>(inRow - 1) / 2) * IslandStep, rowY};
    }
    const float x = IslandBeside.x + IslandStep * static_cast<float>(rank);
    return {IsLeftOfPlayer(icon) ? -x : x, rowY};
}

// Those who reached the island without the player close up on its open side, clear of the chest, rather than keep
// the places beside a player who is not there.
void LavaEventMainView::CloseUpOnTheIsland() {
    const int rivals = _iconViews.Count() - 1;
    for (int i = 1; i < _iconViews.Count(); ++i)
        _iconViews[i]->Rect->SetAnchoredPosition(IslandSlotOf(i, 1, rivals, false));
}

void LavaEventMainView::ShowFallen(int reached, const List<Vector2>& preset) {
    // The run has gone until the next one: the fall stays said, and the play button says it plays a picture, which no
    // longer moves anyone across the lava. The rivals still running stand on the barrel they went on to; the player
    // stays on the barrel of the last stage won, or on the beach.
    if (!_iconViews.IsEmpty()) {
        Handle<Node> stand = _beachPoint;
        if (reached > 0 && reached <= preset.Count()) {
            _fallenBarrel = ObjectPool::CreatePoolAndSpawn<LavaBarrelView>(_barrelsParent);
            _fallenBarrel->Rect->SetAnchoredPosition(preset[reached - 1] + Vector2{0, -FallenDrop});
            _fallenBarrel->SetTop(reached - 1);
            stand = _fallenBarrel->PlayersPointRect;
        } else {
            _beachIconsCanvasGroup->Alpha = 1;
        }
        const Handle<Node> player = _iconViews[0]->Rect;
        player->SetParent(stand);
        player->SetAnchoredPosition(stand == _beachPoint ? SlotOf(0) + Vector2{0, -FallenDrop} : SlotOf(0));
        player->SetAsLastSibling();
        if (_iconViews.Count() > 1 && _iconViews[1]->Rect->Parent() == _endPlayersPoint) CloseUpOnTheIsland();
    }
    _fallNotice->Self().SetActive(true);
    _fallNotice->Alpha = 1;
    _heroGroup->Alpha = 0;
    // Nobody waits on the beach beside it then, so the button takes the width of its longer words.
    _playGo->SetWidth(FallenPlayWidth);
    _playButton->Caption->SetTerm("lava.play_picture");
}

void LavaEventMainView::ShowFallNotice() {
    if (!std::exchange(_fallUnsaid, false)) return;
    const Handle<Node> banner = _fallBanner->Self();
    banner->SetActive(true);
    banner->SetLocalScale(0.8f);
    _fallBanner->Alpha = 0;
    Tweens::Fade(_fallBanner, 1, 0.25f);
    Tweens::Scale(banner, 1, 0.35f).SetEase(Ease::OutBack);
}

void LavaEventMainView::BuildStats(Kit::Box sheet) {
    const auto row = Kit::Row(sheet, 20).FillWidth(30).Height(170).Top(30).Named("Figures");
    _levelsAmountText = Figure(row, "lava.levels", "emoji/fire", _levelsTextRect);
    _playersAmountText = Figure(row, "lava.players", "emoji/busts-in-silhouette", _playersTextRect, PlayersShare);
    const auto prize = Kit::Card(row, Theme::Cream).Height(170).Grow();
    const auto clip = Kit::RoundedClip(prize).Fill();
    _coinsGlow = Kit::View<GlowView>(clip, 200.0f);
    const auto column = Kit::Column(prize, 0).Fill();
    Kit::Text(column, "lava.prize", Theme::Caption);
    const auto line = Kit::Row(column, FigureGap).Height(90).Padding(FigureInset, 0);
    Kit::Icon(line, "emoji/coin", FigureIcon);
    _prizeAmountText = Kit::Text(line, {}, Theme::Heading.Sized(60).In(Theme::Gold.Lip));
}

namespace {

struct LavaSpot {
    float X, Y, Width;
    bool Hot;
};
struct LavaBubble {
    float X, Y, Size;
};

void DrawLavaSurface(Kit::Box surface, std::initializer_list<LavaSpot> spots,
                     std::initializer_list<LavaBubble> bubbles) {
    constexpr Color Crust = Color::Hex(0xB8321C, 0.4f);
    constexpr Color Hot = Color::Hex(0xFFE08A, 0.55f);
    for (const LavaSpot& spot : spots) {
        Kit::Icon(surface, "lava/spot", spot.Width, spot.Hot ? Hot : Crust).At(spot.X, spot.Y);
    }
    for (const LavaBubble& bubble : bubbles)
        Kit::Icon(surface, "lava/bubble", bubble.Size * 1.3f).At(bubble.X, bubble.Y);
}

}  // namespace

// The lava is alive between the barrels: it glows hot in pools, cools to a crust in others, and bubbles up here and
// there, so that the run crosses a sea of lava rather than a flat colour.
void LavaEventMainView::BuildLavaSurface(Kit::Box scene) {
    DrawLavaSurface(Kit::Group(scene, "Surface").Fill(),
                    {{-360, 470, 300, true},
                     {380, 380, 260, false},
                     {40, 200, 360, true},
                     {-420, 40, 240, false},
                     {420, -120, 320, true},
                     {-40, -330, 300, false},
                     {-400, -480, 280, true},
                     {360, -520, 240, false},
                     // Beyond the column, for windows wider than a phone.
                     {-760, 320, 360, false},
                     {-700, -220, 320, true},
                     {760, 420, 320, true},
                     {720, -300, 360, false}},
                    {{-250, 520, 44},
                     {-214, 488, 28},
                     {250, 300, 52},
                     {120, 120, 36},
                     {-470, 180, 40},
                     {-440, 150, 26},
                     {470, 40, 46},
                     {-200, -240, 50},
                     {200, -420, 38},
                     {236, -446, 26},
                     {-470, -330, 42},
                     {-700, 80, 56},
                     {-660, 40, 34},
                     {700, 120, 50},
                     {660, -520, 44}});
}

void LavaEventMainView::BuildLava(Kit::Box sheet) {
    const auto lava = Kit::Group(sheet, "Lava").Fill();
    // The barrels, the island and what swims between them keep their places and shrink together where the window is
    // too short for them, between the figures above and the beach below.
    const auto field = [&lava](std::string_view name) {
        const auto room = Kit::Group(lava, name).Fill().FillHeight(FieldTop, FieldBottom);
        const auto scene = Kit::Group(room, "Scene").Size(FieldWidth, FieldHeight);
        scene.With<FitInside>();
        return scene;
    };
    const auto scene = field("Field");
    BuildLavaSurface(scene);
    for (const auto& [x, y, width] : {std::tuple{-300.0f, 260.0f, 260.0f},
                                      {330.0f, 60.0f, 220.0f},
                                      {-120.0f, -120.0f, 200.0f},
                                      {280.0f, -300.0f, 240.0f}}) {
        const Handle<LavaWaterAnimation> ripple = Kit::View<LavaWaterAnimation>(scene, width).At(x, y);
        ripple->WaterPhase = 0.75f * static_cast<float>(_waterAnimationViews.Count());
        _waterAnimationViews.Add(ripple);
    }
    // On either side of the island they guard, above where any player stands.
    _crocViews.Add(Kit::View<LavaCrocView>(scene, true, Vector2{-40, 0}).At(CrocX, 500));
    _crocViews.Add(Kit::View<LavaCrocView>(scene, false, Vector2{40, 0}).At(-CrocX, 480));

    const auto island = Kit::Group(scene, "Island").Size(IslandWidth, IslandHeight).Top(20);
    Kit::Icon(island, "lava/island").Size(IslandWidth, IslandArtHeight).Top(0);
    const auto chest = Kit::Group(island, "Chest").Size(ChestSize).At(ChestX, 40);
    Kit::Glow(chest, 300, Theme::Gold);
    Kit::Icon(chest, "emoji/treasure-chest", 170);
    _chestGlow = Kit::View<GlowView>(Kit::RoundedClip(Kit::Group(chest, "Shine").Size(170), 40).Fill(), 170.0f);
    _endPlayersPoint = Kit::Group(island, "End").Size(0).At(IslandLanding.x, IslandLanding.y);

    // Under the beach the lava runs on to the screen's foot, which it keeps once the beach has gone.
    DrawLavaSurface(
        Kit::Group(lava, "Foot").FillWidth().Height(FieldBottom).Bottom(0),
        {{-330, 60, 300, true}, {350, -10, 280, false}, {-760, -40, 320, false}, {740, 80, 340, true}},
        {{-420, -60, 40}, {-390, -90, 26}, {300, 110, 44}, {440, -100, 34}, {-640, 90, 48}, {660, -80, 40}});
    // Wider than the sheet, whose sides cut it, so that the shore runs on out of sight whatever the sheet's width.
    const auto beach = Kit::Fader(lava, "Beach").FillWidth(-420).Height(420).Bottom(0);
    _beachIconsCanvasGroup = beach;
    Kit::Solid(Kit::Group(beach, "Sand").FillWidth().Height(200).Bottom(0), Color::Hex(0xF2C57C));
    _beachArt = Kit::Icon(beach, "lava/beach", 1900).AtY(0);
    _beachPoint = Kit::Group(beach, "Start").Size(0).AtY(160);
    _barrelsParent = Kit::Group(field("BarrelsField"), "Barrels").Fill();
}

bool LavaEventMainView::IsOnSand(Vector2 world) const {
    const Rect whole = _beachArt->Self().WorldRect();
    const Rect local = _beachArt->Self().LocalRect();
    const Rect drawn = _beachArt->DrawnArea();
    if (local.Width() <= 0 || drawn.Width() <= 0) return false;
    const Vector2 scale = whole.Size / local.Size;
    const Rect beach{whole.Min + (drawn.Min - local.Min) * scale, drawn.Size * scale};
    return world.y < beach.Min.y + beach.Height() * ShoreHeight((world.x - beach.Min.x) / beach.Width());
}

// A rock that would lie on the beach's sand rather than in the lava is not drawn while the beach shows: a rival there
// stands on the sand.
void LavaEventMainView::LateUpdate() {
    for (const Handle<LavaBarrelView>& barrel : _barrelViews) {
        for (const Handle<Image>& rock : barrel->Rocks()) {
            if (!rock->Self().ActiveSelf()) continue;
            const bool sand = IsOnSand(rock->Self().WorldRect().Center());
            rock->Color.A = sand ? 1 - _beachIconsCanvasGroup->Alpha : 1.0f;
        }
    }
}

void LavaEventMainView::Awake() {
    _playButton->OnClick.Connect(this, OnPlayClick);
}

void LavaEventMainView::Setup(int levels, int players, int levelsCompleted, int playersRemain,
                              const List<PlayerIconData>& playerIconDatas, int coins, const List<Vector2>& preset) {
    Clear();
    _prizeAmountText->SetText(Format("{0:N0}", coins));
    SetLevelsWon(levelsCompleted, levels);
    _playersAmountText->SetText(Format("{0}/{1}", playersRemain, players));
    _playGo->SetActive(true);
    _tapGo->SetActive(false);
    // Once the crowd has left the beach it is gone, as the jump off it left it: the rivals stand on their rocks in the
    // lava, none on the sand.
    _beachIconsCanvasGroup->Alpha = levelsCompleted > 0 ? 0.0f : 1.0f;

    for (int i = std::max(0, levelsCompleted - 1); i < preset.Count(); ++i) {
        const auto barrel = ObjectPool::CreatePoolAndSpawn<LavaBarrelView>(_barrelsParent);
        barrel->Rect->SetAnchoredPosition(preset[i]);
        barrel->SetTop(i);
        _barrelViews.Add(barrel);
    }
    // The barrel the group stands on is drawn over the others.
    if (!_barrelViews.IsEmpty()) _barrelViews[0]->Self().SetAsLastSibling();
    SetIcons(levelsCompleted - 1, playerIconDatas);
    if (levelsCompleted > 0 && !_barrelViews.IsEmpty()) _barrelViews[0]->SetRocks(RocksFor(1), RockWidth * _botScale);
}

bool LavaEventMainView::IsLeftOfPlayer(int icon) const {
    return (std::max(_firstRival, 0) + icon - 1) % 2 == 0;
}

Vector2 LavaEventMainView::SlotOf(int icon, int first) const {
    if (icon <= 0) return {0, 0};
    // Each rival keeps its side of the player for the whole run, and those of a side stand outward from the player in
    // the race's order without a gap: after some have stayed behind, those who go on close up on their own side, and
    // none crosses the player on the way.
    const float x = _rowStart.x + _rowStep * static_cast<float>((icon - first) / 2);
    return {IsLeftOfPlayer(icon) ? -x : x, _rowStart.y};
}

List<Vector2> LavaEventMainView::RocksFor(int first) const {
    List<Vector2> rocks;
    for (int icon = first; icon < _iconViews.Count(); ++icon)
        rocks.Add(SlotOf(icon, first) + Vector2{0, (RockLift - LavaPlayerIcon::Height / 2) * _botScale});
    return rocks;
}

void LavaEventMainView::SetIcons(int stage, const List<PlayerIconData>& playerIconDatas) {
    // Past the last barrel the crowd stands on the island, where the last jump took it.
    const Handle<Node> parent = stage < 0                ? _beachPoint
                                : _barrelViews.IsEmpty() ? _endPlayersPoint
                                                         : _barrelViews[0]->PlayersPointRect;
    for (int i = 0; i < playerIconDatas.Count(); ++i) {
        const auto icon = ObjectPool::CreatePoolAndSpawn<LavaPlayerIcon>(parent);
        icon->Self().SetActive(true);
        icon->Setup(playerIconDatas[i]);
        icon->Rect->SetLocalScale(playerIconDatas[i].IsBot ? _botScale : _playerScale);
        // The island is narrower than the formation on a barrel: there each badge has its place on the sand.
        icon->Rect->SetAnchoredPosition(parent != _endPlayersPoint ? SlotOf(i)
                                        : i == 0                   ? IslandPlayerSlot
                                                 : IslandSlotOf(i, 1, playerIconDatas.Count() - 1, true));
        _iconViews.Add(icon);
    }
    // The player in front, and each bot behind those before it.
    for (int i = _iconViews.Count() - 1; i >= 0; --i) _iconViews[i]->Self().SetAsLastSibling();
}

void LavaEventMainView::StartGlow() {
    _chestGlow->StartGlow();
    _scenery.Add(Tweens::DelayedCall(this, _secondGlowDelay, [this] { _coinsGlow->StartGlow(); }));
}

void LavaEventMainView::StartCrocAnimations() {
    for (int i = 0; i < _crocViews.Count(); ++i) {
        const Handle<LavaCrocView> croc = _crocViews[i];
        _scenery.Add(Tweens::DelayedCall(this, 0.5f * static_cast<float>(i), [croc] { croc->StartIdle(); }));
    }
}

void LavaEventMainView::StartBarrelAnimations(float barrelDelay, float loopDelay) {
    _barrelsIdleSequence.Kill();
    _barrelsIdleSequence = Tweens::Sequence(this);
    for (const Handle<LavaBarrelView>& barrel : _barrelViews) {
        if (barrel->IsDrowned) continue;
        _barrelsIdleSequence.AppendInterval(barrelDelay).AppendCallback([barrel] {
            if (barrel && !barrel->IsDrowned) barrel->PlayIdle();
        });
    }
    _barrelsIdleSequence.AppendInterval(std::max(loopDelay, 0.1f)).SetLoops(Tween::Endless);
    for (const Handle<LavaWaterAnimation>& water : _waterAnimationViews) water->StartIdle();
}

Tween LavaEventMainView::AnimateIconToNextStage(Handle<LavaPlayerIcon> icon, Handle<Node> playersParent, Vector2 end,
                                                SoundType jumpSound, SoundType landSound, bool isAudio,
                                                Handle<LavaBarrelView> barrel) {
    const Handle<Node> rect = icon->Rect;
    const Vector2 scale = rect->LocalScale();
    const auto path = New<std::array<Vector2, 2>>();
    const Tween jump = Tweens::Sequence(icon).AppendCallback([=, this] {
        rect->SetParent(playersParent, Keep::World);
        const Vector2 start = rect->AnchoredPosition();
        *path = {start, Vector2{(start.x + end.x) / 2, end.y + _flyCenterPointUp}};
        rect->SetAsFirstSibling();
    });
    if (isAudio) jump.AppendCallback([jumpSound] { AudioController::PlaySoundTypeInstance(jumpSound); });
    const float at = jump.Duration();
    jump.Insert(at, Tweens::Value(rect, 0.0f, 1.0f, _flyDuration,
                                  [=](float t) {
                                      const auto [start, control] = *path;
                                      rect->SetAnchoredPosition(
                                          Bezier::QuadraticLerp(start, control, end, std::clamp(t, 0.0f, 1.0f)));
                                  })
                        .SetEase(_flyEase))
        .Insert(at, Tweens::Scale(rect, Vector2{scale.x, scale.y / _flySquizeAmount}, _flySquizeDuration))
        .Insert(at, icon->UnsqueezeTab(_flySquizeAmount, _flySquizeDuration))
        .Insert(at + _flyDuration - _flySquizeDuration, Tweens::Scale(rect, scale, _flySquizeDuration))
        .Insert(at + _flyDuration - _flySquizeDuration, icon->UnsqueezeTab(1, _flySquizeDuration));
    if (isAudio) {
        jump.InsertCallback(at + _flyDuration, [landSound, barrel] {
            AudioController::PlaySoundTypeInstance(landSound);
            HapticsController::PlayHaptic(HapticType::Light);
            if (barrel) barrel->PlayJump();
        });
    }
    return jump;
}

void LavaEventMainView::BeginStage() {
    _playGo->SetActive(false);
    if (const Promise<> earlier = _showPromise; earlier && earlier.IsPending()) earlier.Resolve();
    _showPromise = Promise<>::Pending();
    _stageSequence = Tweens::Sequence(this);
    for (int i = 0; i < _iconViews.Count(); ++i) {
        _iconViews[i]->Canvas->OverrideSorting = true;
        _iconViews[i]->Canvas->SortingOrder = Layers::EventWindows + StartSortOrder - i;
    }
}

Tween LavaEventMainView::BotsJumps(Handle<Node> target, Handle<LavaBarrelView> nextBarrel, bool withPlayer) {
    const Tween bots = Tweens::Sequence(this);
    const int first = FirstJumper();
    const int rivals = _iconViews.Count() - first;
    for (int i = first; i < _iconViews.Count(); ++i) {
        const int bot = i - first;
        const float at =
            bot < BotsHaptics ? AudioBotDelay * static_cast<float>(bot) : Random::Range(0.0f, LateBotsSpread);
        // Each lands where it stands at rest on the next stage, on its own side of the player, in the places that
        // those left behind have freed, so that the row closes up.
        const Vector2 end = target == _endPlayersPoint ? IslandSlotOf(i, first, rivals, withPlayer) : SlotOf(i, first);
        bots.Insert(at,
                    AnimateIconToNextStage(_iconViews[i], target, end, SoundType::LavaBotJump, SoundType::LavaBotLand,
                                           bot < BotsHaptics, bot == 0 ? nextBarrel : nullptr));
    }
    return bots;
}

void LavaEventMainView::SetLevelsWon(int won, int levels) {
    _levelsAmountText->SetText(Format("{0}/{1}", std::clamp(won, 0, levels), levels));
}

Tween LavaEventMainView::CountersPulse(int levelsCompleted, bool won, int prevPlayers, int progressPlayersRemain,
                                       int levels, int maxPlayers) {
    // A fall wins no level: its counter keeps its figure, and stays still while the players' counts down.
    const float levelsScale = won ? PulseScale : 1.0f;
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(_playersTextRect, PulseScale, PulseDuration))
        .Join(Tweens::Scale(_levelsTextRect, levelsScale, PulseDuration))
        .Append(Tweens::Count(this, levelsCompleted, levelsCompleted + (won ? 1 : 0), CounterDuration,
                              [this, levels](int value) { SetLevelsWon(value, levels); }))
        .Join(Tweens::Count(
            this, prevPlayers, progressPlayersRemain, CounterDuration,
            [this, maxPlayers](int value) { _playersAmountText->SetText(Format("{0}/{1}", value, maxPlayers)); }))
        .Append(Tweens::Scale(_playersTextRect, 1, PulseDuration))
        .Join(Tweens::Scale(_levelsTextRect, 1, PulseDuration));
}

Tween LavaEventMainView::SinkWhatIsLeft(int levelsCompleted) {
    const Tween sink = Tweens::Sequence(this).AppendInterval(_drownDelay).AppendCallback([] {
        HapticsController::PlayHaptic(HapticType::Light);
    });
    if (levelsCompleted != 0 && !_barrelViews.IsEmpty()) {
        const Handle<LavaBarrelView> left = _barrelViews[0];
        sink.AppendCallback([left] { left->PlayDrown(SoundType::LavaDrown); });
    } else {
        sink.Append(Tweens::Fade(_beachIconsCanvasGroup, 0, 0.4f));
    }
    return sink;
}

Tween LavaEventMainView::FallIntoTheLava(int levelsCompleted) {
    const Tween fall = Tweens::Sequence(this).AppendInterval(_drownDelay).AppendCallback([] {
        HapticsController::PlayHaptic(HapticType::Light);
    });
    const float at = fall.Duration();
    // The player and the two beside them go under with what they stand on: the barrel sinks with them, or the beach
    // gives way into the lava that runs on beneath it.
    if (levelsCompleted != 0 && !_barrelViews.IsEmpty()) {
        const Handle<LavaBarrelView> left = _barrelViews[0];
        fall.InsertCallback(at, [left] { left->PlayDrown(SoundType::LavaDrown); });
        fall.Insert(at, Tweens::Fade(left->RocksGroup, 0, DropOutDuration));
        fall.AppendInterval(left->BodyDrawnDuration + left->DrawnFadeDuration);
        return fall;
    }
    fall.InsertCallback(at, [] { AudioController::PlaySoundTypeInstance(SoundType::LavaDrown); });
    for (int i = 0; i < FirstJumper(); ++i) {
        const Handle<Node> rect = _iconViews[i]->Rect;
        fall.Insert(at, Tweens::AnchorMove(rect, rect->AnchoredPosition() + Vector2{0, -SinkDepth}, SinkDuration)
                            .SetEase(Ease::InQuad));
        fall.Insert(at, Tweens::Scale(rect, rect->LocalScale() * 0.6f, SinkDuration).SetEase(Ease::InQuad));
    }
    fall.Insert(at + SinkDuration - BeachFadeDuration, Tweens::Fade(_beachIconsCanvasGroup, 0, BeachFadeDuration));
    return fall;
}

void LavaEventMainView::ShowTapPrompt(bool waits) {
    _tapCanvasGroup->Alpha = 0;
    // The jump onto the island goes on to the chest by itself: a tap still hurries it, but no words ask for one.
    if (waits) Tweens::Fade(_tapCanvasGroup, 1, 0.3f);
    _tapGo->SetActive(true);
    _tapButton->Self().SetActive(true);
    _tapButton->OnClick.Connect(this, "click", [this] { OnTapToContinue(); });
}

Promise<> LavaEventMainView::ShowNextStageProgress(int levelsCompleted, int prevPlayers, int progressPlayersRemain,
                                                   int levels, int maxPlayers) {
    BeginStage();
    const bool hasNext = _barrelViews.Count() >= 2 || (levelsCompleted == 0 && !_barrelViews.IsEmpty());
    const Handle<LavaBarrelView> next = hasNext ? _barrelViews[levelsCompleted == 0 ? 0 : 1] : Handle<LavaBarrelView>();
    const Handle<Node> target = next ? next->PlayersPointRect : _endPlayersPoint;
    // The rocks that the rivals jump onto rise beside the next barrel while the player gets ready.
    if (next) next->SetRocks(RocksFor(FirstJumper()), RockWidth * _botScale, _startDelay);

    _stageSequence.AppendInterval(_startDelay);
    if (!_iconViews.IsEmpty()) {
        const Vector2 end = next ? _iconViews[0]->Rect->AnchoredPosition() : IslandPlayerSlot;
        _stageSequence.Append(AnimateIconToNextStage(_iconViews[0], target, end, SoundType::LavaPlayerJump,
                                                     SoundType::LavaPlayerLand, true, next));
    }
    _stageSequence.AppendCallback([this, waits = bool(next)] { ShowTapPrompt(waits); })
        .Append(CountersPulse(levelsCompleted, true, prevPlayers, progressPlayersRemain, levels, maxPlayers));
    const float bots = _stageSequence.Duration();
    _stageSequence.Insert(bots, BotsJumps(target, next, true)).Insert(bots, SinkWhatIsLeft(levelsCompleted));
    // The winners stand on the island a moment before the chest's window comes over them.
    if (!next) _stageSequence.AppendInterval(IslandRest);
    _stageSequence.OnComplete(this, [this, next] {
        if (!next) return OnTapToContinue();
        OnStageAnimEnds.Raise();
    });
    return _showPromise;
}

Promise<> LavaEventMainView::ShowFailed(int levelsCompleted, int prevPlayers, int progressPlayersRemain, int levels,
                                        int maxPlayers) {
    BeginStage();
    const bool hasNext = _barrelViews.Count() >= 2 || (levelsCompleted == 0 && !_barrelViews.IsEmpty());
    const Handle<LavaBarrelView> next = hasNext ? _barrelViews[levelsCompleted == 0 ? 0 : 1] : Handle<LavaBarrelView>();
    const Handle<Node> target = next ? next->PlayersPointRect : _endPlayersPoint;

    if (next) next->SetRocks(RocksFor(FirstJumper()), RockWidth * _botScale, _startDelay);
    // The fall is said once the rivals have gone on and the player has gone under with those beside them, so that the
    // words tell what has just been seen.
    _fallUnsaid = true;
    _stageSequence.AppendInterval(_startDelay)
        .Append(BotsJumps(target, next, false))
        .AppendCallback([this] { ShowTapPrompt(); })
        .Append(CountersPulse(levelsCompleted, false, prevPlayers, progressPlayersRemain, levels, maxPlayers))
        .Append(FallIntoTheLava(levelsCompleted))
        .AppendCallback([this] { ShowFallNotice(); })
        .OnComplete(this, [this] {
            OnStageAnimEnds.Raise();
            if (_continueAfterFall) OnTapToContinue();
        });
    return _showPromise;
}

void LavaEventMainView::OnTapToContinue() {
    _tapGo->SetActive(false);
    _tapButton->Self().SetActive(false);
    _tapButton->OnClick.Disconnect(this);
    // A tap before the fall is over lets it play out: the player sees those beside them drop out and is left alone
    // on their barrel, and the window moves on as it ends.
    if (_fallUnsaid && _stageSequence) {
        _continueAfterFall = true;
        return;
    }
    _continueAfterFall = false;
    for (const Handle<LavaPlayerIcon>& icon : _iconViews) {
        if (icon) icon->Canvas->OverrideSorting = false;
    }
    if (const Tween sequence = std::exchange(_stageSequence, {})) sequence.Kill(true);
    ShowFallNotice();
    if (const Promise<> shown = _showPromise; shown && shown.IsPending()) shown.Resolve();
}

bool LavaEventMainView::TapToContinue() {
    if (!_tapButton->Self().ActiveSelf()) return _continueAfterFall;
    OnTapToContinue();
    return true;
}

void LavaEventMainView::Clear() {
    _stageSequence.Kill();
    _barrelsIdleSequence.Kill();
    for (Tween& tween : _scenery) tween.Kill();
    _scenery.Clear();
    _chestGlow->StopGlow();
    _coinsGlow->StopGlow();
    for (const Handle<LavaCrocView>& croc : _crocViews) croc->StopIdle();
    for (const Handle<LavaWaterAnimation>& water : _waterAnimationViews) water->StopIdle();
    for (const Handle<LavaPlayerIcon>& icon : _iconViews) {
        if (icon) ObjectPool::Recycle(icon);
    }
    _iconViews.Clear();
    for (const Handle<LavaBarrelView>& barrel : _barrelViews) {
        if (!barrel) continue;
        barrel->Clear();
        barrel->StopAll();
        ObjectPool::Recycle(barrel);
    }
    _barrelViews.Clear();
    if (const Handle<LavaBarrelView> fallen = std::exchange(_fallenBarrel, nullptr)) {
        fallen->Clear();
        fallen->StopAll();
        ObjectPool::Recycle(fallen);
    }
    _beachIconsCanvasGroup->Alpha = 1;
    Tweens::Kill(_fallNotice);
    Tweens::Kill(_fallNotice->Self());
    Tweens::Kill(_fallBanner);
    Tweens::Kill(_fallBanner->Self());
    _fallBanner->Self().SetActive(false);
    Tweens::Kill(_heroGroup);
    _fallNotice->Self().SetActive(false);
    _fallUnsaid = false;
    _continueAfterFall = false;
    _heroGroup->Alpha = 1;
    _tapGo->SetActive(false);
    _tapButton->Self().SetActive(false);
    _tapButton->OnClick.Disconnect(this);
}

}  // namespace Code
