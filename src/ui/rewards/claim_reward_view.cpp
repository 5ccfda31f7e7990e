#include "ui/rewards/claim_reward_view.h"

#include "engine/world/particle_system.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/tween_extensions.h"
#include "ui/kit/kit.h"
#include "ui/rewards/claim_reward_pre_view.h"
#include "ui/rewards/claim_reward_view_item.h"

namespace Code {
namespace {

using TweenExtensions::ToggleCanvas;

constexpr const char* TitleTerm = "claim.title";
constexpr const char* DescriptionTerm = "claim.description";
constexpr float BgAlpha = 0.93f;
/// A gift out of a bar of the level leaves the board in sight and stands smaller: a moment's prize amid play, not a
/// screen of its own.
constexpr float OverBoardBgAlpha = 0.72f;
constexpr float OverBoardScale = 0.8f;
constexpr float GiftFadeDuration = 0.2f;
/// How much larger than it stood the gift grows as it bursts open.
constexpr float GiftBurst = 1.35f;
/// The squash before the burst, short enough that the tap and the opening read as one.
constexpr float GiftGatherDuration = 0.09f;
constexpr float FlashDuration = 0.4f;

/// How so many rewards stand: in centred rows.
struct ItemsPreset {
    int Columns;
    float Scale;
};
const List<ItemsPreset> ItemsPresets{{1, 1.8f}, {2, 1.35f}, {3, 1.05f}, {2, 1.15f}, {3, 1.05f}, {3, 1.05f}};
constexpr Vector2 ItemPitch{330, 360};

/// By `GiftSize`, and by `CustomGiftSize`.
const List<float> GiftSides{460, 520, 600, 640};
const List<float> ChestSides{580, 620};

}  // namespace

void ClaimRewardView::Awake() {
    _claimButton->OnClick.Connect(this, OnClaim);
    _giftButton->OnClick.Connect(this, OnGift);
    _tapToOpenPosition = _tapToContinueText->Self().AnchoredPosition();
    Disable();
    ParticlesGo->SetActive(false);
    CongratParticleGo->SetActive(false);
}

void ClaimRewardView::Reset() {
    for (const auto item : RewardViewItems) {
        item->Self().SetParent(RewardParentRect);
        item->Self().SetAnchor({0.5f, 0.5f});
    }
    _scaleRect->SetLocalScale(0);
    _altTitleTerm.clear();
    _titleAltText->SetTerm(TitleTerm);

    _origin->SetActive(false);
    _overPlay = false;
    SetOverBoard(false);
    _giftButton->SetActive(false);
    _giftOpened = false;
    StopOpening();
    _claimButton->Interactable = false;
    _giftCanvas->Alpha = 0;
    _tapToContinueText->Color.A = 0;
    ToggleCanvas(_fadeCanvas, false);
    ToggleCanvas(_eventFadeCanvas, false);
}

void ClaimRewardView::Setup(const Sprite& giftSprite, int amount, GiftSize giftSize, bool isAltState,
                            bool isCongratPanel, const std::string& altDescriptionTerm,
                            const std::optional<ClaimRewardCustomData>& customData, const std::string& altTitleTerm) {
    Reset();
    _altTitleTerm = altTitleTerm;
    _titleAltText->SetTerm(GetAltTitleTerm());
    _giftImage->Sprite = giftSprite;
    ArrangeItems(amount);
    DressGift(giftSize, customData);
    CongratParticleGo->SetActive(false);
    ShowHeadings(isAltState, isCongratPanel, altDescriptionTerm.empty() ? DescriptionTerm : altDescriptionTerm);
}

void ClaimRewardView::SetupPreview(bool showCongratBanner) {
    Reset();
    ShowHeadings(showCongratBanner, true, DescriptionTerm);
    ShowBanner(showCongratBanner);
}

// The panel speaks for itself, so the banner goes alone; the gift's own headings wait in their panel for the gift.
void ClaimRewardView::ShowBanner(bool showCongratBanner, std::string_view term) {
    SetCongratBannerActive(showCongratBanner);
    if (!term.empty()) _titleAltText->SetTerm(term);
    _titleCongratText->SetActive(false);
    SetCongratDescriptionActive(false);
    ToggleCanvas(_eventFadeCanvas, true, ShowDuration).SetUnscaled();
}

void ClaimRewardView::HideBanner() {
    ToggleCanvas(_eventFadeCanvas, false, HideDuration).SetUnscaled();
}

void ClaimRewardView::ArrangeItems(int amount) {
    const ItemsPreset preset = ItemsPresets.GetOr(amount - 1, ItemsPresets.Last());
    const int shown = std::min(amount, RewardViewItems.Count());
    const int rows = (shown + preset.Columns - 1) / preset.Columns;
    for (int i = 0; i < RewardViewItems.Count(); ++i) {
        const int row = i / preset.Columns;
        const int inRow = std::min(preset.Columns, shown - row * preset.Columns);
        const Vector2 cell{i % preset.Columns - (inRow - 1) / 2.0f, (rows - 1) / 2.0f - row};
        Node& item = RewardViewItems[i]->Self();
        item.SetActive(i < shown).SetLocalScale(preset.Scale).SetAnchoredPosition(cell * ItemPitch * preset.Scale);
    }
    _raysTransform->SetActive(amount == 1);
}

void ClaimRewardView::DressGift(GiftSize giftSize, const std::optional<ClaimRewardCustomData>& customData) {
    const float side = customData ? ChestSides[customData->Size] : GiftSides[giftSize];
    _giftImage->Self().SetSize({side, side});

    const bool isKeysChest = customData && customData->Size == CustomGiftSize::KeysChest;
    _additionalImage->SetActive(isKeysChest);
    if (!isKeysChest) return;
    _additionalImage->Sprite = customData->AdditionalSprite;
    _additionalImage->Color = customData->Color;
}

void ClaimRewardView::ShowHeadings(bool isAltState, bool isCongratPanel, std::string_view descriptionTerm) {
    _titleText->SetActive(!isCongratPanel);
    _descriptionText->SetActive(!isCongratPanel);
    _descriptionText->SetTerm(descriptionTerm);

    SetCongratBannerActive(isAltState);
    _titleCongratText->SetActive(!isAltState);
    SetCongratDescriptionActive(true);
    _descriptionCongratText->SetTerm(descriptionTerm);
    if (isCongratPanel) ToggleCanvas(_eventFadeCanvas, true, ShowDuration).SetUnscaled();
}

void ClaimRewardView::SetCongratDescriptionActive(bool isActive) {
    _descriptionCongratText->SetActive(isActive);
}

std::string ClaimRewardView::GetAltTitleTerm() const {
    return _altTitleTerm.empty() ? TitleTerm : _altTitleTerm;
}

Handle<ClaimRewardPreView> ClaimRewardView::SpawnPreview(const Template<ClaimRewardPreView>& original) const {
    return ObjectPool::CreatePoolAndSpawn(original, _safeAreaRect);
}

void ClaimRewardView::SetPreShow(Vector2 startPosition) {
    _giftRect->SetPosition(startPosition).SetLocalScale(0);
    _giftCanvas->Alpha = 1;
}

void ClaimRewardView::ShowOrigin(const ClaimRewardOrigin& origin) {
    const Vector2 perPixel = Vector2(1) / _origin->Parent()->WorldScale();
    const auto place = [&](Node& node, const Rect& screen) {
        node.SetAnchor({0.5f, 0.5f}).SetSize(screen.Size * perPixel).SetPosition(screen.Center());
    };
    _origin->SetActive(true);
    SetOverBoard(true);
    place(*_origin, origin.Panel);
    place(_originText->Self(), origin.Label);
    place(_originDivider->Self(), origin.Divider);
    place(*_originBar, origin.Bar);
    _originText->SetTerm(origin.Term);
    _originText->FontSize = origin.FontSize * perPixel.y;
    _originText->Color = origin.TextColor;
    _originDivider->Color = origin.DividerColor;
    _originFill->Color = origin.FillColor;
}

void ClaimRewardView::SetOverBoard(bool overBoard) {
    _overBoard = overBoard;
    const float scale = overBoard ? OverBoardScale : 1;
    _giftBody->SetLocalScale(scale);
    _fadeCanvas->Self().SetLocalScale(scale);
    _tapToContinueText->Self().SetAnchoredPosition(_tapToOpenPosition * scale);
}

void ClaimRewardView::ShowBg() {
    Tweens::Kill(_bg);
    _bg->RaycastTarget = true;
    _bg->Color.A = 0;
    Tweens::Fade(_bg, _overBoard ? OverBoardBgAlpha : BgAlpha, ShowDuration).SetUnscaled();
}

// The words that ask for the tap show when a tap opens the gift: at once in the menu, where the gift takes one as it
// comes in, and over play only once it has settled.
Promise<> ClaimRewardView::ShowGift(bool touchesThrough) {
    _overPlay = touchesThrough;
    _bg->RaycastTarget = !_overPlay;
    if (!_overPlay) {
        _giftButton->SetActive(true);
        Tweens::Fade(_tapToContinueText, 1, ShowDuration);
    }
    Tweens::Scale(_giftRect, 1, 1);
    return Tweens::AnchorMove(_giftRect, {0, 0}, 0.7f);
}

void ClaimRewardView::ShakeGift() {
    if (_giftOpened) return;
    _bg->RaycastTarget = true;
    _giftButton->SetActive(true);
    if (_overPlay) {
        Kit::HoldPresses(_giftButton->Self(), Kit::SettlingTime);
        Tweens::Fade(_tapToContinueText, 1, ShowDuration).SetDelay(Kit::SettlingTime);
    }
    // The picture shakes, since the gift around it is still growing.
    Tweens::PunchScale(_giftImage->Self(), 0.1f, 1, 1, 1).SetLoops(Tween::Endless);
}

// The gift swells as it gives way while the rewards spring out of its place, and the claim button comes below the
// words that asked for the tap, as they go. The gift goes in real time, as the window's own tweens do, so that it has
// gone from behind the rewards even while the game's clock stands still.
void ClaimRewardView::ShowReward(bool showParticles) {
    _giftOpened = true;
    Tweens::Kill(_giftRect);
    Tweens::Kill(_giftImage->Self());
    _giftImage->Self().SetLocalScale(1);
    _giftButton->SetActive(false);
    _bg->RaycastTarget = true;
    _claimButton->Interactable = true;
    if (_overPlay) Kit::HoldPresses(_claimButton->Self(), Kit::SettlingTime);
    // A gift in sight is opened: it begins to fade at the tap, gathering itself as it does, then bursts in a flash and
    // a spray of sparks, and the goods come out of the light.
    StopOpening();
    const bool opens = _giftCanvas->Alpha > 0;
    if (opens) {
        const Vector2 scale = _giftRect->LocalScale();
        _giftOpening =
            Tweens::Sequence(CurrentUse())
                .Append(Tweens::Scale(_giftRect, scale * Vector2(1.12f, 0.86f), GiftGatherDuration).SetUnscaled())
                .Append(
                    Tweens::Scale(_giftRect, scale * GiftBurst, GiftFadeDuration - GiftGatherDuration).SetUnscaled())
                .Insert(0, Tweens::Fade(_giftCanvas, 0, GiftFadeDuration).SetUnscaled())
                .SetUnscaled();
        _opening->SetPosition(_giftRect->Position());
        Node& flash = _openFlash->Self();
        _flashOpening = Tweens::Sequence(CurrentUse())
                            .AppendInterval(GiftGatherDuration)
                            .Append(Tweens::Scale(flash, 1.6f, FlashDuration).SetUnscaled())
                            .Join(Tweens::Fade(_openFlash, 1, FlashDuration * 0.3f).SetUnscaled())
                            .Insert(GiftGatherDuration + FlashDuration * 0.3f,
                                    Tweens::Fade(_openFlash, 0, FlashDuration * 0.7f).SetUnscaled())
                            .InsertCallback(GiftGatherDuration, [burst = _openBurst] { burst->Play(); })
                            .SetUnscaled();
    } else {
        Tweens::Fade(_giftCanvas, 0, GiftFadeDuration).SetUnscaled();
    }
    Tweens::Kill(_tapToContinueText);
    Tweens::Fade(_tapToContinueText, 0, GiftFadeDuration).SetUnscaled();

    Tweens::Scale(_scaleRect, 1, ShowDuration).SetEase(Ease::OutBack).SetUnscaled();
    Tweens::Rotate(_raysTransform, -360, 12).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::Endless).SetUnscaled();
    ToggleCanvas(_fadeCanvas, true, ShowDuration).SetUnscaled();
    if (showParticles) _particle->Play();
}

