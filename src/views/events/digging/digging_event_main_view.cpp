/*
 * Builds the digging window and its last-exit popup, and runs their fades, punches and messages.
 * Build makes the node tree, Setup puts back what an earlier showing may have changed, and the Add
 * methods spawn pooled pieces into the containers Build made. LateUpdate refits the field and the
 * treasures' row each frame, so callers may resize the field without further calls. The chests'
 * strip is hidden through two flags that GiveStripWay reads, so a flag has to be set before that
 * call. Running tweens are held in fields, to be killed before a successor starts and on
 * destruction.
 */
#include "views/events/digging/digging_event_main_view.h"

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/digging/digging_event_progress_view.h"
#include "views/events/digging/digging_field_views.h"

namespace Code {
namespace {}  // namespace

REGISTER_TEMPLATE(DiggingEventMainView);

void DiggingEventLastExitView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "digging.last_exit_title");
    Kit::Hero(popup, "emoji/pick", Theme::Gold.Face, 300);
    _pickaxeText = Kit::Text(popup, {}, Theme::Heading);
    Kit::Paragraph(popup, "digging.last_exit_description");
    StayButton = Kit::TextButton(popup, "Stay", "digging.stay");
    ExitButton = Kit::LinkButton(popup, "Leave", "digging.leave");
}

void DiggingEventLastExitView::SetPickaxeText(int count) {
    _pickaxeText->SetText(Format("x{0}", count));
}

void DiggingEventMainView::Build() {
    const Kit::Box sheet = BuildEventWindow();

    const auto pickaxes = Kit::Group(_header, "Pickaxes").Size(240, 100).Right(Theme::Margin).Bottom(16);
    _pickaxesBgRt = pickaxes;
    Kit::Rounded(pickaxes, Theme::White, 50).Fill();
    const auto row = Kit::Row(pickaxes, 10).Fill().Padding(16, 24, 0, 0);
    PickaxeImageRt = Kit::Icon(row, "emoji/pick", 80)->Self();
    _pickaxesText = Kit::Text(row, "0", Theme::Heading).Grow();

    const auto found = Kit::Group(sheet, "Found").FillWidth(20).Top(FoundTop).Height(FoundHeight);
    _found = found;
    // The fader holds only the row of treasures, so FadeField leaves the button beside it showing.
    _foundTreasuresCanvasGroup = Kit::Fader(found, "FoundFader").Fill();
    FoundTreasuresGroupRt = Kit::Group(_foundTreasuresCanvasGroup->Self(), "Row").FillWidth(150, 20).FillHeight(0, 0);
    _treasuresButton = Kit::IconButton(found, "Treasures", "glyph/question-bold", 124).Left(10).AtY(0);
    _treasuresButton->OnClick.Connect(this, OnTreasuresClick);

    // The found treasures' row and the field below it stand together in the middle of this area.
    FieldAreaRt = Kit::Group(sheet, "FieldArea").FillWidth(20).FillHeight(FoundTop, FieldAreaBottom);
    // Moved down by half the row and its gap, (170 + 16) / 2 = 93, which centres the field in the
    // room left under the row. This node carries the fitting scale and FieldRt the animated one,
    // so neither overwrites the other.
    _fieldZoom = Kit::Group(FieldAreaRt, "Zoom").AtY(-(FoundHeight + FoundGap) / 2);
    const auto field = Kit::Group(_fieldZoom, "Field").Size(800, 800);
    FieldRt = field;
    _fieldCanvasGroup = field->Add<CanvasGroup>();
    _frame = Kit::Rounded(field, Color::Hex(0x7A5230), 40).Fill(-14);
    // The rim between the outer tiles and the frame is the brown of the cells' shadows, dug or not: the sand around
    // a pit spreads only between cells, never onto the frame.
    Kit::Rounded(field, CellShadowColor, 32).Fill();
    _sand = Kit::Rounded(field, Color::Hex(0xE9C99A), 24).Fill();
    _holesRt = Kit::Group(field, "Holes").Fill();
    _fieldTreasuresContainer = Kit::Group(field, "Treasures").Fill();
    // The treasures have a group of their own inside the field's, so that FadeField can hide them
    // before the cells over them turn translucent.
    _fieldTreasuresCanvasGroup = _fieldTreasuresContainer->Add<CanvasGroup>();
    _shadowsRt = Kit::Group(field, "Shadows").Fill();
    // A found treasure joins its counter's row while it still shows grown over the field, so the row lies above it.
    found->SetAsLastSibling();

    DiggingEventProgressView = Kit::View<Code::DiggingEventProgressView>(sheet).Bottom(StripBottom);
    _stripFader = DiggingEventProgressView->Self().Add<CanvasGroup>();
    GiftInfoView = Kit::View<CalendarGiftInfoView>(sheet, true).Bottom(250);

    // The last visit's message stands under the field, where the chests' strip gives way to it as it does to a
    // lesson's note: the field keeps the size of any other visit, so nothing moves and no room stays empty once the
    // message goes at the first dig.
    const auto message = Kit::Group(sheet, "LastEnter")
                             .Size(900, MessageHeight)
                             .Bottom(StripBottom + (Code::DiggingEventProgressView::Height - MessageHeight) / 2);
    Kit::Card(message, Theme::Cream).Fill();
    Kit::Paragraph(message, "digging.last_enter").Fill(20);
    _lastEnterMsg = message;
    _lastEnterMsg->SetActive(false);

    LastExitView = Kit::View<DiggingEventLastExitView>(this);
    // A popup as any other: over the menu's bars too, which it dims.
    Kit::Layer(LastExitView->Self(), Layers::Popups);
    LastExitView->ExitButton->OnClick.Connect(this, OnLastExitClick);
    LastExitView->StayButton->OnClick.Connect(this, OnLastExitCancelClick);

    // The field and the row stay unseen until FadeField raises them; Setup does not touch these
    // alphas.
    _fieldCanvasGroup->Alpha = _fieldTreasuresCanvasGroup->Alpha = _foundTreasuresCanvasGroup->Alpha = 0;
}

