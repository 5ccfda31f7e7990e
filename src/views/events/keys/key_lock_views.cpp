#include "views/events/keys/key_lock_views.h"

#include "events/event_theme.h"
#include "foundation/utils/bezier.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/keys/common_keys_event_item_view.h"

namespace Code {
namespace {

constexpr float LockedHeight = 780;
constexpr Vector2 LockDefaultPos{0, LockedHeight / 2 - 65};
constexpr Vector2 LockLeftPos{-50, LockDefaultPos.y + 75};
constexpr Vector2 LockTopPos{30, LockDefaultPos.y + 105};
constexpr Vector2 LockRightPos{190, LockDefaultPos.y + 115};
constexpr Vector2 LockBottomPos{240, -LockedHeight / 2 + 140};
constexpr float LockButtonY = LockDefaultPos.y - 145;
constexpr float LockButtonWidth = 560;
constexpr float LockButtonX = -170;
constexpr float LockGiftX = 330;
constexpr float LockGiftY = LockButtonY + 40;  // a taller picture than the button, with its foot as high
/// The next stage's first levels stand on the cover's foot, below the way to open them.
constexpr float LockedLevelsFoot = 30;
constexpr float LockedLevelsY = -LockedHeight / 2 + LockedLevelsFoot + CommonKeysEventItemView::Side / 2;
/// The levels to come read through a light veil, as the open ones above them do not.
constexpr float LockedLevelsOpacity = 0.8f;
constexpr float LockSize = 130;
constexpr float ChestButtonY = 120;
constexpr float ChestY = -120;

Tween Swing(Handle<Node> node, Vector2 from, Vector2 via, Vector2 to, float duration) {
    return Tweens::Value(node, 0.f, 1.f, duration,
                         [=](float t) { node->SetAnchoredPosition(Bezier::QuadraticLerp(from, via, to, t)); });
}

}  // namespace

void KeyLockView::BuildLock(const Sprite& prize, float prizeSize, float opacity, float height) {
    Kit::Place(this).Size(Theme::ContentWidth, height);
    _plate = Kit::Gradient(this, Theme::Dusk, Theme::CardRadius);
    _plate->Color.A = opacity;
    _plate->RaycastTarget = true;
    // The cover of the levels to come, with its lock, its gift and its way to open them, reads as one card: the medal
    // plates keep off all of it, its top edge as well.
    const auto face = Kit::Group(this, "Face").Fill();
    Kit::MarkLandmark(*face.Root);
    face.Root->Get<Landmark>()->SeenWhole = true;

    const auto gift = Kit::BareButton(this, "Gift").Size(prizeSize).At(0, 15);
    GiftRect = gift;
    _rays = Kit::Rays(gift, prizeSize * 1.7f, Theme::Gold.WithAlpha(0.6f), -12);
    _prize = Kit::Icon(gift, prize, prizeSize);
    gift->OnClick.Connect(this, OnGiftClick);

    LockRect = Kit::Icon(this, "emoji/locked", LockSize).At(LockDefaultPos.x, LockDefaultPos.y);
    _button = Kit::TextButton(this, "Unlock").Size(600, 160).Bottom(36).Pivot(0.5f, 0.5f);
    _button->OnClick.Connect(this, OnClick);
    ButtonRect = _button->Self();
    GiftInfo = Kit::View<CalendarGiftInfoView>(this, true).At(0, prizeSize / 2);
}

void KeyLockView::Setup(const EventTheme& theme, int keysToOpen, int collectedKeys) {
    const bool isAffordable = collectedKeys >= keysToOpen;
    _plate->Gradient = CornerColors::Vertical(theme.TopGradient, theme.BottomGradient);
    _rays->SetActive(isAffordable);
    // Short of keys, the button is greyed as any button out of reach is, lip and all: its grey-blue stands apart from
    // the event's warm colours by its hue. A tap on it still tells what is missing.
    _button->SetTone(isAffordable ? Theme::Green : Theme::Muted);
    _keysToOpen = keysToOpen;
    WriteButton();
}

void KeyLockView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &KeyLockView::WriteButton);
}

