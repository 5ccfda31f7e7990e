#include "ui/widgets/calendar_rewards_progress_view.h"

#include "engine/ui/ui_tweens.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "ui/widgets/calendar_gift_info_view.h"

namespace Code {
namespace {

float Share(int count, int total) {
    return total > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(total), 0.f, 1.f) : 0;
}

/// How far from a gift's centre the tail of its bubble points: at the edge of the biggest gift.
constexpr float GiftEdge = 70;
/// A waiting gift's claim, under it where its count stood.
constexpr float ClaimWidth = 230;
constexpr float ClaimHeight = 84;
constexpr float ClaimPadding = 24;
constexpr float ClaimTextSize = 42;
constexpr float ClaimY = -90;
/// Between the claims of two gifts that wait side by side.
constexpr float ClaimGap = 12;

}  // namespace

const Node& CalendarRewardsProgressView::Thresholds() const {
    return _gifts.at(0).Threshold->Self();
}

void CalendarRewardsProgressView::Build(float width, bool bubblesBeside) {
    _bubblesBeside = bubblesBeside;
    Kit::Place(this).Size(width, Height);
    _bar = Kit::Bar(this, Theme::Green, 36).FillWidth(10, 80).AtY(BarY);
    // The gifts of the game's ladder, from small to big, until the owner gives those the claim window opens.
    BuildGift(0, "ui/gift_small", 116, bubblesBeside);
    BuildGift(1, "emoji/wrapped-gift", 124, bubblesBeside);
    BuildGift(2, "emoji/treasure-chest", 146, bubblesBeside);
}

void CalendarRewardsProgressView::BuildGift(int index, const char* picture, float size, bool bubbleBeside) {
    Gift& gift = _gifts.at(index);
    const auto holder = Kit::Group(_bar->Self(), "Holder").Size(160);
    gift.Holder = holder;
    holder->SetAnchor({Share(index + 1, GiftCount), 0.5f});
    gift.Rays = Kit::Rays(holder, 240, Theme::Gold.WithAlpha(0.7f));

    const auto button = Kit::BareButton(holder, Format("Gift{0}", index + 1)).Fill();
    button->OnClick.Connect(this, "click", [this, index] { OnGiftClick.Raise(index); });
    gift.Icon = Kit::Icon(button, picture, size);
    Kit::MarkLandmark(gift.Icon->Self());
    gift.Check = Kit::Circle(holder, 88, Theme::Green).Hidden();
    Kit::Icon(gift.Check, "glyph/check-bold", 54);
    gift.Threshold = Kit::Badge(holder, {}, Theme::Blue, 56).AtY(-92);
    // A raised green pill where the count stood, which takes a touch's height however small it looks, as the gift
    // above it takes the same tap.
    const auto claim =
        Kit::BareButton(holder, Format("Claim{0}", index + 1)).Size(ClaimWidth, Theme::TouchSize).AtY(ClaimY).Hidden();
    claim->OnClick.Connect(this, "claim", [this, index] { OnGiftClick.Raise(index); });
    // Its words shrink to the pill, so that the claims of gifts near one another keep apart in every language.
    const auto pill = Kit::Card(claim, Theme::Green, Theme::FullyRound).Size(ClaimWidth, ClaimHeight).At(0, 0);
    pill.AsRow().Padding(ClaimPadding, ClaimPadding, 0, Theme::Lip);
    Kit::Text(pill, "common.claim", Theme::Strong.Sized(ClaimTextSize).In(Theme::Green.Text)).Grow()->Alignment =
        TextAlign::Center;
    gift.Claim = claim->Self();
    gift.Info = bubbleBeside ? Kit::View<CalendarGiftInfoView>(holder, true).At(0, size / 2 + 6)
                             : Kit::View<CalendarGiftInfoView>(holder).At(0, -80);
}

void CalendarRewardsProgressView::SetGiftPicture(int index, const Sprite& picture) {
    if (picture) _gifts.at(index).Icon->Sprite = picture;
}

void CalendarRewardsProgressView::SetCompletionSizes(int small, int medium) {
    _small = small;
    _medium = medium;
    _gifts[0].Threshold->Caption->SetText(std::to_string(small));
    _gifts[1].Threshold->Caption->SetText(std::to_string(medium));
}

void CalendarRewardsProgressView::RewritePositions(int total) {
    _gifts[0].Holder->SetAnchor({Share(_small, total), 0.5f});
    _gifts[1].Holder->SetAnchor({Share(_medium, total), 0.5f});
    SpreadClaims();
}

void CalendarRewardsProgressView::SetFill(int total, int completed, bool wasLevelCompletion) {
    _fillTween.Kill();
    RewritePositions(total);
    _bar->Fill->FillAmount = Share(completed - (wasLevelCompletion ? 1 : 0), total);
}

