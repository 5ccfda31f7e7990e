/*
 * Builds the window that celebrates a newly opened collection, and the cards that fall onto its
 * stack. CreateCardView adds one card per call, and the number of cards already in _cardViews sets
 * the new one's resting height and lean, so pictures are added first and the cover last.
 * AnimateStage then combines the cards' own tweens into one sequence: staggered drops, a sound,
 * and a ripple back down the stack. ClearStage empties the list, so the next stack counts from
 * zero again.
 */
#include "meta/collections/collections_unlocked_view.h"

#include <cmath>

#include "foundation/pools/object_pool.h"
#include "ui/audio/audio_controller.h"
#include "ui/kit/kit.h"

namespace Code {

namespace {

/// The pictures under the cover fan out to either side of it, the deeper the further, so that their corners and a
/// little of their pictures show: a deck of new pictures rather than a band under the cover.
float FanAngle(int card) {
    // Picture 0 leans -8 degrees, picture 1 leans 8, and picture 8 lies straight. The index wraps
    // after nine entries, so a tenth picture would lean like the first.
    constexpr float Angles[] = {-8, 8, -6, 6, -4, 4, -2, 2, 0};
    return Angles[card % std::size(Angles)];
}
// The sideways shift has the opposite sign to the lean: a picture at -8 degrees lands at x = 64.
constexpr float FanShiftPerDegree = 8;
/// The cover's count of pictures: room for two figures after its picture.
constexpr float CountWidth = Kit::PillTextLeft + Kit::PillTextRight + 60;

}  // namespace

REGISTER_TEMPLATE(CollectionsUnlockedCardView);
REGISTER_SCENE_VIEW(CollectionsUnlockedView, SceneRoot::Master, Layers::Popups);

void CollectionsUnlockedCardView::Build() {
    const auto card = Kit::Place(this).Size(Size).Pivot(0.5f, 0.5f);
    _canvasGroup = card.With<CanvasGroup>();
    Kit::Card(card).Fill();
    const auto picture = Kit::Group(card, "Picture").Size(Size - 120).Top(40);
    _imageRt = picture;
    _bgImage = Kit::Icon(picture).Fill();
    _titleTextGo = Kit::Group(card, "Title").FillWidth(30).Height(90).Bottom(30);
    // The title gives up the pill's width and 10 more, so that a long name does not run under the
    // count.
    _titleText = Kit::Text(_titleTextGo, {}, Theme::Heading).Fill().FillWidth(0, CountWidth + 10);
    _levelsCountGo = Kit::Pill(_titleTextGo, "emoji/framed-picture").Size(CountWidth, 84).Right();
    _levelsCountText = _levelsCountGo->Get<Kit::Plate>()->Caption;
    _defaultImagePositionY = -60;
}

void CollectionsUnlockedCardView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &CollectionsUnlockedCardView::Translate);
}

// Fills the card and leaves it invisible: alpha stays 0 until AnimateAlpha raises it. The end
// position is only stored here; the drop aims for it and AnimateBounceY comes to rest on it.
// positionY moves the cover's picture within its card and does nothing for the other pictures.
void CollectionsUnlockedCardView::Setup(const Sprite& sprite, bool isMain, std::string_view titleTerm,
                                        std::string_view levelsCount, float positionY, float endPositionY) {
    _bgImage->Sprite = sprite;
    _titleTerm = titleTerm;
    _levelsCountText->SetText(levelsCount);
    _titleTextGo->SetActive(isMain);
    // The cover's picture is 360 across and the others 440, which leaves the cover room for the
    // title row beneath.
    _imageRt->SetSize({Size - (isMain ? 200 : 120), Size - (isMain ? 200 : 120)});
    _imageRt->SetAnchoredY(isMain ? -40 + positionY : _defaultImagePositionY + 20);
    _endPositionY = endPositionY;
    _canvasGroup->Alpha = 0;
    Translate();
}

// Runs from Setup and at each change of language; with an empty term the label is left alone.
void CollectionsUnlockedCardView::Translate() {
    if (!_titleTerm.empty()) _titleText->SetText(Localization::Translate(_titleTerm));
}

void CollectionsUnlockedCardView::SetPositionY(float y) {
    Self().SetAnchoredY(y);
}

void CollectionsUnlockedCardView::SetScale(float scale) {
    _scale = scale;
    ApplyTransform();
}

// Scale and lean share the node's one local scale, so both are kept in fields and multiplied here;
// tweens of the two can then run together without overwriting each other. At 90 degrees the height
// is 0, at 60 it is half, and the clamp stops it from turning negative beyond 90.
void CollectionsUnlockedCardView::ApplyTransform() {
    constexpr float Radians = 3.14159265f / 180;
    Self().SetLocalScale(Vector2{_scale, _scale * std::max(0.0f, std::cos(_rotationX * Radians))});
}