void DiggingEventMainView::Setup(const ThemedEventData& data) {
    EventMainView::Setup(data);
    PickaxeImageRt->SetLocalScale(1);
    _lastEnterMsg->SetActive(false);
    // Cleared before GiveStripWay reads them, so the strip is back at once, without a fade.
    _noteWay = _messageWay = false;
    GiveStripWay(true);
    HideLastExitPanel();
}

TipArea DiggingEventMainView::TipBand() const {
    TipArea area;
    // The parent of the found row is the sheet, so the floor is the sheet's lower edge.
    area.Floor = TipRoom::OnScreen(*_found->Parent()).Min.y;
    for (const Handle<Node> pill : {_pickaxesBgRt, Handle<Node>(_timer->Self()), Handle<Node>(_infoButton->Self())}) {
        // The lowest pill decides: lower edges at 0.90, 0.88 and 0.87 bring the ceiling to 0.87. A
        // hidden pill takes no room.
        if (pill->ActiveInHierarchy()) area.Ceiling = std::min(area.Ceiling, TipRoom::OnScreen(*pill).Min.y);
    }
    area.Kept = TipRoom::OnScreen(*_frame);
    for (const Handle<Node> kept : {_found, _lastEnterMsg}) {
        if (!kept->ActiveInHierarchy()) continue;
        const Rect rect = TipRoom::OnScreen(*kept);
        // Grows the kept area to enclose both rectangles: a frame from 0.30 to 0.70 high and a row
        // from 0.72 to 0.80 give 0.30 to 0.80.
        area.Kept = Rect::Between(glm::min(area.Kept.Min, rect.Min), glm::max(area.Kept.Max(), rect.Max()));
    }
    return area;
}

void DiggingEventMainView::MakeWayForNote(bool way) {
    _noteWay = way;
    GiveStripWay(false);
}

void DiggingEventMainView::GiveStripWay(bool instant) {
    // Either reason alone keeps the strip hidden, so a note that ends while the message still
    // stands does not bring it back.
    const bool way = _noteWay || _messageWay;
    const float alpha = way ? 0 : 1;
    // Killed for the instant case too, or a fade still running would overwrite the alpha set
    // below.
    _stripFade.Kill();
    // A chest hidden under the note takes no tap.
    _stripFader->Interactable = _stripFader->BlocksRaycasts = !way;
    if (instant) {
        _stripFader->Alpha = alpha;
    } else {
        _stripFade = Tweens::Fade(_stripFader, alpha, StripFadeTime);
    }
}

bool DiggingEventMainView::ShowsStrip() const {
    // Stays true during a fade-out until the alpha reaches 0.
    return _stripFader->Alpha > 0 && DiggingEventProgressView->Self().ActiveInHierarchy();
}

void DiggingEventMainView::LateUpdate() {
    FitField();
}

