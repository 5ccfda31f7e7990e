#include "views/events/travel/travel_level_view.h"

#include "content/configs/game_difficulty_config.h"
#include "ui/kit/kit.h"
#include "ui/widgets/calendar_gift_info_view.h"

namespace Code {
namespace {

/// The level's picture hangs in a wooden frame that stands on the island on two short legs, so that whatever it shows
/// reads as a picture rather than as a thing on the sand.
constexpr float Picture = 150;
constexpr float FrameSize = 190;
constexpr float FrameBorder = 14;
constexpr float FrameY = 30;
constexpr float LegsHeight = 34;
constexpr Theme::Tone Wood{Color::Hex(0xC98A4B), Color::Hex(0x8F5A2B)};
/// The island lies under the frame's feet.
constexpr float IslandY = -TravelLevelView::IslandDrop;
/// The level's number stands on the sand at the island's front, beside the frame's legs on the side of the route,
/// away from where the ship moors; the tick of a level won is stamped on the middle of the frame's foot.
constexpr float SandX = 96;
constexpr float SandY = IslandY - 30;
constexpr Vector2 CheckAt{0, FrameY - FrameSize / 2};
constexpr float ShipSize = 140;
/// From the island's middle to the ship's: the ship lies off its shore, or at its edge where the map ends close by.
constexpr float ShipOffset = TravelLevelView::IslandWidth / 2 + 30;
constexpr float ShipY = -60;
/// The screen's margin off the map's sides, and what the ship's corners reach further as it leans at its moorings.
constexpr float ShipMargin = Theme::Margin + ShipSize * 0.04f;
/// The level to play stands larger than the others, and so does its ship.
constexpr float CurrentScale = 1.15f;
/// An island still ahead lies in the haze: paler, its picture behind mist.
constexpr Color LockedIsland = Color::Hex(0xC9E4F0);
constexpr Color LockedPicture = Color::Hex(0xA7B4D4);
constexpr Color Mist = Color::Hex(0xEAF6FB, 0.8f);
/// The stretch of the route still to sail is paler than the one behind.
constexpr Color RouteAhead = Color::Hex(0xB5E6F2);
/// The share of the way from one island's middle to the next over which the route's dots lie.
constexpr float RouteStart = 0.3f;
constexpr float RouteEnd = 0.7f;

/// A sight of the sea beside an island: its box, and its middle's distance from the map's middle beside a near and
/// beside a far island.
constexpr Vector2 SightSize{170, 140};
constexpr float SightNear = 450;
constexpr float SightFar = 350;
constexpr float SightY = -30;
/// The least distance from one island to the next that leaves room for a sight beside them.
constexpr float RoomySpacing = 280;

/// The map zigzags: start, left far, right near, left near, right far, and round again.
float XOf(int index) {
    if (index <= 0) return 0;
    switch (index % 4) {
        case 1: return -300;
        case 2: return 150;
        case 3: return -150;
        default: return 300;
    }
}

}  // namespace

REGISTER_TEMPLATE(TravelLevelView);
REGISTER_TEMPLATE(TravelEventMainItemView);

void TravelLevelView::Build() {
    Kit::Place(this).Size(Size).Pivot(0.5f, 0.5f);
    _glow = Kit::Glow(this, IslandWidth * 1.25f, Theme::Gold.Face.WithAlpha(0.7f)).AtY(IslandY);
    _island = Kit::Icon(this, "travel/island").Size(IslandWidth, IslandHeight).AtY(IslandY).Named("Island");
    const auto button = Kit::BareButton(this, "Level").Fill();
    _button = button;
    const auto frame = Kit::Group(button, "Frame").Size(FrameSize).AtY(FrameY);
    for (const float side : {-1.f, 1.f}) {
        Kit::Rounded(frame, Wood.Lip, 8)
            .Size(18, LegsHeight + 20)
            .At(side * FrameSize * 0.3f, -FrameSize / 2 - LegsHeight / 2);
    }
    Kit::Raise(frame, Wood, 30, 8);
    const auto canvas =
        Kit::Rounded(frame, Theme::White, 18).FillWidth(FrameBorder).FillHeight(FrameBorder + 8, FrameBorder);
    // The picture stands whole in its frame, never cut to a shape.
    _icon = Kit::Icon(canvas, {}, Picture).Named("Picture");
    _mask = Kit::Icon(canvas, {}, Picture);
    _mask->Material = Material::Grey();
    _mask->Color = LockedPicture;
    _mist = Kit::Rounded(canvas, Mist, 18).Fill().Named("Mist");
    _loadingGo = Kit::Spinner(canvas, 90, Theme::Blue);
    const auto lock = Kit::Circle(canvas, 96, Theme::Muted.Lip).Named("Lock");
    _lockGo = lock;
    Kit::Icon(lock, "glyph/lock-fill", 56);
    const auto check = Kit::Circle(button, 84, Theme::Green.Face).At(CheckAt.x, CheckAt.y).Named("Check");
    _checkGo = check;
    Kit::Icon(check, "glyph/check-bold", 50);
    _number = Kit::Badge(button, {}, Theme::Blue, 72).At(-SandX, SandY).Named("Number");
    _difficulty = Kit::Badge(button, {}, Theme::Red, 56).AtY(FrameY + FrameSize / 2);
    _ray = Kit::Glow(this, Size * 1.5f, Theme::Gold.Face);

    // Moored beside the island of the level to play; `PlaceShip` picks the side.
    const auto ship = Kit::Group(this, "Ship").Size(ShipSize).At(ShipOffset, ShipY);
    _ship = ship;
    Kit::Icon(ship, "emoji/sailboat", ShipSize);

    // Beside the frame's top corner, over the island's far end.
    const auto gift = Kit::BareButton(this, "Gift").Size(130).Top(-30).Right(-40);
    _giftGo = gift;
    GiftRect = gift;
    _giftIcon = Kit::Icon(gift, "emoji/wrapped-gift", 120);
    GiftInfo = Kit::View<CalendarGiftInfoView>(gift, true).At(0, 70);

    _button->OnClick.Connect(this, [this] { OnClick.Raise(Handle<TravelLevelView>(this)); });
    gift->OnClick.Connect(this, [this] { OnGiftClick.Raise(Handle<TravelLevelView>(this)); });
}

void TravelLevelView::Setup(bool isCompleted, bool lastLevel, bool isCurrent, int index, std::string levelId) {
    _levelId = std::move(levelId);
    _isCompleted = isCompleted;
    _isCurrent = isCurrent;
    _lastLevel = lastLevel;
    _ray->SetActive(false);
    _icon->Color = Theme::White;
    // The islands ahead lie in the haze; the one to play glows.
    _island->Color = isCompleted || isCurrent ? Theme::White : LockedIsland;
    _glow->SetActive(isCurrent);
    _bobbing.Kill();
    _ship->SetActive(false);
    if (isCurrent) MoorShip();
    _giftGo->SetActive(lastLevel && !isCompleted);
    _lockGo->SetActive(!isCompleted && !isCurrent);
    _mist->SetActive(!isCompleted && !isCurrent);
    _checkGo->SetActive(isCompleted);
    Self().SetLocalScale(isCurrent ? CurrentScale : 1);
    _number->Caption->SetText(std::to_string(index + 1));
    _number->SetTone(isCompleted ? Theme::Green : isCurrent ? Theme::Gold : Theme::Muted);
}

void TravelLevelView::SetIndexes(int indexStage, int indexLevel) {
    _indexStage = indexStage;
    _indexLevel = indexLevel;
}

void TravelLevelView::SetState(bool isCompleted) {
    if (_completion) return;
    _mask->SetActive(!isCompleted && !_isCurrent);
}

void TravelLevelView::PutOutOfPlay() {
    if (!_isCurrent) return;
    _isCurrent = false;
    _island->Color = LockedIsland;
    _glow->SetActive(false);
    _bobbing.Kill();
    _ship->SetActive(false);
    _lockGo->SetActive(true);
    _mist->SetActive(true);
    if (!_completion && !_loadingGo->ActiveSelf()) _mask->SetActive(true);
    Tweens::Kill(Self());
    Self().SetLocalScale(1);
    _number->SetTone(Theme::Muted);
}

void TravelLevelView::ToggleLoading(bool isActive) {
    _button->Interactable = !isActive;
    _loadingGo->SetActive(isActive);
    _icon->SetActive(!isActive);
    if (isActive) _mask->SetActive(false);
}

void TravelLevelView::SetLevelSprite(const Sprite& sprite) {
    _icon->Sprite = _mask->Sprite = sprite;
}

void TravelLevelView::PlaceShip(float mapX) {
    // On the outer side, away from the route that runs up the map's middle from island to island.
    const float side = mapX < 0 ? -1.f : 1.f;
    const float room = (Theme::ColumnWidth / 2 - ShipMargin - std::abs(mapX)) / CurrentScale - ShipSize / 2;
    _shipHome = {side * std::min(ShipOffset, room), ShipY};
    _ship->SetAnchoredPosition(_shipHome);
    _number->Self().SetAnchoredPosition({-side * SandX, SandY});
    // The boat's bow points out to open water.
    _ship->SetLocalScale({side, 1.f});
}

void TravelLevelView::MoorShip() {
    _bobbing.Kill();
    _ship->SetActive(true);
    _ship->SetAnchoredPosition(_shipHome);
    _ship->SetLocalRotation(-4);
    _bobbing = Tweens::Rotate(_ship, 4, 1.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void TravelLevelView::ShipAt(const TravelLevelView& other) {
    _ship->SetLocalPosition(Self().InverseTransformPoint(other._ship->Position()));
}

Tween TravelLevelView::SailHome(float duration) {
    return Tweens::AnchorMove(_ship, _shipHome, duration).SetEase(Ease::InOutSine);
}

void TravelLevelView::SetDifficulty(const LevelDifficultyData* difficulty) {
    const bool visible = difficulty && difficulty->Visible;
    _difficulty->SetActive(visible);
    if (!visible) return;
    _difficulty->Caption->SetTerm(difficulty->Term);
    _difficulty->SetTone({difficulty->Color, Lerp(difficulty->Color, Color::Black(), 0.2f)});
}

void TravelLevelView::SetGiftPicture(const Sprite& picture) {
    _giftIcon->Sprite = picture;
}

void TravelLevelView::HideGift() {
    _giftGo->SetActive(false);
}

Promise<> TravelLevelView::ShowCompletion(bool hasUnclaimedRewards) {
    _completion.Kill();
    _icon->Color = Theme::White;
    _lockGo->SetActive(false);
    _mist->SetActive(false);
    _giftGo->SetActive(hasUnclaimedRewards && _lastLevel);
    _mask->SetActive(true);
    _mask->FillMethod = FillMethod::Vertical;
    _mask->FillReversed = true;
    _mask->FillAmount = 1;
    _ray->SetActive(true);
    _ray->Color = Theme::Gold.Face.WithAlpha(0);
    _completion =
        Tweens::Sequence(CurrentUse())
            .AppendInterval(0.5f)
            .Append(Tweens::Value(CurrentUse(), 1.f, 0.f, 1, [mask = _mask](float fill) { mask->FillAmount = fill; }))
            .Join(Tweens::Fade(_ray, 0.8f, 0.1f))
            .Insert(1.45f, Tweens::Fade(_ray, 0, 0.05f))
            .OnComplete(CurrentUse(), [this] {
                _ray->SetActive(false);
                _mask->SetActive(false);
                _mask->FillMethod = FillMethod::None;
                _checkGo->SetActive(true);
                Tweens::PunchScale(_checkGo, 0.3f, 0.3f, 0, 1);
                _completion = {};
            });
    return _completion;
}

void TravelLevelView::Clear() {
    _completion.Kill();
    _bobbing.Kill();
    _completion = {};
    OnClick.Clear();
    OnGiftClick.Clear();
    Self().SetLocalScale(1);
}

void TravelEventMainItemView::Build() {
    Kit::Place(this).Size(Theme::ContentWidth, Height);
    const auto sea = Kit::Group(this, "Sea").Size(SightSize.x, SightSize.y);
    _sea = sea;
    const auto reef = Kit::Group(sea, "Reef").Fill();
    Kit::Rounded(reef, Theme::White.WithAlpha(0.3f), Theme::FullyRound).Size(SightSize.x, 70).AtY(-40);
    Kit::Icon(reef, "emoji/coral", 90).At(-26, -10);
    Kit::Icon(reef, "emoji/tropical-fish", 58).At(44, -30);
    const auto gulls = Kit::Group(sea, "Gulls").Fill();
    Kit::Icon(gulls, "emoji/dove", 74).At(-30, 14);
    Kit::Icon(gulls, "emoji/dove", 54).At(40, -24)->Self().SetLocalScale({-1.f, 1.f});
    const auto far = Kit::Group(sea, "FarIsland").Fill();
    Kit::Rounded(far, Theme::White.WithAlpha(0.3f), Theme::FullyRound).Size(SightSize.x, 56).AtY(-44);
    Kit::Icon(far, "emoji/desert-island", 104, Theme::White.WithAlpha(0.8f)).AtY(-4);
    const auto dolphin = Kit::Group(sea, "Dolphin").Fill();
    Kit::Rounded(dolphin, Theme::White.WithAlpha(0.35f), Theme::FullyRound).Size(140, 40).AtY(-48);
    Kit::Icon(dolphin, "emoji/dolphin", 98).AtY(-6);
    _seaSights = {reef, gulls, far, dolphin};
    for (int i = 0; i < DashCount; ++i) _dashes.Add(Kit::Circle(this, 24, Theme::White));
    _levelView = Kit::View<TravelLevelView>(this);
}

void TravelEventMainItemView::SetIndex(int index, float spacing) {
    _index = index;
    const float x = XOf(index);
    _levelView->Self().SetAnchoredPosition({x, 0});
    _levelView->PlaceShip(x);
    // Across the route from the island, where its ship never moors, and a little low, clear of the ship above.
    const float side = x < 0 ? 1.f : -1.f;
    _sea->SetAnchoredPosition({side * (std::abs(x) > 200 ? SightFar : SightNear), SightY});
    // Where the islands stand close, the water between them is the route's alone.
    const bool roomy = spacing >= RoomySpacing;
    for (int i = 0; i < _seaSights.Count(); ++i) _seaSights[i]->SetActive(roomy && i == (index % _seaSights.Count()));
    _spacing = spacing;
    PlaceRoute();
}

// The route comes over the water from the island below, whose middle lies one slot lower; its ends keep off the sand of
// both islands, unless it runs on into the clouds.
void TravelEventMainItemView::PlaceRoute() {
    const Vector2 from{XOf(_index - 1), IslandY - _spacing};
    const Vector2 to{XOf(_index), IslandY};
    const float end = _routeTop ? std::max(RouteEnd, (*_routeTop - from.y) / (to.y - from.y)) : RouteEnd;
    for (int i = 0; i < DashCount; ++i) {
        const float t = RouteStart + (end - RouteStart) * static_cast<float>(i) / static_cast<float>(DashCount - 1);
        _dashes[i]->Self().SetAnchoredPosition(from + (to - from) * t);
        _dashes[i]->SetActive(_index > 0);
    }
}

void TravelEventMainItemView::RunRouteUpTo(float y) {
    _routeTop = y;
    PlaceRoute();
}

void TravelEventMainItemView::Setup(const std::string& levelId, bool isCompleted, bool lastLevel, bool isCurrent,
                                    int index) {
    _levelView->SetActive(true);
    _sea->SetActive(true);
    _routeTop.reset();
    PlaceRoute();
    for (const auto& dash : _dashes) dash->Color = isCompleted || isCurrent ? Theme::White : RouteAhead;
    SetDashesAlpha(1);
    _levelView->Setup(isCompleted, lastLevel, isCurrent, index, levelId);
}

void TravelEventMainItemView::SetEmpty() {
    _levelView->SetActive(false);
    _sea->SetActive(false);
    _levelView->SetIndexes(-1, -1);
    SetDashesAlpha(0.5f);
}

void TravelEventMainItemView::SetDashesAlpha(float alpha) {
    for (const auto& dash : _dashes) dash->Color = dash->Color.WithAlpha(alpha);
}

Tween TravelEventMainItemView::ShowDashLines(float duration) {
    return Tweens::Value(CurrentUse(), 0.f, static_cast<float>(_dashes.Count()), duration,
                         [this](float value) {
                             for (int i = 0; i < _dashes.Count(); ++i) {
                                 _dashes[i]->Color =
                                     _dashes[i]->Color.WithAlpha(std::clamp(value - static_cast<float>(i), 0.f, 1.f));
                             }
                         })
        .SetEase(Ease::Linear);
}

}  // namespace Code
