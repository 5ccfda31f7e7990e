#include "views/events/keys/common_keys_event_main_view.h"

#include <algorithm>

#include "engine/input/input.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "views/events/keys/common_keys_event_item_view.h"
#include "views/events/keys/key_lock_views.h"

namespace Code {
namespace {

constexpr float Spacing = CommonKeysEventItemView::Gap;
constexpr float Padding = 20;
constexpr float Side = CommonKeysEventItemView::Side;
/// The line above the list has room for two lines at its full size, where a language's words take two, and no more, so
/// that a first stage's lock stays in sight under the list on a short window.
constexpr Theme::TextStyle HintStyle = Theme::Caption;
constexpr float HintHeight = Label::HeightOfLines(2, HintStyle.Size);

/// From the top of the list to the card's middle.
float DepthOf(Handle<CommonKeysEventItemView> item) {
    return -item->Self().AnchoredPosition().y;
}

}  // namespace

REGISTER_TEMPLATE(CommonKeysEventMainView);

void CommonKeysEventMainView::Build() {
    const Kit::Box sheet = BuildEventWindow(700);
    // The window has no play button of its own: the way on is a tap on a picture, and the line above the list says so.
    // It is the window's one instruction, read as its heading is: what stands over the window keeps off it.
    const auto hint = Kit::Paragraph(Kit::Group(sheet, "Hint").FillWidth(Theme::Margin).Height(HintHeight).Top(0),
                                     "keys_event.hint", HintStyle)
                          .Fill()
                          .TextAligned(TextAlign::Center);
    Kit::MarkLandmark(hint->Self());
    const auto scroll = Kit::ScrollArea(Kit::Group(sheet, "List").Fill().FillHeight(HintHeight, ListFootGap));
    _scroll = scroll;
    // The lock below the cards is taller than the room a first screen leaves it: the list fades out well clear of the
    // menu's bar, so that what it holds further down reads as the list's own, not as lying under the bar.
    Kit::EdgeFades(scroll, _sheet, ListFade, ListFootFade);
    const auto keys = Kit::BareButton(_header, "Keys").Size(270, 120).Right(Theme::Margin).Bottom(30);
    _keysButton = keys;
    _keysButton->OnClick.Connect(this, &CommonKeysEventMainView::ScrollToEnd);
    _keysPanel = Kit::Pill(keys, "emoji/key").Width(270);
}

void CommonKeysEventMainView::SetKeys(int current, int max) {
    // The keys the player holds over the cost of the way on: more than it asks reads as more, and those beyond it are
    // still held once the lock has taken its share.
    _keysPanel->Caption->SetText(Format("{0}/{1}", current, max));
    _keysPanel->SetTone(current < max ? Theme::Paper : Theme::Green);
}

void CommonKeysEventMainView::ToggleKeysPanel(bool isVisible) {
    _keysButton->SetActive(isVisible);
}

void CommonKeysEventMainView::BounceKeysText() {
    _bounce.Kill();
    Node& text = _keysPanel->Caption->Self().SetLocalScale(1);
    _bounce = Tweens::Sequence(this)
                  .Append(Tweens::Scale(text, 1.2f, 0.15f))
                  .Append(Tweens::Scale(text, 1, 0.15f).SetEase(Ease::InQuad));
}

Vector2 CommonKeysEventMainView::KeysPosition() const {
    return _keysPanel->Icon->Self().Position();
}

Handle<CommonKeysEventItemView> CommonKeysEventMainView::SpawnLevelItem() {
    return _views.Add(ObjectPool::CreatePoolAndSpawn<CommonKeysEventItemView>(_scroll->Content));
}

float CommonKeysEventMainView::CountContentSize() {
    for (int i = 0; i < _views.Count(); ++i) {
        const int row = i / 2;
        const float x = i % 2 == 0 ? -CommonKeysEventItemView::ColumnX : CommonKeysEventItemView::ColumnX;
        _views[i]->Self().SetAnchor({0.5f, 1}).SetAnchoredPosition({x, -(Padding + row * (Side + Spacing) + Side / 2)});
    }
    return (_views.IsEmpty() ? Padding : DepthOf(_views.Last()) + Side / 2) + Spacing;
}

void CommonKeysEventMainView::RebuildScroll() {
    _isLockedScroll = false;
    _scroll->Content->SetHeight(CountContentSize());
}

void CommonKeysEventMainView::Append(KeyLockView& lock) {
    _isLockedScroll = true;
    const float top = _scroll->Content->Height();
    lock.Self().SetParent(_scroll->Content);
    const float height = lock.Self().Height();
    lock.Self().SetAnchor({0.5f, 1}).SetAnchoredPosition({0, -top - height / 2});
    // Scrolled to its end, the list shows the whole lock above its fade.
    _scroll->Content->SetHeight(top + height + ListFootFade);
}

List<Handle<CommonKeysEventItemView>> CommonKeysEventMainView::Clear() {
    _isLockedScroll = false;
    _showSequence.Kill();
    _keysScroll.Kill();
    _scroll->SetEnabled(true);
    return std::exchange(_views, {});
}

void CommonKeysEventMainView::Update() {
    if (Input::TouchCount() > 0) _showSequence.Kill();
    _scroll->Elastic = !_isLockedScroll || ScrollPosition() + 100 < EndPosition();
}

float CommonKeysEventMainView::ScrollPosition() const {
    return _scroll->Content->AnchoredPosition().y;
}

float CommonKeysEventMainView::EndPosition() const {
    return std::max(0.f, _scroll->Content->Height() - _scroll->Self().Height());
}

void CommonKeysEventMainView::SetScrollPosition(float position) {
    _scroll->StopMovement();
    _scroll->Content->SetAnchoredY(std::clamp(position, 0.f, EndPosition()));
}

Tween CommonKeysEventMainView::ScrollTo(float position, float duration) {
    _scroll->StopMovement();
    return Tweens::AnchorMoveY(_scroll->Content, std::clamp(position, 0.f, EndPosition()), duration)
        .SetLink(CurrentUse());
}

void CommonKeysEventMainView::ScrollToEnd() {
    if (_keysScroll) return;
    _scroll->SetEnabled(false);
    _keysScroll = ScrollTo(EndPosition(), 1).OnComplete(this, [this] { _scroll->SetEnabled(true); });
}

Promise<> CommonKeysEventMainView::ScrollToTop(Handle<CommonKeysEventItemView> item) {
    if (!item) return Promise<>::Resolved();
    return ScrollTo(DepthOf(item) - Side / 2 - Spacing, 1);
}

void CommonKeysEventMainView::ShowFirstNoKeysView(bool instant) {
    if (_views.IsEmpty()) return;
    const auto item = *std::ranges::min_element(_views, {}, [](const auto& view) { return view->KeysCollected(); });
    const float target = std::clamp(DepthOf(item) - _scroll->Self().Height() / 2, 0.f, EndPosition());
    if (instant) return SetScrollPosition(target);

    _showSequence.Kill();
    _showSequence = Tweens::Sequence(this)
                        .Append(ScrollTo(target, std::abs(ScrollPosition() - target) / 1500))
                        .AppendCallback([item] { Tweens::PunchScale(item->Self().SetLocalScale(1), 0.1f, 0.5f, 0); });
}

Promise<> CommonKeysEventMainView::HideChestAnim(Handle<Node> chest) {
    constexpr float Duration = 1.5f;
    const Handle<Node> content = _scroll->Content;
    return Tweens::Sequence(CurrentUse())
        .Append(Tweens::Resize(content, {content->SizeDelta().x, CountContentSize()}, Duration))
        .Join(Tweens::AnchorMoveY(chest, -50, Duration).SetRelative());
}

}  // namespace Code
