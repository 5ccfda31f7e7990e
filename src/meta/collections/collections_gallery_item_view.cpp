#include "meta/collections/collections_gallery_item_view.h"

#include "content/configs/game_difficulty_config.h"
#include "levels/data/level_data.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

Tween FillTo(Handle<Image> image, float end, float duration) {
    return Tweens::To(
        image, [image] { return image->FillAmount; }, [image](float amount) { image->FillAmount = amount; }, end,
        duration);
}

// The picture takes as much of the card as the gallery's do, whole and centred, with a margin around it.
constexpr float PictureInset = CollectionsGalleryItemView::Width * (1 - 0.7f) / 2;

}  // namespace

REGISTER_TEMPLATE(CollectionsGalleryItemView);

void CollectionsGalleryItemView::Build() {
    const auto card = Kit::CardButton(Kit::Place(this).Size(Width, Height), "LevelCard").Fill();
    _button = card;

    // The picture keeps its margins in the card, and grows with it where the column is wider.
    const auto picture = Kit::Group(card, "Picture").Fill(PictureInset);
    _lockedIcon = Kit::Icon(picture).Fill().Pivot(0.5f, 0.5f);
    // Grey on its white card, as the gallery shows a level not played yet, so that the teaser keeps its features and a
    // pale picture still stands out from the card.
    _lockedIcon->Material = Material::GreyOnWhite();
    _levelIcon = Kit::Icon(picture).Fill().Pivot(0.5f, 0.5f);
    LevelIconRect = _levelIcon->Self();
    _loadingGo = Kit::Spinner(card, 90, Theme::Line).Hidden();

    const auto bar = Kit::Bar(card, Theme::Green, 24).FillWidth(44).Bottom(22).Hidden();
    _progress = bar;
    _fillCanvasGroup = bar.With<CanvasGroup>();
    _difficultyPlate = Kit::Badge(card, {}, Theme::Red, 56).Top(14).Left(14).Hidden();
    _checkGo = Kit::Circle(card, 64, Theme::Green).Top(14).Right(14).Hidden();
    Kit::Icon(_checkGo, "glyph/check-bold", 40);
    // Framed, with a play mark in the check mark's corner, which the level still to win leaves free.
    const auto next = Kit::Group(card, "Next").Fill().Hidden();
    _nextGo = next;
    Kit::Outline(next, Theme::Blue);
    Kit::Icon(Kit::Circle(next, 64, Theme::Green).Top(14).Right(14), "glyph/play-fill", 36);
}

void CollectionsGalleryItemView::Awake() {
    _button->OnClick.Connect(this, [this] { OnClick.Raise(Handle<CollectionsGalleryItemView>(this)); });
    SetState(LevelState::Closed, true);
}

void CollectionsGalleryItemView::ToggleButton(bool isActive) {
    _button->Interactable = isActive;
}

void CollectionsGalleryItemView::SetFill(float fill) {
    _progress->Fill->FillAmount = fill;
}

void CollectionsGalleryItemView::ToggleFill(bool isVisible) {
    _progress->SetActive(isVisible);
}

void CollectionsGalleryItemView::SetLevelSprite(const Sprite& sprite) {
    _levelIcon->Sprite = sprite;
}

void CollectionsGalleryItemView::SetLockedSprite(const Sprite& sprite) {
    _lockedIcon->Sprite = sprite;
}

void CollectionsGalleryItemView::ToggleLockedIcon(bool active, bool setScale) {
    _lockedIcon->SetActive(active);
    if (setScale) _lockedIcon->Self().SetLocalScale(1);
}

void CollectionsGalleryItemView::ToggleLevelIcon(bool active, bool setScale) {
    _levelIcon->SetActive(active);
    if (setScale) _levelIcon->Self().SetLocalScale(1);
}

void CollectionsGalleryItemView::SetState(LevelState state, bool toggleIcons) {
    _state = state;
    if (!toggleIcons) return;
    _checkGo->SetActive(false);
    _nextGo->SetActive(false);
    // A card left mid-win comes back from the pool with its ring faded out and the win's end undone.
    _fillCanvasGroup->Alpha = 1;
    ToggleLevelIcon(state == LevelState::Completed, true);
    ToggleLockedIcon(state == LevelState::Active, true);
    _button->Self().Name = state == LevelState::Completed ? "WonCard" : "LevelCard";
}

void CollectionsGalleryItemView::ToggleLoading(bool isLoading) {
    _loadingGo->SetActive(isLoading);
    _levelIcon->SetActive(!isLoading && _state == LevelState::Completed);
    _lockedIcon->SetActive(!isLoading && _state == LevelState::Active);
}

void CollectionsGalleryItemView::SetDifficulty(const LevelDifficultyData* difficulty) {
    if (!difficulty) return _difficultyPlate->SetActive(false);
    _difficultyPlate->SetActive(difficulty->Visible);
    if (!difficulty->Visible) return;
    _difficultyPlate->Caption->SetTerm(difficulty->Term);
    _difficultyPlate->Face->Color = difficulty->Color;
}

void CollectionsGalleryItemView::ToggleNext(bool isNext) {
    _nextGo->SetActive(isNext);
}

void CollectionsGalleryItemView::ShowCompletionAnimFirst() {
    _animationIcon.Kill();
    ToggleFill(true);
    _animationIcon = Tweens::Sequence(CurrentUse())
                         .Append(FillTo(_progress->Fill, 1, 0.6f))
                         .Append(Tweens::Fade(_fillCanvasGroup, 0, 0.3f));
}

void CollectionsGalleryItemView::ShowCompletionAnimFull() {
    _animationIcon.Kill();
    ToggleFill(true);
    _animationIcon = Tweens::Sequence(CurrentUse())
                         .Append(FillTo(_progress->Fill, 1, 0.6f))
                         .Append(Tweens::Scale(_lockedIcon->Self(), 0, 0.5f).SetEase(Ease::OutQuad))
                         .Join(Tweens::Fade(_fillCanvasGroup, 0, 0.3f))
                         .AppendCallback([this] {
                             _levelIcon->Self().SetLocalScale(0);
                             _lockedIcon->SetActive(false);
                             _levelIcon->SetActive(true);
                         })
                         .Append(Tweens::Scale(_levelIcon->Self(), 1.2f, 0.35f).SetEase(Ease::InOutQuad))
                         .Append(Tweens::Scale(_levelIcon->Self(), 1, 0.15f).SetEase(Ease::InOutQuad))
                         .OnComplete(CurrentUse(), [this] { FinishCompletion(); });
}

void CollectionsGalleryItemView::ShowCompletionLast() {
    // A picture that lands early stops the ring's fade, which would otherwise outlast the pulse's end.
    _animationIcon.Kill();
    _lockedIcon->SetActive(false);
    _levelIcon->SetActive(true);
    Tweens::PunchScale(Self(), 0.05f, 0.5f, 0, 1).OnComplete(CurrentUse(), [this] { FinishCompletion(); });
}

void CollectionsGalleryItemView::FinishCompletion() {
    ToggleFill(false);
    _state = LevelState::Completed;
    _fillCanvasGroup->Alpha = 1;
    _levelIcon->Self().SetLocalScale(1);
}

}  // namespace Code
