#pragma once

#include "ui/view.h"

namespace Code {

/// The stock of hearts, a white pill 100 tall and `Width` wide or as long as its line takes: the heart, the count and,
/// while hearts are missing, the time to the next one and a plus at the end, all on one line where the pill may grow as
/// long as that takes; where it may not, a pill as tall as the bar's buttons with the heart, the count and the plus
/// over the whole time. Its face fills from the left with a pale tint as far as the share of hearts held; on two lines
/// a slim gauge under the count does.
///
/// Which of these it takes depends on its room alone, not on the digits of the moment: it is chosen for the longest
/// count and the longest time it can show, so that it holds as the time counts down and the hearts come back.
class EnergyPanelView : public Behaviour {
public:
    static constexpr float Width = 296;

    Event<> OnClick;

    void Build();

    /// The heart is dimmed unless the stock `isEnough` for a level; a tap opens a way to refill it, and the plus says
    /// so while it is not full.
    void SetProgress(int currentEnergy, int maxEnergy, bool isEnough);
    /// The time to the next heart as the hearts write it, empty while none is awaited; it is always shown as given.
    void SetTimer(std::string_view text);
    /// The wait that the time counts down: `secondsLeft` of at most `period` seconds, negative when there is none. It
    /// sets how long a time the pill is laid out for, from the next `SetTimer` on.
    void SetWait(int secondsLeft, int period);
    /// How long the pill may grow, from its left end; where it is shorter than `Width` the pill keeps within it as far
    /// as its line can be shortened.
    void SetWidest(float width);
    float Widest() const { return _widest; }
    /// The least room it keeps its line whole in, as it is on two lines with the longest count and time.
    float NarrowestWidth() const { return StackedWidth(); }
    /// The heart, where refilled hearts land.
    Handle<Node> Icon() const;
    /// What a full pill says: the count, as every other count of hearts reads, and that it is full, in the quiet ink.
    static std::string FullText(int maxEnergy);

private:
    void Awake() override;
    void Translate();
    /// One line; the heart, the count and the plus over the time.
    enum class Line { Whole, Stacked };

    static float OneLineWidth(float countWidth, float timerWidth);
    Line ChooseLine();
    float StackedWidth() const;
    std::string WidestCount() const;
    /// The widest time the pill may show for the wait it was told of, or for the time it was given.
    float LongestTimer() const;
    void Arrange();
    void FillFace(float width, bool stacked);

    Handle<Button> _button;
    Handle<Image> _energyIcon;
    Handle<Label> _progressText;
    Handle<Label> _timerText;
    Handle<Node> _plus;
    Handle<Node> _track;
    Handle<Node> _fillMaskRect;
    Handle<Node> _stickRect;
    bool _isFull = true;
    float _share = 1;
    float _widest = Width;
    int _maxEnergy = 0;
    std::string _timer;
    int _secondsLeft = -1;
    int _period = 0;
};

}  // namespace Code
