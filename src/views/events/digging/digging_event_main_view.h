#pragma once

#include "ui/kit/tip_room.h"
#include "ui/windows/popup_window.h"
#include "views/events/event_main_view.h"

namespace Code {

class CalendarGiftInfoView;
class DiggingCellShadowView;
class DiggingEventCellView;
class DiggingEventParticleView;
class DiggingEventProgressView;
class DiggingTreasureView;
class FoundTreasureView;

/// Asks whether to leave the event's last showing while pickaxes are left.
class DiggingEventLastExitView : public PopupWindow {
public:
    Handle<Kit::PushButton> StayButton;
    Handle<Kit::PushButton> ExitButton;

    void Build();
    void SetPickaxeText(int count);

private:
    Handle<Label> _pickaxeText;
};

/// The digging window: the pickaxes, the row of treasures to find, the field, and the strip of chests.
class DiggingEventMainView : public EventMainView {
public:
    static constexpr float MinTextWidth = 51;
    /// How far a small field is magnified to fill its area.
    static constexpr float MaxFieldZoom = 1.5f;
    static constexpr float FoundTop = 20;
    static constexpr float FoundHeight = 170;
    static constexpr float FoundGap = 16;
    static constexpr float MessageHeight = 150;
    /// The chests' strip under the field.
    static constexpr float StripBottom = 30;
    /// How long the chests' strip takes to give way to a lesson's note or the last visit's message, and to come back.
    static constexpr float StripFadeTime = 0.2f;
    /// What the timer says once the cove has ended: it is shown after the end only while pickaxes are left to spend,
    /// on its last showing. The gallery's card says the same.
    static constexpr std::string_view TimerFinishedTerm = "digging.last_chance";

    Event<> OnTreasuresClick;
    Event<> OnLastExitClick;
    Event<> OnLastExitCancelClick;

    Handle<Node> FieldAreaRt;
    Handle<Node> FieldRt;
    Handle<Node> FoundTreasuresGroupRt;
    Handle<CalendarGiftInfoView> GiftInfoView;
    Handle<DiggingEventProgressView> DiggingEventProgressView;
    Handle<Node> PickaxeImageRt;
    Handle<DiggingEventLastExitView> LastExitView;

    void Build();
    /// Also hides the last-visit message and the leave panel.
    void Setup(const ThemedEventData& data);
    void SetPickaxesCount(int count);
    void AnimatePickaxesChange(int count);
    /// The "?" beside the row of treasures to find, which lists them.
    Node& TreasuresButton() const;
    Handle<FoundTreasureView> AddFoundTreasureView();
    Handle<DiggingTreasureView> AddTreasureView();
    Handle<DiggingEventCellView> AddDiggingEventCellView();
    Handle<DiggingCellShadowView> AddCellShadowView();
    Handle<DiggingEventParticleView> AddParticleView();
    /// Lays the ground under a field of that many cells of that side, their first one that far inside the field's
    /// corner: a dug pit under every cell, which shows once its cell is broken, and the sand between the cells.
    void LayHoles(Vector2Int cells, float side, float inset);
    /// Leaves a found treasure lying in its pits, bright in its own colours, its centre that far from the field's,
    /// until the holes are laid again.
    void MarkFound(const Sprite& treasure, Vector2 centre, Vector2 size);
    void SetFieldInteractable(bool isInteractable);
    /// Treasures under the cells vanish first and appear last.
    Promise<> FadeField(float target, bool fast);
    void SetFieldScaleForAnimation(float scale);
    Promise<> AnimateFieldBubble(float durationUp, float durationDown, float scale);
    void ShowLastEnterMessage();
    void HideLastEnterMessage();
    void ShowLastExitPanel();
    void HideLastExitPanel();
    /// Where a lesson's note may stand: under the header's pills (the pickaxes, the timer and the info button) and
    /// above the menu's bar, off the field, its frame and the row of treasures to find over it. In fractions of the
    /// screen.
    TipArea TipBand() const;
    /// While a lesson's note shows, the chests' strip fades and the note stands in its place under the field, which
    /// keeps its size: nothing moves when the note goes, and the field has the same room as on any other visit.
    void MakeWayForNote(bool way);
    bool ShowsStrip() const;

private:
    void OnDestroy() override;
    /// Draws the field as large as its area allows: its cells keep their own size, so a small field is magnified.
    void LateUpdate() override;
    /// Sizes the field to its area, and keeps the row of treasures to find on its top.
    void FitField();
    void GiveStripWay(bool instant);

    Handle<Label> _pickaxesText;
    Handle<Node> _pickaxesBgRt;
    Handle<Node> _shadowsRt;
    Handle<Node> _holesRt;
    /// The sand under the cells, over the grid of cells only.
    Handle<Node> _sand;
    List<Handle<Image>> _holes;
    List<Handle<Image>> _prints;
    Handle<Node> _fieldZoom;
    Handle<Node> _found;
    Handle<Node> _fieldTreasuresContainer;
    Handle<CanvasGroup> _fieldCanvasGroup;
    Handle<CanvasGroup> _fieldTreasuresCanvasGroup;
    Handle<CanvasGroup> _foundTreasuresCanvasGroup;
    Handle<Node> _lastEnterMsg;
    Handle<Button> _treasuresButton;
    Handle<Node> _frame;
    Handle<CanvasGroup> _stripFader;
    Tween _stripFade;
    /// The chests' strip gives way while a lesson's note or the last visit's message stands in its place.
    bool _noteWay = false;
    bool _messageWay = false;
    static constexpr float FieldAreaBottom = 300;
    Tween _sequence;
    Tween _bubbleSequence;
    Tween _lastEnterTween;
    Tween _pickaxesSequence;
};

}  // namespace Code
