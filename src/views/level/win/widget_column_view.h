#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code::Kit {
class Box;
class Plate;
template <class T>
class Item;
}  // namespace Code::Kit

namespace Code::Theme {
struct Tone;
}  // namespace Code::Theme

namespace Code {

/// A column of widgets beside the won picture, which pop in row by row.
class WidgetColumnView : public Behaviour {
public:
    static constexpr float WidgetSize = 170;
    /// How far a widget's badges stand out: a caption below its bottom edge, a badge such as a book's page above its
    /// top. A line of widgets across takes their height with a margin about it; rows one above another keep a wider
    /// margin between them, so that one's caption and the next one's badge read apart.
    static constexpr float CaptionBelow = 26;
    static constexpr float BadgeAbove = 16;
    static constexpr float LineHeight = WidgetSize + CaptionBelow + BadgeAbove + 44;
    static constexpr float RowStep = WidgetSize + CaptionBelow + BadgeAbove + 72;
    /// Across, a countdown under a widget, which is wider, sets the step.
    static constexpr float AcrossStep = 250;
    /// The widest a countdown or a tag under a widget may be. The columns stand inside the content's edges by as much
    /// as that overhangs the widget, so that a word shrinks before its tag runs past them.
    static constexpr float TagWidth = 240;

    /// A tag on a widget's card, no wider than the card.
    static Kit::Item<Kit::Plate> CardBadge(Kit::Box parent, std::string_view term, const Theme::Tone& tone,
                                           float height);

    /// Goes from row `maxCount - 1` down to 0. An empty row takes its turn too, so that two columns keep in step.
    Promise<> AnimateItems(float delayBetween, float duration, int maxCount);
    void SetAnimationSpeed(float speed);
    void SetAnimValuesToComplete();
    /// Cuts a running animation short, and does nothing without one.
    virtual void OnRemoveButton();
    /// Rows follow one another upward, or across, in a line under a picture that leaves no room beside it.
    void SetRowDirection(Vector2 direction);
    /// Puts every widget on its row at once, one still on its way there too.
    void Settle() { PlaceRows(); }

protected:
    /// Puts the widgets in their places, and returns them from row 0 on.
    virtual List<Handle<Node>> Refresh() = 0;
    /// Puts the widgets in their places at once.
    virtual void PlaceRows() = 0;
    Vector2 RowDirection() const { return _rowDirection; }
    float RowPitch() const { return _rowDirection.x == 0 ? RowStep : LineStep(); }
    /// From one widget of a line to the next: a gap apart, for widgets whose tags keep within them.
    virtual float LineStep() const;

private:
    void FinishAnimation();

    Vector2 _rowDirection{0, 1};
    Tween _sequence;
    Promise<> _promise;
    float _currentAnimSpeed = 1;
};

}  // namespace Code