bool ClaimRewardView::TakeBackKey() {
    return Kit::PressForKey(*_claimButton) || Kit::PressForKey(*_giftButton);
}

Promise<> ClaimRewardView::HideView() {
    Tweens::Kill(_bg);
    Tweens::Fade(_bg, 0, HideDuration).SetUnscaled();
    // The board takes the touches again once the prize is claimed, while the goods fly to their counters.
    if (_overBoard) _bg->RaycastTarget = false;
    Tweens::Kill(_raysTransform);
    ToggleCanvas(_fadeCanvas, false, HideDuration).SetUnscaled();
    ToggleCanvas(_eventFadeCanvas, false, HideDuration).SetUnscaled();
    _particle->Stop();
    // A flash still to come, and the sparks in flight, go with the window rather than burst over what lies behind it.
    StopFlash();
    CongratParticleGo->SetActive(false);
    return Tweens::Scale(_scaleRect, 0, HideDuration).SetUnscaled();
}

void ClaimRewardView::StopOpening() {
    _giftOpening.Kill();
    StopFlash();
}

void ClaimRewardView::StopFlash() {
    _flashOpening.Kill();
    _openFlash->Self().SetLocalScale(0.3f);
    _openFlash->Color.A = 0;
    _openBurst->Stop();
    _openBurst->Clear();
}

}  // namespace Code