void KeyLockView::WriteButton() {
    if (!_button || _keysToOpen < 0) return;
    _button->Caption->SetText(Format("{0} {1}", Localization::Translate("keys_event.unlock"),
                                     TextSpriteIds::Amount(TextSpriteID::Key, _keysToOpen)));
}

REGISTER_TEMPLATE(CommonKeyLockedView);

void CommonKeyLockedView::Build() {
    BuildLock({}, 220, 0.88f, LockedHeight);
    // The cover is the stage's ground: the lock hangs on its chain at the top, the way on stands right under it with
    // the gift it opens beside it, where the list's first screen reaches both on a short window too, and the stage's
    // first two levels show below, a little veiled, as what the keys open.
    // Each stands in its column of the list, where it goes on as the stage opens.
    Levels = {Kit::View<CommonKeysEventItemView>(this).At(-CommonKeysEventItemView::ColumnX, LockedLevelsY),
              Kit::View<CommonKeysEventItemView>(this).At(CommonKeysEventItemView::ColumnX, LockedLevelsY)};
    for (const auto& level : Levels) {
        level->Self().SetSiblingIndex(_plate->Self().SiblingIndex() + 1);
        const Handle<CanvasGroup> veil = Kit::Box(level->Self()).With<CanvasGroup>();
        veil->Alpha = LockedLevelsOpacity;
        // Held back, they answer no tap: it falls on the cover.
        veil->BlocksRaycasts = false;
    }
    ButtonRect->SetAnchor({0.5f, 0.5f}).SetAnchoredPosition({LockButtonX, LockButtonY});
    ButtonRect->SetSizeDelta({LockButtonWidth, ButtonRect->SizeDelta().y});
    GiftRect->SetAnchoredPosition({LockGiftX, LockGiftY});
    GiftInfo->Self().SetAnchoredPosition({LockGiftX, LockGiftY + 110});

    const auto line = [this] {
        return Kit::Solid(this, Theme::White.WithAlpha(0.7f))
            .Size(Theme::ContentWidth / 2, 14)
            .AtY(LockDefaultPos.y - 25);
    };
    _lines = {line().Left(), line().Right()};
    for (const Handle<Node>& half : _lines) half->SetSiblingIndex(LockRect->SiblingIndex());
}

void CommonKeyLockedView::SetGift(const Sprite& icon) {
    _prize->Sprite = icon;
}

Tween CommonKeyLockedView::Hide() {
    const Tween opening =
        Tweens::Sequence(this)
            .Append(Swing(LockRect, LockDefaultPos, LockLeftPos, LockTopPos, 0.3f).SetEase(Ease::OutSine))
            .Append(Swing(LockRect, LockTopPos, LockRightPos, LockBottomPos, 0.5f).SetEase(Ease::InSine))
            .Insert(0, Tweens::Fade(LockRect->Get<Image>(), 0, 0.5f))
            .Insert(0, Tweens::Fade(_plate, 0, 0.5f));
    for (const Handle<Node>& half : _lines) opening.Insert(0, Tweens::Resize(half, {0, half->Height()}, 1));
    // The two cards rise to where the list is about to put them.
    const float rowY = (LockedHeight - CommonKeysEventItemView::Side) / 2;
    for (const auto& level : Levels) {
        opening.Insert(0, Tweens::AnchorMoveY(level->Self(), rowY, 1.5f));
        opening.Insert(0, Tweens::Fade(*level->Self().Get<CanvasGroup>(), 1, 1.5f));
    }
    return opening;
}

REGISTER_TEMPLATE(CommonKeyChestView);

void CommonKeyChestView::Build() {
    BuildLock(Sprite("emoji/treasure-chest"), 280, 1, Height);
    Kit::Text(this, "keys_event.grand_prize", Theme::Heading.In(Theme::White)).Top(44);
    // As on a lock, the way on comes first, under the title, and the chest it opens below.
    ButtonRect->SetAnchor({0.5f, 0.5f}).SetAnchoredPosition({0, ChestButtonY});
    GiftRect->SetAnchoredPosition({0, ChestY});
    GiftInfo->Self().SetAnchoredPosition({0, ChestY + 140});
    LockRect->SetAnchoredPosition({130, ChestY - 75}).SetLocalScale(0.85f);
}

Sprite CommonKeyChestView::ChestSprite() const {
    return _prize->Sprite;
}

}  // namespace Code
