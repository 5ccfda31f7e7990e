#pragma once

#include "meta/unlocked_popup_view.h"

namespace Code {

/// One card of the stack: a level's picture, or the collection's cover with its title and level count.
class CollectionsUnlockedCardView : public Behaviour {
public:
    static constexpr float Size = 560;

    void Build();

    float EndPositionY() const { return _endPositionY; }
    void Setup(const Sprite& sprite, bool isMain, std::string_view titleTerm, std::string_view levelsCount,
               float positionY, float endPositionY);
    void Translate();
    void SetPositionY(float y);
    void SetScale(float scale);
    Tween AnimateAlpha(float alpha, float duration);
    Tween AnimateRotationX(float degrees, float duration);
    Tween AnimatePositionY(float y, float duration);
    Tween AnimateScale(float duration);
    Tween AnimateBounceY(float target, float down, float up, float delay);
    void Dispose();

private:
    void Awake() override;
    /// The card leans back about its horizontal axis by squashing its height.
    void ApplyTransform();

    float _scale = 1;
    float _rotationX = 0;
    Handle<Image> _bgImage;
    Handle<Node> _imageRt;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Node> _titleTextGo;
    Handle<Label> _titleText;
    Handle<Node> _levelsCountGo;
    Handle<Label> _levelsCountText;
    float _defaultImagePositionY = 0;
    std::string _titleTerm;
    float _endPositionY = 0;
};

/// What a collection that has come on offer still asks before its levels can be played.
struct CollectionCost {
    /// The amount to pay, as a label writes it; empty when nothing is to pay.
    std::string Price;
    /// It opens for adverts watched in the collection's card.
    bool ByAds = false;

    bool IsOpen() const { return Price.empty() && !ByAds; }
};

/// Celebrates a newly opened collection: its pictures fall onto a stack, the cover last.
class CollectionsUnlockedView : public UnlockedPopupView {
public:
    void Build();

    /// A collection that is still to buy says what it costs, and its button offers a look rather than to open it.
    void Setup(std::string collectionTerm, CollectionCost cost = {});
    void ResetParameters();
    void Translate();
    void CreateCardView(const Sprite& sprite, bool isMain, std::string_view titleTerm, std::string_view levelCount,
                        float posY);

private:
    void Awake() override;
    /// The cards fall onto the stack one after another, the cover last, and the stack ripples.
    Tween AnimateStage() override;
    void ClearStage() override;

    Handle<Node> _cardsParentRt;
    std::string _titleTerm = "collections.unlocked_title";
    std::string _collectionTerm;
    CollectionCost _cost;
    List<Handle<CollectionsUnlockedCardView>> _cardViews;

    // A full stack, its ripple included, settles as the buttons finish fading in: buttons in full view take a touch.
    float _firstCardPosition = 50;
    float _yOffsetBetweenCards = 9;
    float _cardDropTopPosition = 350;
    float _cardDropStartRotationX = 90;
    float _cardDropStartScale = 0.9f;
    float _cardAlphaDuration = 0.3f;
    float _cardRotationDuration = 0.45f;
    float _cardDropScaleDuration = 0.4f;
    float _cardDropDuration = 0.6f;
    float _lastCardDropDuration = 0.45f;
    float _cardDropStartDelay = 0.2f;
    float _cardDropDelayBetweenCards = 0.1f;
    float _lastCardAdditionalDelay = 0.15f;
    float _cardDropSoundOffset = 0.1f;
    float _cardDropBounceOffset = 50;
    float _lastCardDropBounceOffset = 75;
    float _cardDropBounceDownDuration = 0.1f;
    float _cardDropBounceUpDuration = 0.25f;
    float _cardDropBounceDelay = 0.06f;
    float _cardDropBounceMultiplierStep = 0.5f;
    float _cardsParentDropDownOffsetY = 40;
};

}  // namespace Code