void CalendarRewardsProgressView::SetGifts(int total, int completed, const List<bool>& claimed,
                                           bool wasLevelCompletion) {
    _gifts[2].Threshold->Caption->SetText(std::to_string(total));
    const std::array thresholds{_small, _medium, total};
    for (int i = 0; i < GiftCount; ++i) {
        _gifts[i].Open = completed - (wasLevelCompletion ? 1 : 0) >= thresholds[i];
        _gifts[i].Claimed = claimed.GetOr(i);
        Redraw(_gifts[i], !wasLevelCompletion);
    }
    SpreadClaims();
}

void CalendarRewardsProgressView::ShowFillCompletion(int total, int completed, const List<bool>& claimed) {
    for (int i = 0; i < GiftCount; ++i) _gifts[i].Claimed = claimed.GetOr(i);
    _fillTween.Kill();
    _fillTween = Tweens::Fill(_bar->Fill, Share(completed, total), 0.5f).OnComplete(this, [this, total, completed] {
        // A gift may have been claimed while the bar was filling.
        SetGifts(total, completed, {IsClaimed(0), IsClaimed(1), IsClaimed(2)}, false);
        for (const Gift& gift : _gifts) {
            if (gift.IsWaiting()) Tweens::Scale(gift.Rays->SetLocalScale(0), 1, 0.5f);
        }
    });
}

void CalendarRewardsProgressView::SetGiftClaimed(int index) {
    if (index < 0 || index >= GiftCount) return;
    Gift& gift = _gifts[index];
    gift.Claimed = true;
    Redraw(gift, false);
    SpreadClaims();
}

// A month's first two gifts lie closer than their claims are wide: claims that show side by side stand apart, each
// still under its gift, rather than run into one another and share their taps.
void CalendarRewardsProgressView::SpreadClaims() {
    const float width = _bar->Self().Width();
    std::array<float, GiftCount> shifts{};
    for (int i = 0; i + 1 < GiftCount; ++i) {
        if (!_gifts[i].Claim->ActiveSelf() || !_gifts[i + 1].Claim->ActiveSelf()) continue;
        const float room = (_gifts[i + 1].Holder->AnchorMin().x - _gifts[i].Holder->AnchorMin().x) * width;
        const float overlap = ClaimWidth + ClaimGap - room;
        if (overlap <= 0) continue;
        shifts[i] -= overlap / 2;
        shifts[i + 1] += overlap / 2;
    }
    for (int i = 0; i < GiftCount; ++i) _gifts[i].Claim->SetAnchoredX(shifts[i]);
}

void CalendarRewardsProgressView::Redraw(Gift& gift, bool withRays) {
    gift.Sequence.Kill();
    Tweens::Kill(gift.Rays);
    const bool isShining = withRays && gift.IsWaiting();
    gift.Rays->SetLocalScale(isShining ? 1 : 0).SetLocalRotation(0);
    gift.Icon->Self().SetLocalScale(gift.Claimed ? 0 : 1);
    gift.Check->SetActive(gift.Claimed);
    gift.Threshold->SetActive(!gift.Claimed && !isShining);
    gift.Claim->SetActive(isShining);
    if (!isShining) return;

    gift.Sequence = Tweens::Sequence(this).Append(Tweens::Rotate(gift.Rays, -180, 15).SetEase(Ease::Linear));
    for (const float at : {4.1f, 4.5f, 8.6f, 9.f, 14.6f, 15.f}) {
        gift.Sequence.Insert(at, Tweens::PunchScale(gift.Icon->Self(), 0.25f, 0.4f, 0));
    }
    gift.Sequence.SetLoops(Tween::Endless);
}

void CalendarRewardsProgressView::ShowGift(int index, const List<Ref<ICurrency>>& rewards,
                                           CurrencyProcessor& currencyProcessor) {
    const Gift& gift = _gifts.at(index);
    // Beside its gift, the bubble keeps over the bar, off what stands beside it, over the gifts' counts and off the
    // other gifts; where the bar is too narrow for that, it stays beside the gift within the card the bar stands in,
    // rather than stand above it over the page's title.
    if (_bubblesBeside) {
        float floor = Self().WorldRect().Min.y;
        List<Rect> others;
        for (const Gift& other : _gifts) {
            floor = std::max(floor, other.Threshold->Self().WorldRect().Max().y);
            if (&other != &gift) others.Add(other.Icon->Self().WorldRect());
        }
        gift.Info->PlaceOverBar(*gift.Holder, Self(), GiftEdge, floor, others, Self().Parent()->WorldRect());
    }
    gift.Info->ShowRewards(rewards, currencyProcessor);
}

void CalendarRewardsProgressView::HideAllViews() {
    _fillTween.Kill();
    for (Gift& gift : _gifts) {
        gift.Sequence.Kill();
        gift.Info->Hide();
    }
}

}  // namespace Code
