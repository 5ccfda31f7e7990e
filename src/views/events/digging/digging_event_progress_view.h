#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// One chest of the strip, with its Roman number, or the words for the final prize.
class DiggingEventChestView : public Behaviour {
public:
    Event<int> OnClick;

    void Build();
    void SetIndex(int index) { _index = index; }
    int Index() const { return _index; }
    void Setup(const Sprite& chestImage, bool isOpened, bool scaleUp);
    void SetFinalPrize(const std::string& finalPrizeTerm, bool isActive);
    /// The chest of the field being dug glows, with the pickaxe leaning on it and its number gold, and breathes, as the
    /// next step on the other maps does.
    void SetCurrent(bool isCurrent);
    bool IsCurrent() const { return _isCurrent; }

    static constexpr float PulseScale = 1.08f;
    static constexpr float PulseDuration = 0.7f;

private:
    void OnDisable() override { _pulse.Kill(); }

    Handle<Image> _glow;
    Handle<Node> _pick;
    Handle<Image> _chestImage;
    Handle<Kit::Plate> _number;
    Handle<Label> _numberText;
    Handle<Node> _finalPrize;
    Handle<Node> _opened;
    Handle<Label> _finalPrizeText;
    Tween _pulse;
    float _chestScale = 1;
    bool _isCurrent = false;
    int _index = 0;
};

/// The window's strip of chests, one for each field, on a bar that fills as the fields are done. Four chests show
/// beside the final prize; with more it scrolls, a whole chest at a step.
class DiggingEventProgressView : public Behaviour {
public:
    static constexpr float MoveOffset = 0.15f;
    static constexpr int MaxChestsOnScreen = 5;
    static constexpr float ChestElementWidth = 200;
    static constexpr float Height = 230;
    /// The final prize's place at the strip's right end, which its badge never leaves.
    static constexpr float FinalPrizeSlot = ChestElementWidth + 30;

    bool ChestIsMoving = false;

    void Build();
    Handle<DiggingEventChestView> AddChestView(bool isFinalPrize);
    /// Gives the chests back to their pool.
    void Clear();
    /// Scrolls so that the chest shows.
    Promise<> MoveToChest(int index, bool openedFirst, bool instant);
    void SetScrollEnabled(bool isEnabled);
    /// Whether the chest's whole slot stands inside the strip's window at the scroll's present position.
    bool ShowsWhole(const DiggingEventChestView& chest) const;
    void SetChestsCount(int count) { _maxChests = count; }
    void SetProgressAmount(float amount);
    Handle<Node> FinalPrizeRt() const { return _finalPrizeRt; }

private:
    void OnDestroy() override { _tween.Kill(); }
    void StopMoving();
    void ClampScroll();

    Handle<ScrollRect> _scroll;
    Handle<Node> _layoutRt;
    Handle<Node> _finalPrizeRt;
    Handle<Kit::ProgressBar> _bar;
    List<Handle<DiggingEventChestView>> _chests;
    int _maxChests = 0;
    Tween _tween;
    Promise<> _promise;
};

}  // namespace Code
