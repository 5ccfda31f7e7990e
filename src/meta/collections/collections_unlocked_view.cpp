#include "meta/collections/collections_unlocked_view.h"

#include <cmath>

#include "foundation/pools/object_pool.h"
#include "ui/audio/audio_controller.h"
#include "ui/kit/kit.h"

namespace Code {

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
    _titleText = Kit::Text(_titleTextGo, {}, Theme::Heading).Fill().FillWidth(0, 180);
    _levelsCountGo = Kit::Pill(_titleTextGo, "emoji/framed-picture").Size(170, 84).Right();
    _levelsCountText = _levelsCountGo->Get<Kit::Plate>()->Caption;
    _defaultImagePositionY = -60;
}

void CollectionsUnlockedCardView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &CollectionsUnlockedCardView::Translate);
}

void CollectionsUnlockedCardView::Setup(const Sprite& sprite, bool isMain, std::string_view titleTerm,
                                        std::string_view levelsCount, float positionY, float endPositionY) {
    _bgImage->Sprite = sprite;
    _titleTerm = titleTerm;
    _levelsCountText->SetText(levelsCount);
    _titleTextGo->SetActive(isMain);
    _imageRt->SetSize({Size - (isMain ? 200 : 120), Size - (isMain ? 200 : 120)});
    _imageRt->SetAnchoredY(isMain ? -40 + positionY : _defaultImagePositionY + 20);
    _endPositionY = endPositionY;
    _canvasGroup->Alpha = 0;
    Translate();
}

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

void CollectionsUnlockedCardView::ApplyTransform() {
    constexpr float Radians = 3.14159265f / 180;
    Self().SetLocalScale(Vector2{_scale, _scale * std::max(0.0f, std::cos(_rotationX * Radians))});
}

Tween CollectionsUnlockedCardView::AnimateAlpha(float alpha, float duration) {
    return Tweens::Fade(_canvasGroup, alpha, duration);
}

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
    _bg = Kit::Backdrop(Kit::Window(this), Theme::Dim.WithAlpha(0.9f));
    const auto panel = Kit::Column(this, 36).Width(Theme::ContentWidth).Named("Panel");
    _panelRectTransform = panel;
    _titleText = Kit::Title(panel, {}, Theme::White).Pivot(0.5f, 0.5f);
    _descriptionText =
        Kit::Paragraph(panel, "collections.unlocked_description", Theme::Body.In(Theme::Line)).Pivot(0.5f, 0.5f);
    const auto stage = Kit::Group(panel, "Stack").Size(Theme::ContentWidth, 820);
    const auto rays = Kit::Fader(stage, "Rays");
    _raysCanvasGroup = rays;
    _raysTransform = Kit::Rays(rays, 1300, Theme::Gold.WithAlpha(0.35f)).Pivot(0.5f, 0.5f);
    _cardsParentRt = Kit::Group(stage, "Cards").Fill();
    const auto buttons = Kit::Column(panel, 20).Named("Buttons");
    _buttonsCanvasGroup = buttons.With<CanvasGroup>();
    _openButton = Kit::TextButton(buttons, "Open", "collections.open");
    _homeButton = Kit::LinkButton(buttons, "Later", "collections.home", Theme::White);
}

void CollectionsUnlockedView::Awake() {
    _openButton->OnClick.Connect(this, OnOpenClick);
    _homeButton->OnClick.Connect(this, OnHomeClick);
    Localization::OnLanguageChanged().Connect(this, &CollectionsUnlockedView::Translate);
    Disable();
}

void CollectionsUnlockedView::Setup(std::string collectionTerm) {
    _collectionTerm = std::move(collectionTerm);
    ResetParameters();
    Translate();
}

void CollectionsUnlockedView::ResetParameters() {
    _titleText->Self().SetLocalScale(_titleStartScale);
    _descriptionText->Self().SetLocalScale(_descriptionStartScale);
    _titleText->Color = _titleText->Color.WithAlpha(0);
    _descriptionText->Color = _descriptionText->Color.WithAlpha(0);
    _buttonsCanvasGroup->Alpha = 0;
    _raysCanvasGroup->Alpha = 0;
}

void CollectionsUnlockedView::Translate() {
    if (_collectionTerm.empty()) return;
    _titleText->SetText(Format(Localization::Translate(_titleTerm), Localization::Translate(_collectionTerm)));
}