void DiggingEventMainView::FitField() {
    const Vector2 area = FieldAreaRt->Size(), field = FieldRt->Size();
    // Sizes may still be zero before the layout has run, and the zoom divides by the field's.
    if (field.x <= 0 || field.y <= 0 || area.x <= 0 || area.y <= 0) return;
    // An 800 by 800 field in a 1000 by 1200 area gets min(1.25, 1014 / 800 = 1.27, 1.5) = 1.25. A
    // 400 by 400 field there would get 2.5 and is held to 1.5.
    const float zoom = std::min({area.x / field.x, (area.y - FoundHeight - FoundGap) / field.y, MaxFieldZoom});
    if (std::abs(_fieldZoom->LocalScale().x - zoom) > 0.001f) _fieldZoom->SetLocalScale(zoom);

    // World size of one unit of the sheet's layout: the zoom node's world scale with its own zoom
    // divided out.
    const float unit = _fieldZoom->WorldScale().y / zoom;
    if (unit <= 0) return;
    // Measured with the zoom node's scale and not FieldRt's, so the row stays still while the
    // field bubbles.
    const float fieldTop = _fieldZoom->Position().y + field.y / 2 * _fieldZoom->WorldScale().y;
    const float sheetTop = _found->Parent()->WorldRect().Max().y;
    // Offsets run down from the sheet's top as negative numbers. A field top 500 units down puts
    // the row at -500 + 16 + 170 = -314; one 150 down would give 36 and is held to -20, so the row
    // never leaves the sheet.
    const float top = std::min(-FoundTop, (fieldTop - sheetTop) / unit + FoundGap + FoundHeight);
    if (std::abs(_found->AnchoredPosition().y - top) > 0.5f) _found->SetAnchoredY(top);
}

void DiggingEventMainView::SetPickaxesCount(int count) {
    LastExitView->SetPickaxeText(count);
    _pickaxesText->SetText(std::to_string(count));
    const float width = std::max(MinTextWidth, _pickaxesText->PreferredWidth());
    // The 150 covers the icon's 80, the gap of 10 and the padding of 40, with 20 to spare. A text
    // 60 wide keeps the pill at 240, one 120 wide makes it 270.
    _pickaxesBgRt->SetWidth(std::max(240.f, width + 150));
}

void DiggingEventMainView::AnimatePickaxesChange(int count) {
    _pickaxesSequence.Kill();
    _pickaxesSequence = Tweens::Sequence(CurrentUse())
                            .Append(Tweens::PunchScale(PickaxeImageRt->SetLocalScale(1), 0.3f, 0.3f, 0, 1))
                            .InsertCallback(0.15f, [this, count] { SetPickaxesCount(count); });
}

Node& DiggingEventMainView::TreasuresButton() const {
    return _treasuresButton->Self();
}

Handle<FoundTreasureView> DiggingEventMainView::AddFoundTreasureView() {
    return ObjectPool::CreatePoolAndSpawn<FoundTreasureView>(FoundTreasuresGroupRt);
}

Handle<DiggingTreasureView> DiggingEventMainView::AddTreasureView() {
    // Spawned into the container whose alpha FadeField switches, so new treasures hide and show
    // with the others.
    return ObjectPool::CreatePoolAndSpawn<DiggingTreasureView>(_fieldTreasuresContainer);
}

Handle<DiggingEventCellView> DiggingEventMainView::AddDiggingEventCellView() {
    return ObjectPool::CreatePoolAndSpawn<DiggingEventCellView>(FieldRt);
}

Handle<DiggingCellShadowView> DiggingEventMainView::AddCellShadowView() {
    return ObjectPool::CreatePoolAndSpawn<DiggingCellShadowView>(_shadowsRt);
}

Handle<DiggingEventParticleView> DiggingEventMainView::AddParticleView() {
    return ObjectPool::CreatePoolAndSpawn<DiggingEventParticleView>(FieldRt);
}

void DiggingEventMainView::LayHoles(Vector2Int cells, float side, float inset) {
    // The share of a cell that its tile's picture leaves bare at each side, where the frame's brown shows.
    constexpr float TileMargin = 4.f / 140;
    // `inset` is the total for two opposite sides, so half of it lies at each. With a side of 140
    // and an inset of 20 the sand starts 10 + 4 = 14 in.
    Kit::Place(_sand).Fill(inset / 2 + TileMargin * side);
    const int count = std::max(0, cells.x) * std::max(0, cells.y);
    while (_holes.Count() < count) _holes.Add(Kit::Icon(_holesRt, "digging/hole", side));
    // Pits are kept between fields: a smaller field switches the surplus off. With no cells every
    // pass leaves before the division by cells.x.
    for (int i = 0; i < _holes.Count(); ++i) {
        Node& hole = _holes[i]->Self();
        hole.SetActive(i < count);
        if (i >= count) continue;
        const int column = i % cells.x;
        const int row = i / cells.x;
        const Vector2 cell(static_cast<float>(column), static_cast<float>(row));
        // With three columns, pit 4 is column 1, row 1; at a side of 140 and an inset of 20 it
        // lies at 140 + 80 = 220 both ways.
        hole.SetAnchor({0, 0}).SetSize({side, side}).SetAnchoredPosition(cell * side + Vector2((side + inset) / 2));
    }
    // Switching a print off also makes it a spare for MarkFound.
    for (const Handle<Image>& print : _prints) print->Self().SetActive(false);
}

