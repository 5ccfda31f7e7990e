#include "views/events/digging/digging_event_progress_view.h"

#include "engine/render/material.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/promise_extensions.h"
#include "foundation/utils/roman_numbers_converter.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(DiggingEventChestView);

namespace {

constexpr float FinalPrizeBadgeHeight = 56;
constexpr float FinalPrizeSidePadding = 12;
// The widest the final prize's words may stand, so that the badge around them keeps inside their place.
constexpr float FinalPrizeTextWidth = DiggingEventProgressView::FinalPrizeSlot - 2 * FinalPrizeSidePadding;
constexpr float FinalPrizeRight = 10;
// The chests scroll in a window as wide as the slots on show beside the final prize, so that every step of the scroll
// moves by one whole chest and no chest rests cut at either edge.
constexpr float StripWidth =
    static_cast<float>(DiggingEventProgressView::MaxChestsOnScreen - 1) * DiggingEventProgressView::ChestElementWidth;
constexpr float StripLeft =
    Theme::ContentWidth - FinalPrizeRight - DiggingEventProgressView::FinalPrizeSlot - StripWidth;
static_assert(StripLeft >= 0, "the chests on show fit on the strip's card beside the final prize");

}  // namespace

void DiggingEventChestView::Build() {
    const auto button =
        Kit::BareButton(Kit::Place(this).Size(DiggingEventProgressView::ChestElementWidth, 200), "Chest").Fill();
    _glow = Kit::Glow(button, 250, Theme::Gold.Face).At(0, 16).Named("Glow");
    _glow->Self().SetActive(false);
    _chestImage = Kit::Icon(button, {}, 150).At(0, 10).Pivot(0.5f, 0.5f).Named("Icon");
    _chestImage->PreserveAspect = true;
    const auto number = Kit::Badge(button, {}, Theme::Paper, 56).Bottom(0);
    _number = number;
    _numberText = number->Caption;
    // The pickaxe leans on the chest being dug for, as the player's piece stands at the next step of the other maps.
    _pick = Kit::Icon(button, "emoji/pick", 76).At(60, 50).Named("Pick")->Self();
    _pick->SetLocalScale({-1.f, 1.f}).SetLocalRotation(-20);
    _pick->SetActive(false);
    _opened = Kit::Circle(button, 64, Theme::Green.Face).At(50, -40)->Self();
    Kit::Icon(_opened, "glyph/check-bold", 40);
    // The final prize's name keeps to its own place at the strip's end: a long one takes two lines rather than the
    // room of the chests beside it.
    const auto prize = Kit::Badge(button, {}, Theme::Gold, FinalPrizeBadgeHeight).Bottom(-10).HugHeight();
    prize.AsRow().Padding(FinalPrizeSidePadding, 4);
    prize->Self().Get<ContentSizeFitter>()->MinSize.y = FinalPrizeBadgeHeight;
    Kit::Place(prize->Caption->Self()).MaxWidth(FinalPrizeTextWidth).HugHeight();
    prize->Caption->Wraps = true;
    _finalPrize = prize;
    _finalPrizeText = prize->Caption;
    button->OnClick.Connect(this, [this] { OnClick.Raise(_index); });
}

void DiggingEventChestView::Setup(const Sprite& chestImage, bool isOpened, bool scaleUp) {
    _chestImage->Sprite = chestImage;
    _chestImage->Material = isOpened ? Material::Grey() : Material();
    _opened->SetActive(isOpened);
    _numberText->SetText(RomanNumbersConverter::ToRoman(_index + 1));
    _numberText->Self().Parent()->SetActive(!isOpened);
    _chestScale = scaleUp ? 1.15f : 1;
    _chestImage->Self().SetLocalScale(_chestScale).SetAnchoredPosition(scaleUp ? Vector2(0, 24) : Vector2(0, 10));
}

void DiggingEventChestView::SetCurrent(bool isCurrent) {
    _isCurrent = isCurrent;
    _glow->Self().SetActive(isCurrent);
    _pick->SetActive(isCurrent);
    _glow->Self().SetAnchoredPosition(_chestImage->Self().AnchoredPosition() + Vector2(0, 6));
    _number->SetTone(isCurrent ? Theme::Gold : Theme::Paper);
    _pulse.Kill();
    _chestImage->Self().SetLocalScale(_chestScale);
    if (!isCurrent) return;
    _pulse = Tweens::Scale(_chestImage->Self(), _chestScale * PulseScale, PulseDuration)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo);
}