void CollectionsUnlockedView::CreateCardView(const Sprite& sprite, bool isMain, std::string_view titleTerm,
                                             std::string_view levelCount, float posY) {
    ObjectPool::CreatePool(Template<CollectionsUnlockedCardView>::Default());
    const auto card = ObjectPool::Spawn(Template<CollectionsUnlockedCardView>::Default(), _cardsParentRt);
    const float end = _firstCardPosition + _yOffsetBetweenCards * static_cast<float>(_cardViews.Count());
    card->Setup(sprite, isMain, titleTerm, levelCount, posY, end);
    card->Self().SetAnchor({0.5f, 0.5f});
    card->Self().SetAnchoredPosition({0, _cardDropTopPosition});
    card->SetScale(_cardDropStartScale);
    card->AnimateRotationX(_cardDropStartRotationX, 0).Complete(true);
    _cardViews.Add(card);
}

Promise<> CollectionsUnlockedView::ShowView() {
    _raysTween.Kill();
    _openButton->Interactable = false;
    _homeButton->Interactable = false;
    co_await Show(_bg, _panelRectTransform);
    const Tween texts =
        Tweens::Sequence(this)
            .Append(Tweens::Scale(_titleText->Self(), _titlePunchedScale, _titleScaleDuration))
            .Join(Tweens::Fade(_titleText, 1, _fadeTitleDuration))
            .Append(Tweens::Scale(_titleText->Self(), 1, _titleDefaultDuration))
            .Insert(_titleScaleDuration,
                    Tweens::Scale(_descriptionText->Self(), _descriptionPunchedScale, _descriptionScaleDuration))
            .Insert(_titleScaleDuration, Tweens::Fade(_descriptionText, 1, _fadeDescriptionDuration))
            .Insert(_titleScaleDuration + _descriptionScaleDuration,
                    Tweens::Scale(_descriptionText->Self(), 1, _descriptionDefaultDuration));
    const Tween bottom = Tweens::Sequence(this)
                             .AppendInterval(_showButtonButtonsDelay)
                             .AppendCallback([this] { _raysTween = StartRays(); })
                             .Append(Tweens::Fade(_buttonsCanvasGroup, 1, _fadeDescriptionDuration));
    const Tween cards = CardsFall();
    co_await texts;
    co_await bottom;
    co_await cards;
    _openButton->Interactable = true;
    _homeButton->Interactable = true;
}

Tween CollectionsUnlockedView::CardsFall() {
    const int n = _cardViews.Count();
    Tween sequence = Tweens::Sequence(this).AppendInterval(_cardDropStartDelay);
    float delay = 0;
    for (int i = 0; i < n; ++i) {
        const Handle<CollectionsUnlockedCardView> card = _cardViews[i];
        const bool isLast = i == n - 1 && i > 0;
        if (i == n - 1) delay += _lastCardAdditionalDelay;
        const float duration = isLast ? _lastCardDropDuration : _cardDropDuration;
        const float bounce = isLast ? _lastCardDropBounceOffset : _cardDropBounceOffset;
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
    const float ripple = static_cast<float>(std::max(0, n - 1)) * _cardDropBounceDelay + _cardDropBounceDownDuration +
                         _cardDropBounceUpDuration;
    const float parentY = _cardsParentRt->AnchoredPosition().y;
    sequence.Join(Tweens::Sequence(this)
                      .Append(Tweens::AnchorMoveY(_cardsParentRt, parentY - _cardsParentDropDownOffsetY, ripple / 2)
                                  .SetEase(Ease::Linear))
                      .Append(Tweens::AnchorMoveY(_cardsParentRt, parentY, ripple / 2).SetEase(Ease::Linear)));
    return sequence;
}

Tween CollectionsUnlockedView::StartRays() {
    _raysTween.Kill();
    return Tweens::Sequence(this)
        .Append(Tweens::Fade(_raysCanvasGroup, 1, _fadeRaysDuration))
        .Join(Tweens::Rotate(_raysTransform, -360, _raysRotationDuration).SetRelative().SetEase(Ease::Linear))
        .SetUnscaled()
        .SetLoops(Tween::Endless);
}

Promise<> CollectionsUnlockedView::HideView() {
    _raysTween.Kill();
    co_await Hide(_bg, _panelRectTransform);
    for (const Handle<CollectionsUnlockedCardView>& card : std::exchange(_cardViews, {})) {
        if (card) card->Dispose();
    }
    Disable();
}

}  // namespace Code