void DiggingEventMainView::MarkFound(const Sprite& treasure, Vector2 centre, Vector2 size) {
    Handle<Image> print;
    for (const Handle<Image>& spare : _prints)
        if (!spare->Self().ActiveSelf()) print = spare;
    if (!print) print = _prints.Add(Kit::Icon(_holesRt, {}, 100).Named("Print"));
    print->Sprite = treasure;
    print->PreserveAspect = true;
    print->Self().SetActive(true);
    // Prints share their parent with the pits, and LayHoles may add pits after them, so each print
    // is moved to the end to lie over them.
    print->Self().SetAnchor({0.5f, 0.5f}).SetSize(size * 0.8f).SetAnchoredPosition(centre).SetAsLastSibling();
}

void DiggingEventMainView::SetFieldInteractable(bool isInteractable) {
    _fieldCanvasGroup->Interactable = isInteractable;
}

Promise<> DiggingEventMainView::FadeField(float target, bool fast) {
    if (fast) {
        _fieldCanvasGroup->Alpha = _foundTreasuresCanvasGroup->Alpha = _fieldTreasuresCanvasGroup->Alpha = target;
        return Promise<>::Resolved();
    }
    // Hidden at once, as the fading cells would let the treasures show through.
    if (target <= 0) _fieldTreasuresCanvasGroup->Alpha = target;
    _sequence.Kill();
    _sequence = Tweens::Sequence(CurrentUse())
                    .Append(Tweens::Fade(_fieldCanvasGroup, target, 0.25f))
                    .Join(Tweens::Fade(_foundTreasuresCanvasGroup, target, 0.25f))
                    .AppendCallback([this, target] {
                        // Shown only once the cells are opaque again, for the same reason.
                        if (target > 0) _fieldTreasuresCanvasGroup->Alpha = target;
                    });
    return _sequence;
}

void DiggingEventMainView::SetFieldScaleForAnimation(float scale) {
    FieldRt->SetLocalScale(scale);
}

Promise<> DiggingEventMainView::AnimateFieldBubble(float durationUp, float durationDown, float scale) {
    _bubbleSequence.Kill();
    // The way down ends at 1 whatever `scale` was, so a bubble that runs to its end leaves the
    // field at its normal size.
    _bubbleSequence = Tweens::Sequence(CurrentUse())
                          .Append(Tweens::Scale(FieldRt, scale, durationUp).SetEase(Ease::OutQuad))
                          .Append(Tweens::Scale(FieldRt, 1, durationDown).SetEase(Ease::InOutQuad));
    return _bubbleSequence;
}

void DiggingEventMainView::ShowLastEnterMessage() {
    _lastEnterTween.Kill();
    // Scaled to nothing before it is switched on, so it does not flash at full size.
    _lastEnterMsg->SetLocalScale(0).SetActive(true);
    _messageWay = true;
    GiveStripWay(false);
    _lastEnterTween = Tweens::Scale(_lastEnterMsg, 1, 0.3f).SetEase(Ease::OutBack);
}

void DiggingEventMainView::HideLastEnterMessage() {
    // Makes the call harmless when no message shows. The message stays active until it has shrunk
    // away, so a second call in that time restarts the shrinking.
    if (!_lastEnterMsg->ActiveSelf()) return;
    _lastEnterTween.Kill();
    const Handle<Node> message = _lastEnterMsg;
    // The strip comes back as the message shrinks away.
    _messageWay = false;
    GiveStripWay(false);
    _lastEnterTween =
        Tweens::Scale(message, 0, 0.3f).OnComplete(CurrentUse(), [message] { message->SetActive(false); });
}

void DiggingEventMainView::ShowLastExitPanel() {
    LastExitView->Enable();
    LastExitView->Show();
}

void DiggingEventMainView::HideLastExitPanel() {
    if (!LastExitView->Self().ActiveSelf()) return;
    const Handle<DiggingEventLastExitView> panel = LastExitView;
    // Disabled only after the hiding has finished, so that its animation can be seen.
    LastExitView->Hide().Then(panel, [panel] { panel->Disable(); });
}

void DiggingEventMainView::OnDestroy() {
    // Some of these sequences call back into this view, so none may outlive it.
    _sequence.Kill();
    _bubbleSequence.Kill();
    _lastEnterTween.Kill();
    _pickaxesSequence.Kill();
    _stripFade.Kill();
}

}  // namespace Code
