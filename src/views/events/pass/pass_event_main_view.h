#pragma once

#include "engine/tween/tween.h"
#include "views/events/event_main_view.h"

namespace Code {

class CalendarGiftInfoView;
class PassEventItemView;
class ScrollEdgeFade;
class ScrollSnap;
struct PassEventData;

/// The pass event's window: the stage reached with the progress bar of the next, above the track of stages.
class PassEventMainView : public EventMainView {
public:
    /// The hint for a tapped reward of a stage not reached yet.
    std::string ClosedInfoTerm = "pass_event.closed_info";
    /// The points come from levels: this plays the next one.
    Event<> OnPlayClick;

    void Build();

    /// Resolves when the bar has reached its value: at once without a change, else after counting through every
    /// stage passed since `seenStage`.
    Promise<> Setup(const PassEventData& data, int showStage, int stageProgressMax, int stageProgressCurrent,
                    int seenStage, int seenStageProgress);
    Handle<PassEventItemView> SpawnStageView();
    void Rebuild();

    float ContentWidth() const;
    Handle<Engine::ScrollRect> ScrollRect() const { return _scrollRect; }
    /// The scroll that brings a stage's row into view, from the top of the track.
    float GetAnchoredPosition(int stage) const;
    void ScrollTo(int stage);
    /// Fills the track line of the stages from `start` to `end`, one second a line, scrolling along.
    Promise<> AnimateScroll(int start, int end, const List<Handle<PassEventItemView>>& views, bool isStageLast);
    void Dispose();

protected:
    void LateUpdate() override;

private:
    void ShowEarlierGifts();
    /// Glides the track up to the first stage above the view whose gift waits to be claimed.
    void ScrollToEarlierGift();
    /// The first stage above the view whose gift waits to be claimed, and how many such stages are there.
    std::pair<Handle<PassEventItemView>, int> GiftsAbove() const;
    void FitRows();
    void FitTrackEnd();
    void SetStageText(int stage);
    void SetProgress(int current, int max);
    float EndPosition() const;

    Handle<Engine::ScrollRect> _scrollRect;
    Handle<Node> _content;
    Handle<ScrollSnap> _snap;
    Handle<ScrollEdgeFade> _fades;
    float _fittedHeight = 0;
    /// From one stage to the next: as near the rows' own height as lets the track hold whole stages.
    float _rowStep;
    Handle<Node> _stageTextRect;
    Handle<Image> _starImage;
    Handle<Label> _stageText;
    Handle<Kit::ProgressBar> _progressBar;
    Handle<Kit::PushButton> _earlierGifts;
    /// What its words say, so that they are written only when it changes.
    int _earlierGiftCount = 0;
    Tween _scrollSequence;
    Tween _progressSequence;
};

}  // namespace Code
