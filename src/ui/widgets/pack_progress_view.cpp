/*
 * Shows a pack's title, count and bar, then brings the row in, moves its progress on and swaps the
 * count for a checkmark. `Init` undoes that swap, so a row can be used again for another pack.
 * Every duration is divided by the speed multiplier, which therefore has to be above zero: at 2
 * the animations take half the time.
 */
#include "ui/widgets/pack_progress_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float StartY = -60;
constexpr float EndY = 0;

// A target below 1 counts as 1, which avoids a division by zero. 3 of 12 gives 0.25; a count above
// its target gives more than 1.
float Share(int current, int target) {
    return static_cast<float>(current) / std::max(target, 1);
}

}  // namespace

REGISTER_TEMPLATE(PackProgressView);

void PackProgressView::Build() {
    _canvasGroup = Kit::Place(this).Size(900, 190).With<CanvasGroup>();
    const auto card = Kit::Card(this).Size(900, 190).At(0, EndY);
    _root = card;
    _title = Kit::Text(card).Left(44).Top(26).MaxWidth(580);
    _amount = Kit::Text(card, {}, Theme::Body).Right(44).Top(26);
    _fill = Kit::Bar(card).FillWidth(44).Bottom(44)->Fill;
    // The pivot in the middle lets the checkmark grow from its centre.
    const auto checkmark = Kit::Circle(card, 68, Theme::Green).Right(44).Top(22).Pivot(0.5f, 0.5f);
    Kit::Icon(checkmark, "glyph/check-bold", 44);
    _checkmark = checkmark.With<CanvasGroup>();
}

void PackProgressView::Init(std::string_view titleTerm, int current, int target) {
    _amount->SetActive(true);
    _checkmark->Alpha = 0;
    _title->SetTerm(titleTerm);
    ShowAmount(current, target);
    _fill->FillAmount = Share(current, target);
}

void PackProgressView::ShowAmount(int current, int target) {
    _amount->SetText(Format("{0} / {1}", current, target));
}

void PackProgressView::SetCanvasGroup(float alpha) {
    _canvasGroup->Alpha = alpha;
}

Promise<> PackProgressView::AnimateShow(float speedMultiplier) {
    const float duration = 0.5f / speedMultiplier;
    _root->SetAnchoredY(StartY);
    SetCanvasGroup(0);
    // Runs beside the move and for the same time, so waiting for the move covers both.
    Tweens::Fade(_canvasGroup, 1, duration);
    return Tweens::AnchorMoveY(_root, EndY, duration);
}

// The label counts from `oldCurrent` against the new target from the start, while the bar goes on
// from whatever fill it has.
Promise<> PackProgressView::Animate(int oldCurrent, int newCurrent, int newTarget, float speedMultiplier) {
    const float duration = 0.6f / speedMultiplier;
    Tweens::Count(this, oldCurrent, newCurrent, duration, [this, newTarget](int now) { ShowAmount(now, newTarget); });
    return Tweens::Fill(_fill, Share(newCurrent, newTarget), duration);
}

Promise<> PackProgressView::AnimateCheckmark(float speedMultiplier) {
    _checkmark->Alpha = 1;
    // Opaque but without size, so it stays unseen until the count has faded.
    _checkmark->Self().SetLocalScale(0);
    co_await Tweens::Fade(_amount, 0, 0.2f / speedMultiplier);
    _amount->SetActive(false);
    // Restored only once the label is hidden, or the count would flash up again. `Init` then has
    // only to switch it on.
    _amount->Color.A = 1;
    co_await Tweens::Scale(_checkmark->Self(), 1, 0.4f / speedMultiplier);
}

}  // namespace Code