void DiggingEventChestView::SetFinalPrize(const std::string& finalPrizeTerm, bool isActive) {
    _finalPrizeText->SetTerm(finalPrizeTerm);
    _finalPrize->SetActive(isActive);
    if (isActive) _numberText->Self().Parent()->SetActive(false);
}

void DiggingEventProgressView::Build() {
    const auto place = Kit::Place(this).Size(Theme::ContentWidth, Height);
    Kit::Rounded(place, Theme::White.WithAlpha(0.9f), 48).Fill();
    const auto viewport =
        Kit::Group(place, "Strip").FillWidth(StripLeft, FinalPrizeSlot + FinalPrizeRight).FillHeight(0, 0);
    _scroll = Kit::ScrollArea(viewport, Axis::Horizontal).Fill();
    _scroll->Content->SetHeight(Height);
    _bar = Kit::Bar(_scroll->Content, Theme::Gold.Face, 30).Left(60).AtY(-20);
    _layoutRt = Kit::Row(_scroll->Content, 0).Left(0).AtY(0).HugWidth().Height(Height);
    _finalPrizeRt = Kit::Group(place, "FinalPrize").Size(FinalPrizeSlot, Height).Right(FinalPrizeRight);
    _scroll->OnValueChanged.Connect(this, &DiggingEventProgressView::ClampScroll);
}

Handle<DiggingEventChestView> DiggingEventProgressView::AddChestView(bool isFinalPrize) {
    const Handle<DiggingEventChestView> chest =
        ObjectPool::CreatePoolAndSpawn<DiggingEventChestView>(isFinalPrize ? _finalPrizeRt : _layoutRt);
    _chests.Add(chest);
    if (isFinalPrize) {
        chest->Self().SetAnchor({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
        const float width = static_cast<float>(std::max(0, _maxChests - 1)) * ChestElementWidth;
        // The bar runs on under the final prize; the scroll ends with the last chest before it.
        _bar->Self().SetWidth(width);
        _scroll->Content->SetWidth(width);
        Layout::Refresh(*_scroll->Content);
    }
    return chest;
}

void DiggingEventProgressView::Clear() {
    StopMoving();
    for (const auto& chest : std::exchange(_chests, {})) {
        chest->OnClick.Clear();
        ObjectPool::Recycle(chest->Self());
    }
}

bool DiggingEventProgressView::ShowsWhole(const DiggingEventChestView& chest) const {
    const Rect shown = _scroll->Self().WorldRect(), slot = chest.Self().WorldRect();
    const float slack = 0.5f * chest.Self().WorldScale().x;
    return slot.Min.x >= shown.Min.x - slack && slot.Max().x <= shown.Max().x + slack;
}

void DiggingEventProgressView::SetScrollEnabled(bool isEnabled) {
    _scroll->Horizontal = isEnabled;
}

void DiggingEventProgressView::SetProgressAmount(float amount) {
    _bar->Fill->FillAmount = std::clamp(amount, 0.f, 1.f);
}

void DiggingEventProgressView::ClampScroll() {
    const float position = _scroll->HorizontalNormalizedPosition();
    const float clamped = std::clamp(position, -MoveOffset, 1 + MoveOffset);
    if (clamped != position) _scroll->SetHorizontalNormalizedPosition(clamped);
}

/// A glide cut short, by another move or by the window's going, leaves the strip at rest: chest taps wait only while
/// it really moves.
void DiggingEventProgressView::StopMoving() {
    _tween.Kill();
    ChestIsMoving = false;
    PromiseExtensions::ResolveAndClear(_promise);
}

Promise<> DiggingEventProgressView::MoveToChest(int index, bool openedFirst, bool instant) {
    StopMoving();
    const int range = _maxChests - MaxChestsOnScreen;
    if (range <= 0) return Promise<>::Resolved();
    const float target =
        static_cast<float>(std::clamp(index - (openedFirst ? 1 : 0), 0, range)) / static_cast<float>(range);
    if (instant) {
        _scroll->SetHorizontalNormalizedPosition(target);
        return Promise<>::Resolved();
    }
    ChestIsMoving = true;
    _promise = Promise<>::Pending();
    const float from = _scroll->HorizontalNormalizedPosition();
    _tween = Tweens::Value(CurrentUse(), from, target, std::abs(target - from) / 1.25f,
                           [this](float position) { _scroll->SetHorizontalNormalizedPosition(position); })
                 .SetEase(Ease::InOutQuad)
                 .OnComplete(CurrentUse(), [this] {
                     ChestIsMoving = false;
                     PromiseExtensions::ResolveAndClear(_promise);
                 });
    return _promise;
}

}  // namespace Code