Tween CollectionsUnlockedCardView::AnimateAlpha(float alpha, float duration) {
    return Tweens::Fade(_canvasGroup, alpha, duration);
}

// Starts from the lean held in _rotationX, so that field has to be right before the tween is made.
Tween CollectionsUnlockedCardView::AnimateRotationX(float degrees, float duration) {
    return Tweens::Value(CurrentUse(), _rotationX, degrees, duration, [this](float value) {
        _rotationX = value;
        ApplyTransform();
    });
}

Tween CollectionsUnlockedCardView::AnimatePositionY(float y, float duration) {
    return Tweens::AnchorMoveY(Self(), y, duration);
}

Tween CollectionsUnlockedCardView::AnimateScale(float duration) {
    return Tweens::Value(CurrentUse(), _scale, 1.0f, duration, [this](float value) {
        _scale = value;
        ApplyTransform();
    });
}

// Waits, moves to the target, then returns to the stored end position, so the card settles in its
// place whatever target it was given.
Tween CollectionsUnlockedCardView::AnimateBounceY(float target, float down, float up, float delay) {
    return Tweens::Sequence(CurrentUse())
        .AppendInterval(delay)
        .Append(Tweens::AnchorMoveY(Self(), target, down))
        .Append(Tweens::AnchorMoveY(Self(), _endPositionY, up));
}

void CollectionsUnlockedCardView::Dispose() {
    _titleTerm.clear();
    ObjectPool::Recycle(Self());
}

void CollectionsUnlockedView::Build() {
    // Depends on the timings in the header. For ten cards the sequence lasts 0.2 s of waiting,
    // 1.85 s of drops and 0.89 s of ripple, 2.94 s in all; a change to those timings needs a
    // matching change here.
    _showButtonButtonsDelay = 2.45f;
    const auto panel = BuildPanel(36, {}, "collections.unlocked_description");
    const auto stage = Kit::Group(panel, "Stack").Size(StageWidth(), 820);
    BuildRays(stage);
    // The stack rests a little above its middle, and the ripple runs through it from there: lowered so that it sits
    // in the middle of the stage, clear of the texts.
    _cardsParentRt = Kit::Group(stage, "Cards").Fill().FillHeight(100, -100);
    BuildButtons(panel, "collections.open", "collections.home");
}

void CollectionsUnlockedView::Awake() {
    UnlockedPopupView::Awake();
    Localization::OnLanguageChanged().Connect(this, &CollectionsUnlockedView::Translate);
}

void CollectionsUnlockedView::Setup(std::string collectionTerm, CollectionCost cost) {
    _collectionTerm = std::move(collectionTerm);
    _cost = std::move(cost);
    ResetParameters();
    Translate();
}

void CollectionsUnlockedView::ResetParameters() {
    ResetIntro();
}

// Composes the texts from the stored term and cost, so it can run again at a change of language;
// before Setup has given a term it does nothing. Adverts are tested before the price, so a cost
// with both shows the advert text.
void CollectionsUnlockedView::Translate() {
    if (_collectionTerm.empty()) return;
    _titleText->SetText(Format(Localization::Translate(_titleTerm), Localization::Translate(_collectionTerm)));
    if (_cost.IsOpen()) {
        _descriptionText->SetTerm("collections.unlocked_description");
    } else if (_cost.ByAds) {
        _descriptionText->SetTerm("collections.unlocked_description_ads");
    } else {
        _descriptionText->SetText(
            Format(Localization::Translate("collections.unlocked_description_price"), _cost.Price));
    }
    _openButton->Caption->SetTerm(_cost.IsOpen() ? "collections.open" : "collections.see");
}

void CollectionsUnlockedView::CreateCardView(const Sprite& sprite, bool isMain, std::string_view titleTerm,
                                             std::string_view levelCount, float posY) {
    // Collections unlock a few times in a career: the cards are destroyed as the window closes, rather than pooled.
    const auto card = ObjectPool::Spawn(Template<CollectionsUnlockedCardView>::Default(), _cardsParentRt);
    // Counted before the card is added: the first rests at 50, the second at 59 and the tenth at
    // 131.
    const float end = _firstCardPosition + _yOffsetBetweenCards * static_cast<float>(_cardViews.Count());
    card->Setup(sprite, isMain, titleTerm, levelCount, posY, end);
    card->Self().SetAnchor({0.5f, 0.5f});
    const float angle = isMain ? 0 : FanAngle(_cardViews.Count());
    card->Self().SetAnchoredPosition({-angle * FanShiftPerDegree, _cardDropTopPosition});
    card->Self().SetLocalRotation(angle);
    card->SetScale(_cardDropStartScale);
    // Completing a tween of no length puts the card at 90 degrees at once, so it starts with no
    // height and AnimateStage's tween has 90 to turn back from.
    card->AnimateRotationX(_cardDropStartRotationX, 0).Complete(true);
    _cardViews.Add(card);
}

