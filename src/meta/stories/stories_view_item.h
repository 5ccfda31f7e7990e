#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "ui/kit/theme.h"
#include "ui/view.h"

namespace Code {

class AdButton;
struct Story;

/// A story's card: its background with the three pictures layered over it, and one button that tells its state.
class StoriesViewItem : public Behaviour {
public:
    static constexpr float Width = 508;
    static constexpr float Height = 760;

    /// The term of a story's name.
    static std::string TitleTerm(const Code::Story& story);

    Event<Handle<StoriesViewItem>> OnClick;
    /// The card belongs to its owner's current fill; a late load checks it.
    bool IsViewActive = false;
    bool IsVisible = false;
    Ref<Code::Story> Story;
    int LoadCount = 0;

    void Build();

    Node& Transform() const { return Self(); }
    Handle<Code::AdButton> AdButton() const { return _button; }
    Sprite Level1Icon() const;
    Sprite Level2Icon() const;
    Sprite Level3Icon() const;
    bool IsPurchased() const { return _isPurchased; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsPurchasable() const { return _isPurchasable; }

    void Setup(const Ref<Code::Story>& story, bool isPurchased, bool isCompleted, bool isPurchasable, bool hasProgress,
               bool storiesUnlocked);
    void SetLoad(bool isLoad);
    void SetLevelSprite(int index, const Sprite& sprite);
    void SetPrice(std::string_view amountText);
    /// A price beyond the player's means greys the button; a tap on it still opens the bank.
    void SetAffordable(bool isAffordable);
    void SetAdGet(int watched, int goal, bool hasTickets);
    void SetAdIcon(bool hasTickets);
    void SetConditionLockText(int amount);
    /// The ad price's button: usable while an ad or a ticket is at hand.
    void SetAdReady(bool ready);
    /// A locked card whose condition tells no amount shows no stale label.
    void ClearLabel();
    void SetPurchased();
    /// Bought just now: the card bounces as it takes its colours, and rays burst from behind its button, as a
    /// collection's do.
    void PlayPunchScale();

private:
    void Paint(const Theme::Tone& tone);
    void Awake() override;
    void LateUpdate() override;
    void SetInteractable(bool interactable);
    void WriteConditionLock();

    Handle<Code::AdButton> _button;
    Handle<Kit::PushButton> _bgButton;
    /// The card as drawn on a phone, scaled as a whole to the cell that the grid gives it.
    Handle<Node> _card;
    Handle<Image> _back;
    std::array<Handle<Image>, 3> _levelIcons;
    Handle<Label> _buttonText;
    /// The story's name, under its scene.
    Handle<Label> _title;
    Handle<Node> _buttonTextGo;
    Handle<Node> _buttonCheckGo;
    Handle<Node> _lockIconGo;
    Handle<Node> _loadGo;

    std::string _playTerm = "stories.play";
    std::string _continueTerm = "stories.continue";
    std::string _conditionTerm = "stories.locked";
    float _defaultFontSize = 50;
    float _conditionFontSize = 38;
    bool _isPurchased = false;
    bool _isCompleted = false;
    bool _isPurchasable = false;
    bool _storiesUnlocked = false;
    int _watched = 0;
    int _goal = 1;
    /// While the button tells how many stories are left to finish, that number, written again in another language.
    std::optional<int> _lockedAmount;
    Tween _tween;
    Tween _burst;
};

namespace StoryLayers {
/// By a story's `LevelsOrder`: which level's picture sits in each slot, from the bottom up.
std::array<int, 3> Order(const Code::Story& story);
}  // namespace StoryLayers

}  // namespace Code
