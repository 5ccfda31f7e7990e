#pragma once

#include "engine/tween/tween.h"
#include "meta/gallery/level_state.h"
#include "ui/view.h"

namespace Code {

struct LevelData;
struct LevelDifficultyData;

/// One level's card in a collection: the teaser until it is won, then the full picture.
class CollectionsGalleryItemView : public Behaviour {
public:
    /// Two across the column, a little taller than wide for the bar under the picture.
    static constexpr float Width = 508;
    static constexpr float Height = 540;

    Event<Handle<CollectionsGalleryItemView>> OnClick;

    /// The won picture flies to it.
    Handle<Node> LevelIconRect;
    /// Reported as visible, for analytics.
    bool Visible = false;
    Ref<Code::LevelData> LevelData;

    void Build();

    Node& Transform() const { return Self(); }
    const std::string& LevelId() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    LevelState State() const { return _state; }

    void ToggleButton(bool isActive);
    void SetFill(float fill);
    void ToggleFill(bool isVisible);
    void SetLevelSprite(const Sprite& sprite);
    void SetLockedSprite(const Sprite& sprite);
    void ToggleLockedIcon(bool active, bool setScale);
    void ToggleLevelIcon(bool active, bool setScale);
    void SetState(LevelState state, bool toggleIcons);
    void ToggleLoading(bool isLoading);
    void SetDifficulty(const LevelDifficultyData* difficulty);
    /// Marks the level that a tap plays next: the first of the collection still to win.
    void ToggleNext(bool isNext);

    void ShowCompletionAnimFirst();
    void ShowCompletionAnimFull();
    /// The last step, once the won picture has landed.
    void ShowCompletionLast();

private:
    void Awake() override;
    void FinishCompletion();

    Handle<Kit::PushButton> _button;
    Handle<Image> _levelIcon;
    Handle<Image> _lockedIcon;
    Handle<Node> _loadingGo;
    Handle<Node> _checkGo;
    Handle<Node> _nextGo;
    Handle<Kit::ProgressBar> _progress;
    Handle<CanvasGroup> _fillCanvasGroup;
    Handle<Kit::Plate> _difficultyPlate;

    std::string _id;
    LevelState _state = LevelState::Closed;
    Tween _animationIcon;
};

}  // namespace Code
