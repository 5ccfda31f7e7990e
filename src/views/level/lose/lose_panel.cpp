#include "views/level/lose/lose_panel.h"

#include <algorithm>
#include <optional>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

/// A panel that goes has faded by then, while still most of its size, and the words of the next begin to come.
constexpr float WordsHandOver = 0.1f;

}  // namespace

Kit::Box LosePanel::BuildPanel(std::string_view titleTerm) {
    const auto panel = Kit::Place(this).Width(930).HugHeight().AsColumn(36).Padding(44, 44, 72, 48 + Theme::Lip);
    panel.With<Canvas>();
    panel.With<GraphicRaycaster>();
    _card = Kit::Card(panel, Theme::Paper, Theme::PopupRadius).Fill().Named("PanelCard");
    _card->Face->RaycastTarget = true;
    TitleText = Kit::Title(panel, titleTerm);
    return panel;
}

Promise<> LosePanel::PopIn() {
    // One question turns into the next: the one going shrinks and fades while this one grows unseen, and this one's
    // words come only once those have gone, so that the card they change on never shows two sets of words at two
    // sizes at once, and is without words for no more than a glance.
    std::optional<float> wordsGoneAt;
    for (const Handle<LosePanel>& other : Self().Parent()->GetAllInChildren<LosePanel>()) {
        if (other == Handle<LosePanel>(this) || !other->_isLeaving) continue;
        wordsGoneAt = std::max(wordsGoneAt.value_or(0.f), other->_leftAt + WordsHandOver);
    }
    const bool isSwitch = wordsGoneAt.has_value();
    _isLeaving = false;
    Enable();
    Tweens::Kill(Self());
    Self().SetLocalScale(0);
    const Handle<CanvasGroup> group = Kit::Box(Self()).With<CanvasGroup>();
    Tweens::Kill(group);
    group->Alpha = isSwitch ? 0 : 1;
    if (isSwitch) Tweens::Fade(group, 1, HideDuration).SetDelay(std::max(0.f, *wordsGoneAt - Time::Now()));
    // It takes presses once its growth is over, when its state begins to answer them, and not one begun before then:
    // a press taken any sooner would be lost.
    Kit::HoldPresses(Self(), ShowDuration);
    return Tweens::Scale(Self(), 1, ShowDuration).SetEase(Ease::OutCubic);
}

void LosePanel::Dismiss() {
    _isLeaving = true;
    _leftAt = Time::Now();
    Tweens::Kill(Self());
    // It keeps most of its size until the end of its shrink, so that the words on the card are never all small at
    // once while the next grows in, and its words are gone while it is still large.
    const Handle<CanvasGroup> group = Kit::Box(Self()).With<CanvasGroup>();
    Tweens::Kill(group);
    Tweens::Fade(group, 0, WordsHandOver).SetEase(Ease::InCubic);
    Tweens::Scale(Self(), 0, HideDuration).SetEase(Ease::InCubic).OnComplete(this, [this] { Leave(); });
}

void LosePanel::SetCardShown(bool isShown) {
    if (_card) _card->Self().SetActive(isShown);
}

void LosePanel::Leave() {
    _isLeaving = false;
    SetCardShown(true);
    Tweens::Kill(Self());
    const Handle<CanvasGroup> group = Self().Get<CanvasGroup>();
    if (group) {
        Tweens::Kill(group);
        group->Alpha = 1;
    }
    ObjectPool::Recycle(Handle(Self()));
}

}  // namespace Code
