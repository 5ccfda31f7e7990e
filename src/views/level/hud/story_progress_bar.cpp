#include "views/level/hud/story_progress_bar.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_NESTED_SCENE_VIEW(StoryProgressBar);

namespace {

constexpr int StageCount = 3;
constexpr float StageSpacing = 190;
constexpr float MarkSize = 80;

/// A mark pops in over the one beneath it, which then goes: a bar that fades out shows each mark as itself, not a
/// won step through the lit disc and the empty slot under it; nor is a number that only lies under a mark one that a
/// reader of the screen should find.
Tween PopIn(Handle<Node> mark, Handle<Node> under, Handle<Image> disc = {}) {
    if (!mark) return Tween();
    return Tweens::Scale(mark, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(mark, [under, disc] {
        if (under) under->SetActive(false);
        if (disc) disc->SetEnabled(false);
    });
}

}  // namespace

void StoryProgressBar::Build() {
    Kit::Rounded(this, Theme::Line, Theme::FullyRound).Size(StageSpacing * (StageCount - 1), 16).At(0, 0);
    for (int stage = 0; stage < StageCount; ++stage) {
        const std::string number = ToString(stage + 1);
        const auto slot = Kit::Circle(this, MarkSize, Theme::Line).At(StageSpacing * static_cast<float>(stage - 1), 0);
        _slots.Add(slot);
        _slotNumbers.Add(Kit::Text(slot, number, Theme::Strong.In(Theme::Quiet)).Root);

        const auto reached = Kit::Circle(slot, MarkSize, Theme::Blue);
        Kit::Text(reached, number, Theme::Strong.In(Theme::White));
        _stageMarks.Add(reached);

        const auto won = Kit::Circle(slot, MarkSize, Theme::Green);
        Kit::Icon(won, "glyph/check-bold", 50);
        _checkMarks.Add(won);
    }
    SetIndex(0);
}

void StoryProgressBar::SetIndex(int index) {
    if (!_stageMarks.HasIndex(index)) return;
    for (int stage = 0; stage < StageCount; ++stage) {
        _stageMarks[stage]->SetLocalScale(stage <= index ? 1 : 0);
        _checkMarks[stage]->SetLocalScale(stage < index ? 1 : 0);
        _slots[stage]->SetEnabled(stage > index);
        _slotNumbers[stage]->SetActive(stage > index);
        _stageMarks[stage]->SetActive(stage >= index);
    }
}

Promise<> StoryProgressBar::ShowNext(int index) {
    if (!_checkMarks.HasIndex(index - 1)) return Promise<>::Resolved();
    PopIn(_stageMarks.GetOr(index), _slotNumbers.GetOr(index), _slots.GetOr(index));
    return PopIn(_checkMarks[index - 1], _stageMarks[index - 1]);
}

}  // namespace Code
