#pragma once

#include "engine/tween/tween.h"
#include "engine/world/video_clip.h"
#include "meta/collections/collections_controller.h"
#include "ui/view.h"

namespace Engine {
class VideoPlayer;
}

namespace Code {

class AdButton;

/// One card of the collections tab: the cover, the title, the level count, and what it takes to open it.
class CollectionsItemView : public Behaviour {
public:
    static constexpr float Width = 1045;
    static constexpr float Height = 420;

    Event<const ActiveCollectionData&> OnItemClick;
    Event<const ActiveCollectionData&> OnBuyClick;

    ActiveCollectionData CurrentCollectionData;
    /// The card belongs to the tab's current fill.
    bool Active = false;
    bool Loaded = false;

    void Build();

    Node& ViewRt() const { return Self(); }
    Handle<AdButton> BuyButton() const { return _buyButton; }
    /// Where the ticket-use text rises, as a share of the screen.
    Vector2 BuyButtonViewport() const;
    CollectionsItemState State() const { return _state; }

    void Setup(const ActiveCollectionData& data);
    void Translate();
    void SetCountSingle(int count);
    void SetCountProgress(int completed, int total);
    void ToggleInformer(bool active);
    void SetLoading(bool isLoading);
    void PlaceState(CollectionsItemState state) { _state = state; }
    void SetState(CollectionsItemState state);
    void SetCountPosition(bool completed);
    void SetAdButtonReady(bool ready);
    void SetPrice(const Ref<ICurrency>& price);
    /// A price beyond the player's means greys the button; a tap on it still opens the bank.
    void SetAffordable(bool isAffordable);
    void SetAdPrice(int current, int amount, bool hasTickets);
    void SetAdIcon(bool hasTickets);
    void SetLockedLevels(int levels);
    /// Levels still to win before a condition-locked collection opens.
    int LockedLevels() const { return _levelsToUnlock; }
    void SetLockedText();
    void PlayPunchScale();
    /// Bought just now: the card bounces as it takes its colours, and rays burst from behind its play button.
    void PlayBought();

    void InitRt();
    void PlayVideo(const VideoClip& clip);
    void ClearVideo();
    void Clear();

private:
    void Awake() override;
    void OnDestroy() override;

    Handle<Kit::PushButton> _bgButton;
    Handle<Image> _bgImage;
    Handle<Node> _bgRectTransform;
    Handle<AdButton> _buyButton;
    Handle<Node> _buttonGo;
    /// An open set not yet finished says that it is there to be played.
    Handle<Kit::PushButton> _playButton;
    Handle<Node> _unlockTextGo;
    Handle<Label> _levelLockedText;
    Handle<Label> _levelCountText;
    Handle<Node> _countRt;
    Handle<Node> _checkMarkGo;
    Handle<Node> _informerGo;
    Handle<Node> _loadingStateGo;
    Handle<Label> _levelTitleText;
    Handle<Label> _levelDescriptionText;
    Handle<Node> _descriptionGo;
    Handle<Node> _videoGo;
    bool _isAffordable = true;
    Handle<VideoPlayer> _player;
    Handle<Image> _playerImage;
    Handle<Image> _titleFrame;

    std::string _levelLockedTerm = "collections.locked";
    std::string _titleTerm;
    std::string _descriptionTerm;
    CollectionsItemState _state{};
    int _levelsToUnlock = 0;
    int _currentAmount = 0;
    int _amountText = 1;
    float _punchMultiplier = 0.15f;
    float _punchDuration = 0.5f;
    Tween _tween;
    Tween _burst;
};

}  // namespace Code
