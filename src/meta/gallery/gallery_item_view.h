#pragma once

#include "content/configs/view_kinds.h"
#include "engine/tween/tween.h"
#include "meta/gallery/level_state.h"
#include "ui/view.h"

namespace Code {

class Coins;
class PremiumPricedEventPanelView;
struct LevelData;
struct LevelDifficultyData;

/// One level's card: its picture, covered until the level is won, with its progress, tags and price.
class GalleryItemView : public Behaviour {
public:
    static constexpr float Width = 330;
    static constexpr float Height = 336;
    /// The picture's scale at the end of the completion's first half, from which its second half grows it back.
    static constexpr float ShrunkPictureScale = 0.5f;
    /// How long the second half takes to uncover the picture.
    static constexpr float UncoverSeconds = 0.3f;

    Event<Handle<GalleryItemView>> OnClick;

    bool Completed = false;
    bool HasProgress = false;
    Ref<Code::LevelData> LevelData;
    /// The second at which the list that holds the card goes, as an event's list goes at the event's end; 0 for the
    /// gallery's own, which stays.
    int ListEndTimestamp = 0;
    /// Moves on with every level the card is given, so that a late load can tell that it is stale.
    int Generation = 0;

    Handle<Engine::Button> Button;
    Handle<Node> LevelIconRect;
    Handle<Node> DifficultyPlateRectTransform;

    void Build();

    Handle<Node> Transform() const { return Self(); }
    bool IsPremium() const { return _isPremium; }
    LevelState State() const { return _state; }

    void SetMaterial(GalleryIconsType iconsType);
    void SetMaterialsState(LevelState state);
    /// Turns the shine of a premium cover; a whole turn is 1.
    void SetMaterialAngle(float value);
    /// The golden look of a premium cover shows, and so its shine turns with every frame.
    bool IsShining() const;
    void SetLevelSprite(const Sprite& sprite);
    void UpdateSize(Vector2 size);
    void ToggleLoading(bool isLoading);
    void ToggleButton(bool isActive);
    void SetIsNewState(bool isNew);
    /// Started and left: a tap goes on with it for nothing, where the play button may start another for a heart.
    void SetIsResumable(bool isResumable);
    void SetDifficulty(const LevelDifficultyData& difficulty);
    void SetFill(float fill);
    void ToggleFill(bool isVisible);

    void TogglePremium(bool isActive);
    void SetAdIcon(bool hasTickets, const Sprite& ticketsIcon, bool isEnabled);
    void ToggleAdIcon(bool isActive);

    /// A coin price takes the place of the ad marker.
    bool CanAddPricedPanel() const { return _isPremium && !Completed && !HasProgress; }
    void SetEventPanel(Handle<PremiumPricedEventPanelView> panel, Ref<Coins> price);
    void ClearPricedPanel();
    Handle<PremiumPricedEventPanelView> PricedPanel() const { return _pricedPanel; }
    /// Its tags and its price give way, each whole, while the button floating over the grid covers them.
    void KeepBadgesClearOf(Handle<Node> cover) { _badgesClearOf = cover; }
    /// Its tags give way as well while a won picture that lands on the card covers them.
    void KeepTagsClearOfLanding(Handle<Node> picture) { _landing = picture; }
    Ref<Coins> CoinsPrice() const { return _price; }

    /// The bar fills and the picture shrinks; then it springs back in colour. A win plays the halves apart.
    void ShowCompletionAnim();
    void ShowCompletionAnimFirst();
    Tween ShowCompletionAnimLast();
    /// A picture just won where no copy of it flies in stands won from the start, in colour, and springs once.
    void ShowWonSpring();
    /// The covered picture gives way under a won one that flies onto the card: at 0 it has gone.
    void SetPictureAlpha(float alpha);
    /// The won picture has landed on the card: the card's own stands whole under it, as large, for the second half to
    /// uncover and spring.
    void TakeLandedPicture();
    void StopAllAnimations();

    void InvokeCall() { OnClick.Raise(this); }
    void ClearCallback() { OnClick.Clear(); }

private:
    void Awake() override;
    void LateUpdate() override;
    void BuildTags(Kit::Box card);
    void BuildAdMarker(Kit::Box card);

    void SetCover(float amount);
    void ShowTags();
    void RestartCompletion();
    void AppendShrinking();
    void AppendUncovering();
    void FinishCompletion();

    Handle<Kit::PushButton> _card;
    Handle<Node> _imageRect;
    Handle<Image> _levelIcon;
    Handle<Node> _loadingGo;
    Handle<Node> _premiumFrameGo;
    Handle<Kit::ProgressBar> _progress;
    Handle<CanvasGroup> _fillCanvasGroup;
    Handle<Node> _tags;
    Handle<CanvasGroup> _tagsCanvasGroup;
    Handle<Node> _badgesClearOf;
    Handle<Node> _landing;
    Handle<Kit::Plate> _newBadge;
    Handle<Kit::Plate> _resumeBadge;
    Handle<Node> _checkGo;
    Handle<Kit::Plate> _difficultyPlate;
    Handle<Node> _adGo;
    Handle<Image> _adIcon;
    Handle<Label> _adCaption;

    void NameCard();

    GalleryIconsType _iconsType = GalleryIconsType::Visible;
    LevelState _state = LevelState::Closed;
    bool _isPremium = false;
    bool _isAdGoWasActive = false;
    bool _newWanted = false;
    bool _resumeWanted = false;
    bool _difficultyWanted = false;
    /// The card's width and the words' revision that the tags last chose by: a card that narrows in the grid, or one
    /// whose words another language has changed, chooses again, also one filled before it was first shown.
    float _tagsRoomWidth = 0;
    int _tagsRevision = -1;
    Ref<Coins> _price;
    Handle<PremiumPricedEventPanelView> _pricedPanel;
    Tween _completeTween;
};

}  // namespace Code
