#include "views/events/travel/travel_level_view.h"

#include "content/configs/game_difficulty_config.h"
#include "ui/kit/kit.h"
#include "ui/widgets/calendar_gift_info_view.h"

namespace Code {
namespace {

constexpr float Picture = 180;
constexpr float PictureY = 22;
/// The island lies under the picture's foot, so that the picture stands on its sand.
constexpr float IslandY = -TravelLevelView::IslandDrop;
constexpr float ShipSize = 150;
/// From the island's middle to the ship's: the ship lies off its shore, or at its edge where the map ends close by.
constexpr float ShipOffset = TravelLevelView::IslandWidth / 2 + 30;
constexpr float ShipY = -60;
constexpr float ShipMargin = 10;
/// The level to play stands larger than the others, and so does its ship.
constexpr float CurrentScale = 1.15f;
constexpr Color LockedIsland = Color::Hex(0xC9E4F0);
constexpr Color LockedPicture = Color::Hex(0xA7B4D4);
/// The stretch of the route still to sail is paler than the one behind.
constexpr Color RouteAhead = Color::Hex(0xB5E6F2);
/// The share of the way from one island's middle to the next over which the route's dots lie.
constexpr float RouteStart = 0.3f;
constexpr float RouteEnd = 0.7f;

/// The map zigzags: start, left far, right near, left near, right far, and round again.
float XOf(int index) {
    if (index <= 0) return 0;
    switch (index % 4) {
        case 1: return -240;
        case 2: return 110;
        case 3: return -110;
        default: return 240;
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
    // The picture stands whole on the island, never cut to a shape.
    _icon = Kit::Icon(button, {}, Picture).AtY(PictureY).Named("Picture");
    _mask = Kit::Icon(button, {}, Picture).AtY(PictureY);
    _mask->Material = Material::Grey();
    _mask->Color = LockedPicture;
    _loadingGo = Kit::Spinner(button, 90, Theme::White);
    // The lock and the check stand at the bottom left, clear of the number of the level below, which the map puts
    // beside it on either side.
    const auto lock = Kit::Circle(button, 96, Theme::Muted.Lip).Bottom(-10).Left(-10).Named("Lock");
    _lockGo = lock;
    Kit::Icon(lock, "glyph/lock-fill", 56);
    const auto check = Kit::Circle(button, 96, Theme::Green.Face).Bottom(-10).Left(-10).Named("Check");
    _checkGo = check;
    Kit::Icon(check, "glyph/check-bold", 56);
    _number = Kit::Badge(button, {}, Theme::Blue, 72).Top(-20).Left(-10).Named("Number");
    _difficulty = Kit::Badge(button, {}, Theme::Red, 56).Bottom(-20);
    _ray = Kit::Glow(this, Size * 1.5f, Theme::Gold.Face);

    // Moored beside the island of the level to play; `PlaceShip` picks the side.
    const auto ship = Kit::Group(this, "Ship").Size(ShipSize).At(ShipOffset, ShipY);
    _ship = ship;
    Kit::Icon(ship, "emoji/sailboat", ShipSize);

    const auto gift = Kit::BareButton(this, "Gift").Size(140).Top(-40).Right(-50);
    _giftGo = gift;
    GiftRect = gift;
    _giftIcon = Kit::Icon(gift, "emoji/wrapped-gift", 130);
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
    const float room = (Theme::ContentWidth / 2 - ShipMargin - std::abs(mapX)) / CurrentScale - ShipSize / 2;
    _shipHome = {side * std::min(ShipOffset, room), ShipY};
    _ship->SetAnchoredPosition(_shipHome);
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

void TravelLevelView::SetGrandPrize(bool isGrandPrize) {
    _giftIcon->Sprite = Sprite(isGrandPrize ? "emoji/treasure-chest" : "emoji/wrapped-gift");
}

void TravelLevelView::HideGift() {
    _giftGo->SetActive(false);
}

Promise<> TravelLevelView::ShowCompletion(bool hasUnclaimedRewards) {
    _completion.Kill();
    _icon->Color = Theme::White;
    _lockGo->SetActive(false);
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
    for (int i = 0; i < DashCount; ++i) _dashes.Add(Kit::Circle(this, 24, Theme::White));
    _levelView = Kit::View<TravelLevelView>(this);
}

void TravelEventMainItemView::SetIndex(int index, float spacing) {
    _index = index;
    const float x = XOf(index);
    _levelView->Self().SetAnchoredPosition({x, 0});
    _levelView->PlaceShip(x);
    // The route comes over the water from the island below, whose middle lies one slot lower; its ends keep off the
    // sand of both islands.
    const float fromX = XOf(index - 1);
    for (int i = 0; i < DashCount; ++i) {
        const float t =
            RouteStart + (RouteEnd - RouteStart) * static_cast<float>(i) / static_cast<float>(DashCount - 1);
        _dashes[i]->Self().SetAnchoredPosition({fromX + (x - fromX) * t, IslandY - spacing + spacing * t});
        _dashes[i]->SetActive(index > 0);
    }
}

void TravelEventMainItemView::Setup(const std::string& levelId, bool isCompleted, bool lastLevel, bool isCurrent,
                                    int index) {
    _levelView->SetActive(true);
    for (const auto& dash : _dashes) dash->Color = isCompleted || isCurrent ? Theme::White : RouteAhead;
    SetDashesAlpha(1);
    _levelView->Setup(isCompleted, lastLevel, isCurrent, index, levelId);
}

void TravelEventMainItemView::SetEmpty() {
    _levelView->SetActive(false);
    _levelView->SetIndexes(-1, -1);
    SetDashesAlpha(0.5f);
}

void TravelEventMainItemView::SetDashesAlpha(float alpha) {
    for (const auto& dash : _dashes) dash->Color = dash->Color.WithAlpha(alpha);
}

Tween TravelEventMainItemView::ShowDashLines(float duration) {
    return Tweens::Value(CurrentUse(), 0.f, static_cast<float>(_dashes.Count()), duration, [this](float value) {
        for (int i = 0; i < _dashes.Count(); ++i) {
            _dashes[i]->Color = _dashes[i]->Color.WithAlpha(std::clamp(value - static_cast<float>(i), 0.f, 1.f));
        }
    });
}

}  // namespace Code
