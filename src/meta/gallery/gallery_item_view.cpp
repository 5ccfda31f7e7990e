#include "meta/gallery/gallery_item_view.h"

#include "content/configs/game_difficulty_config.h"
#include "engine/text/localization.h"
#include "foundation/pools/object_pool.h"
#include "levels/position_extensions.h"
#include "ui/kit/cover.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "ui/widgets/gallery_picture_material.h"
#include "views/events/premium_priced_event_panel_view.h"

namespace Code {
namespace {

constexpr const char* AdSprite = "glyph/play-fill";
/// Pictures are sized for a smaller box than the card has room for.
constexpr float PictureScale = 1.32f;
/// The share of the card that a picture may take at most, so that all of it shows with a margin around it.
constexpr float PictureRoom = 0.7f;
/// The tags' height, their inset from the card's edges and the gap between them.
constexpr float TagHeight = 56;
constexpr float AdMarkerHeight = 64;
constexpr float AdMarkerInset = 16;
constexpr float AdIconSize = 40;
constexpr float AdIconGap = 8;
constexpr float TicketIconSize = 52;
constexpr float TagInset = 14;
constexpr float TagGap = 16;

float TagWidth(const Kit::Plate& tag) {
    return std::max(TagHeight, tag.Caption->PreferredWidth() + 2 * Kit::BadgeSidePadding(TagHeight));
}

}  // namespace

REGISTER_TEMPLATE(GalleryItemView);

void GalleryItemView::Build() {
    const auto card = Kit::CardButton(Kit::Place(this).Size(Width, Height), "LevelCard").Fill();
    _card = card;
    Button = card;
    _premiumFrameGo = Kit::Outline(card, Theme::Gold).Hidden();

    _imageRect = Kit::Group(card, "Picture").Size(175);
    _imageRect->SetLocalScale(PictureScale);
    _levelIcon = Kit::Icon(_imageRect).Fill();
    // A card's picture is what the player looks at in a grid of them, as at a screen's hero.
    Kit::MarkLandmark(_levelIcon->Self());
    LevelIconRect = _levelIcon->Self();
    _loadingGo = Kit::Spinner(card, 80, Theme::Line).Hidden();

    const auto bar = Kit::Bar(card, Theme::Green, 24).FillWidth(44).Bottom(22).Hidden();
    _progress = bar;
    _fillCanvasGroup = bar.With<CanvasGroup>();

    BuildTags(card);
    BuildAdMarker(card);
}

void GalleryItemView::BuildTags(Kit::Box card) {
    // Side by side in one row over the top of the picture, as wide as they are.
    const auto tags = Kit::Row(card, TagGap).HugWidth().Left(TagInset).Top(TagInset).Aligned(Kit::Align::TopLeft);
    _tags = tags;
    _tagsCanvasGroup = tags.With<CanvasGroup>();
    _difficultyPlate = Kit::Badge(tags, {}, Theme::Red, TagHeight).Hidden();
    DifficultyPlateRectTransform = _difficultyPlate->Self();
    _newBadge = Kit::Badge(tags, "common.new", Theme::Blue, TagHeight).Hidden();
    _resumeBadge = Kit::Badge(tags, "gallery_item.resume", Theme::Green, TagHeight).Hidden();
    _checkGo = Kit::Circle(card, 64, Theme::Green).Top(14).Right(14).Hidden();
    Kit::Icon(_checkGo, "glyph/check-bold", 40);
}

void GalleryItemView::BuildAdMarker(Kit::Box card) {
    // What the first tap spends, a video or a ticket: that one tap starts the video at once, so the mark says so.
    const auto marker = Kit::Badge(card, "gallery_item.watch", Theme::Violet, AdMarkerHeight)
                            .AsRow(AdIconGap)
                            .MaxWidth(Width - 2 * AdMarkerInset)
                            .AtX(0)
                            .Bottom(AdMarkerInset)
                            .Hidden();
    _adGo = marker;
    _adCaption = marker->Caption;
    _adIcon = Kit::Icon(marker, AdSprite, AdIconSize);
    _adIcon->Self().SetSiblingIndex(marker->Caption->Self().SiblingIndex());
}

void GalleryItemView::Awake() {
    Button->OnClick.Connect(this, &GalleryItemView::InvokeCall);
    SetMaterial(GalleryIconsType::Grayscale);
}

void GalleryItemView::LateUpdate() {
    if (Self().Width() != _tagsRoomWidth || Localization::Revision() != _tagsRevision) ShowTags();
    Kit::FadeWhileCovered(*_tagsCanvasGroup, *_tags, {_badgesClearOf, _landing});
}

void GalleryItemView::SetMaterial(GalleryIconsType iconsType) {
    if (iconsType == _iconsType) return;
    _levelIcon->Material = GalleryPictureMaterial(iconsType);
    _iconsType = iconsType;
}

void GalleryItemView::SetMaterialsState(LevelState state) {
    _state = state;
    const bool isCompleted = state == LevelState::Completed;
    NameCard();
    _levelIcon->Material.SetFloat("_TintAmount", 0).SetFloat("_GradientAmount", 0);
    if (!isCompleted) SetCover(1);

    // Where nothing is ever covered, only a check mark tells a won level from the others.
    const bool isChecked = isCompleted && _iconsType == GalleryIconsType::Visible;
    _checkGo->SetActive(isChecked);
    if (isChecked) SetIsNewState(false);
}

void GalleryItemView::SetCover(float amount) {
    _levelIcon->Material.SetFloat(_isPremium ? "_GradientAmount" : "_TintAmount", amount);
}

void GalleryItemView::SetMaterialAngle(float value) {
    static const ShaderProperty angle("_Angle");
    // The shine shows only on the golden look: a won card's picture stays still, and so a grid with nothing to do
    // comes to rest.
    if (!IsShining()) return;
    _levelIcon->Material.SetFloat(angle, value);
}

bool GalleryItemView::IsShining() const {
    return _levelIcon->Material.Properties().GradientAmount != 0;
}

void GalleryItemView::SetLevelSprite(const Sprite& sprite) {
    _levelIcon->Sprite = sprite;
}

// A level's picture may reach past its board; all of it keeps inside the card, whatever its shape. A card grown past
// its own size shows its picture as much larger.
void GalleryItemView::UpdateSize(Vector2 size) {
    const float most = std::min(Self().Width(), Self().Height()) * PictureRoom / PictureScale;
    _imageRect->SetSize(PositionExtensions::FitWhole(_levelIcon->Sprite, size * (Self().Width() / Width), most));
}

void GalleryItemView::ToggleLoading(bool isLoading) {
    _loadingGo->SetActive(isLoading);
    _levelIcon->SetActive(!isLoading);
    if (isLoading) {
        _difficultyWanted = false;
        ShowTags();
    }
}

void GalleryItemView::ToggleButton(bool isActive) {
    Button->Interactable = isActive;
}

void GalleryItemView::SetIsNewState(bool isNew) {
    _newWanted = isNew;
    ShowTags();
}

void GalleryItemView::SetIsResumable(bool isResumable) {
    _resumeWanted = isResumable;
    ShowTags();
}

void GalleryItemView::SetDifficulty(const LevelDifficultyData& difficulty) {
    _difficultyWanted = difficulty.Visible;
    if (difficulty.Visible) {
        _difficultyPlate->Caption->SetTerm(difficulty.Term);
        _difficultyPlate->Face->Color = difficulty.Color;
    }
    ShowTags();
}

// A new level that is also hard shows both tags in a row where the card is wide enough for them, and otherwise only
// that it is new: its difficulty shows again once it no longer is. So does a hard level that was started and left,
// with the word that it goes on, which takes the place of its news: a level begun is news no more. A card's width may
// change after it is filled, as the grid fits its columns to the window, and the words change with the language, so
// the choice is made again whenever either does.
void GalleryItemView::ShowTags() {
    _tagsRoomWidth = Self().Width();
    _tagsRevision = Localization::Revision();
    const bool showNew = _newWanted && !_resumeWanted;
    const Kit::Plate* second = _resumeWanted ? &*_resumeBadge : showNew ? &*_newBadge : nullptr;
    const float room = _tagsRoomWidth - 2 * TagInset;
    bool showDifficulty = _difficultyWanted;
    if (_difficultyWanted && second) {
        showDifficulty = TagWidth(*_difficultyPlate) + TagGap + TagWidth(*second) <= room;
    }
    // On a card too narrow for a long word the word shrinks rather than run past the card's edge.
    if (room > 0) {
        for (Kit::Plate* tag : {&*_difficultyPlate, &*_newBadge, &*_resumeBadge}) Kit::KeepBadgeWithin(*tag, room);
    }
    _difficultyPlate->SetActive(showDifficulty);
    _newBadge->SetActive(showNew);
    _resumeBadge->SetActive(_resumeWanted);
}

void GalleryItemView::SetFill(float fill) {
    _progress->Fill->FillAmount = fill;
}

void GalleryItemView::ToggleFill(bool isVisible) {
    _progress->SetActive(isVisible);
    _fillCanvasGroup->Alpha = 1;
}

void GalleryItemView::TogglePremium(bool isActive) {
    _isPremium = isActive;
    if (!isActive) ToggleAdIcon(false);
    _premiumFrameGo->SetActive(isActive);
    _card->SetTone(isActive ? Theme::Tone{Theme::Cream.Face, Theme::Gold.Lip} : Theme::Paper);
    _progress->Fill->Color = isActive ? Theme::Gold.Lip : Theme::Green.Face;
    _progress->Track->Color = isActive ? Theme::Cream.Lip : Theme::Line;
}

void GalleryItemView::SetAdIcon(bool hasTickets, const Sprite& ticketsIcon, bool isEnabled) {
    _adIcon->Sprite = hasTickets ? ticketsIcon : Sprite(AdSprite);
    _adCaption->SetTerm(hasTickets ? "gallery_item.unlock" : "gallery_item.watch");
    // The ticket's picture has room round it that the glyph lacks; it takes a larger place in the row, not over it.
    Kit::Place(_adIcon->Self()).Size(hasTickets ? TicketIconSize : AdIconSize);
    _adIcon->SetEnabled(isEnabled);
}

void GalleryItemView::ToggleAdIcon(bool isActive) {
    _isAdGoWasActive = isActive;
    _adGo->SetActive(isActive && !_pricedPanel);
    NameCard();
}

// The name tells what a tap on the card does: play, replay, or first spend a video or a ticket.
void GalleryItemView::NameCard() {
    _card->Self().Name = _state == LevelState::Completed     ? "WonCard"
                         : _isAdGoWasActive && !_pricedPanel ? "PremiumCard"
                                                             : "LevelCard";
}

void GalleryItemView::SetEventPanel(Handle<PremiumPricedEventPanelView> panel, Ref<Coins> price) {
    _adGo->SetActive(false);
    _price = std::move(price);
    _pricedPanel = panel;
    panel->KeepCrownClearOf(_tags);
    panel->KeepBadgesClearOf(_badgesClearOf);
    panel->OnClick.Connect(this, &GalleryItemView::InvokeCall);
    NameCard();
}

void GalleryItemView::ClearPricedPanel() {
    _price = nullptr;
    if (const auto panel = std::exchange(_pricedPanel, nullptr)) {
        panel->OnClick.Disconnect(this);
        panel->KeepBadgesClearOf(nullptr);
        ObjectPool::Recycle(panel);
    }
    NameCard();
    _adGo->SetActive(_isAdGoWasActive);
}

void GalleryItemView::ShowCompletionAnim() {
    RestartCompletion();
    ToggleFill(true);
    SetMaterialsState(LevelState::Active);
    AppendShrinking();
    AppendUncovering();
}

void GalleryItemView::ShowCompletionAnimFirst() {
    RestartCompletion();
    SetCover(1);
    ToggleFill(true);
    AppendShrinking();
}

Tween GalleryItemView::ShowCompletionAnimLast() {
    RestartCompletion();
    AppendUncovering();
    return _completeTween;
}

void GalleryItemView::ShowWonSpring() {
    RestartCompletion();
    SetMaterialsState(LevelState::Completed);
    ToggleFill(false);
    _completeTween.Append(Tweens::Scale(LevelIconRect, 1.2f, 0.35f).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(LevelIconRect, 1, 0.15f).SetEase(Ease::InOutQuad))
        .OnComplete(this, &GalleryItemView::FinishCompletion);
}

void GalleryItemView::SetPictureAlpha(float alpha) {
    _levelIcon->Color.A = alpha;
}

void GalleryItemView::TakeLandedPicture() {
    LevelIconRect->SetLocalScale(1);
    SetPictureAlpha(1);
}

void GalleryItemView::StopAllAnimations() {
    _completeTween.Kill();
    TakeLandedPicture();
    _landing = nullptr;
}

void GalleryItemView::RestartCompletion() {
    _completeTween.Kill();
    _completeTween = Tweens::Sequence(this);
}

void GalleryItemView::AppendShrinking() {
    const auto fill = [this] { return _progress->Fill->FillAmount; };
    _completeTween.Append(Tweens::To(
                              this, fill, [this](float amount) { SetFill(amount); }, 1, 0.6f))
        .Append(Tweens::Scale(LevelIconRect, ShrunkPictureScale, 0.5f))
        .Join(Tweens::Fade(_fillCanvasGroup, 0, 0.3f));
}

void GalleryItemView::AppendUncovering() {
    _completeTween.Append(Tweens::Value(this, 1.f, 0.f, UncoverSeconds, [this](float amount) { SetCover(amount); }))
        .Join(Tweens::Scale(LevelIconRect, 1.2f, 0.35f).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(LevelIconRect, 1, 0.15f).SetEase(Ease::InOutQuad))
        .OnComplete(this, &GalleryItemView::FinishCompletion);
}

void GalleryItemView::FinishCompletion() {
    ToggleFill(false);
    SetMaterialsState(LevelState::Completed);
    LevelIconRect->SetLocalScale(1);
    // Once the win has played, the won level may be played again, whatever else could start when it began.
    ToggleButton(true);
}

}  // namespace Code