// Each card's drop carries its own growing delay, and all of them start together in the outer
// sequence. The ripple is appended after them, so it waits for the longest drop.
Tween CollectionsUnlockedView::AnimateStage() {
    const int n = _cardViews.Count();
    Tween sequence = Tweens::Sequence(this).AppendInterval(_cardDropStartDelay);
    float delay = 0;
    for (int i = 0; i < n; ++i) {
        const Handle<CollectionsUnlockedCardView> card = _cardViews[i];
        // A lone card falls with the ordinary duration and bounce, though it still waits the
        // additional delay below.
        const bool isLast = i == n - 1 && i > 0;
        if (i == n - 1) delay += _lastCardAdditionalDelay;
        const float duration = isLast ? _lastCardDropDuration : _cardDropDuration;
        const float bounce = isLast ? _lastCardDropBounceOffset : _cardDropBounceOffset;
        // Fade, turn, fall, growth and the sound's timer start together, and the bounce follows
        // the longest of them. The sound comes 0.1 s before landing: 0.5 s into an ordinary fall,
        // 0.35 s into the last.
        const Tween drop = Tweens::Sequence(card->CurrentUse())
                               .AppendInterval(delay)
                               .Append(card->AnimateAlpha(1, _cardAlphaDuration))
                               .Join(card->AnimateRotationX(0, _cardRotationDuration))
                               .Join(card->AnimatePositionY(card->EndPositionY(), duration))
                               .Join(card->AnimateScale(_cardDropScaleDuration))
                               .Join(Tweens::DelayedCall(card->CurrentUse(), duration - _cardDropSoundOffset,
                                                         [i] { AudioController::PlayCollectionsCardDrop(i); }))
                               .Append(card->AnimateBounceY(card->EndPositionY() - bounce, _cardDropBounceDownDuration,
                                                            _cardDropBounceUpDuration, 0));
        if (i == 0) {
            sequence.Append(drop);
        } else {
            sequence.Join(drop);
        }
        delay += _cardDropDelayBetweenCards;
    }
    sequence.AppendCallback([] { AudioController::PlaySoundTypeInstance(SoundType::CollectionUnlockedCardWave); });
    // Runs from the card just under the cover down to the first; the cover has no bounce of its
    // own here. The factor multiplies the target height, not the depth of the dip: of ten cards,
    // card 8 rests at 122 and goes to 72, while card 7 rests at 113 and goes to 1.5 * 63 = 94.5.
    for (int k = 0; k + 1 < n; ++k) {
        const Handle<CollectionsUnlockedCardView> card = _cardViews[n - 2 - k];
        const float factor = 1 + static_cast<float>(k) * _cardDropBounceMultiplierStep;
        const Tween bounce =
            card->AnimateBounceY(factor * (card->EndPositionY() - _cardDropBounceOffset), _cardDropBounceDownDuration,
                                 _cardDropBounceUpDuration, static_cast<float>(k) * _cardDropBounceDelay);
        if (k == 0) {
            sequence.Append(bounce);
        } else {
            sequence.Join(bounce);
        }
    }
    // The whole stack sinks by 40 and returns over this time, half each way. The max keeps the
    // delay part from going negative when there are no cards.
    const float ripple = static_cast<float>(std::max(0, n - 1)) * _cardDropBounceDelay + _cardDropBounceDownDuration +
                         _cardDropBounceUpDuration;
    const float parentY = _cardsParentRt->AnchoredPosition().y;
    sequence.Join(Tweens::Sequence(this)
                      .Append(Tweens::AnchorMoveY(_cardsParentRt, parentY - _cardsParentDropDownOffsetY, ripple / 2)
                                  .SetEase(Ease::Linear))
                      .Append(Tweens::AnchorMoveY(_cardsParentRt, parentY, ripple / 2).SetEase(Ease::Linear)));
    return sequence;
}

// The list is emptied before the first card is disposed, so it never holds a disposed card; empty
// handles are skipped.
void CollectionsUnlockedView::ClearStage() {
    for (const Handle<CollectionsUnlockedCardView>& card : std::exchange(_cardViews, {})) {
        if (card) card->Dispose();
    }
}

}  // namespace Code
