/*
 * Fills the gallery card of one collection and switches it between open and locked. Setup stores
 * the id, texts and both sprites, and SetLockedState later chooses which sprite is shown. Counts
 * and terms are kept in fields, so Translate can write the texts again at a change of language.
 */
#include "meta/collections/collections_widget.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(CollectionsWidget);

void CollectionsWidget::Build() {
    const Kit::Box card = BuildCard(Theme::Berry, nullptr, {}, "event.show");
    // The base card's timer plate shows the picture count here, hence the different icon;
    // Translate writes its caption.
    _timer->Icon->Sprite = Sprite("glyph/image-fill");
    _newBadge = Kit::Badge(card, "common.new", Theme::Red).Top(28).Right(28);

    const auto locked = Kit::Group(card, "Locked").Size(460, 124).Left(50).Bottom(36).Hidden();
    _lockedGo = locked;
    Kit::Rounded(locked, Theme::Shade, 40);
    Kit::Icon(locked, "emoji/locked", 80).Left(20);
    _lockedText = Kit::Text(locked, {}, Theme::Small.In(Theme::White)).FillWidth(110, 20);
}

void CollectionsWidget::Awake() {
    // The id is read at the click, so a card that has been set up again reports its new
    // collection.
    OnClick.Connect(this, [this] { OnButtonClick.Raise(_id); });
    Localization::OnLanguageChanged().Connect(this, &CollectionsWidget::Translate);
    Translate();
}

void CollectionsWidget::ShowInvoke() {
    TopCardView::ShowInvoke();
    OnShow.Raise();
}

// Shows or hides the lock but does not touch the hero's sprite: the art appears once
// SetLockedState is called.
void CollectionsWidget::Setup(std::string id, std::string collectionTerm, int levelCount, const Sprite& bgSprite,
                              const Sprite& bgLockedSprite, float yBgOffset, bool isLocked) {
    ResetIsShowed();
    _levelsCount = levelCount;
    _id = std::move(id);
    _unlockedSprite = bgSprite;
    _lockedSprite = bgLockedSprite;
    _collectionTerm = std::move(collectionTerm);
    _hero->Self().SetAnchoredY(yBgOffset);
    Translate();
    ShowLocked(isLocked);
}

void CollectionsWidget::SetPanelsColors(Color bottomPanelColor, Color upperNewPanelColor, Color upperCollectionColor) {
    // SetColors takes the upper colour first, the reverse of this method's parameter order.
    SetColors({upperCollectionColor, bottomPanelColor});
    _newBadge->Face->Color = upperNewPanelColor;
}

void CollectionsWidget::ShowLocked(bool isLocked) {
    _lockedGo->SetActive(isLocked);
    _button->SetActive(!isLocked);
    // The card's background is a button too, so hiding the open button alone would still let a
    // locked card be clicked.
    _bgButton->Interactable = !isLocked;
}

void CollectionsWidget::SetLockedState(bool isLocked) {
    ShowLocked(isLocked);
    _hero->Sprite = isLocked ? _lockedSprite : _unlockedSprite;
}

void CollectionsWidget::SetLockedText(int levelsToUnlocked) {
    _levelsToUnlock = levelsToUnlocked;
    Translate();
}

void CollectionsWidget::Translate() {
    if (!_collectionTerm.empty()) _title->SetText(Localization::Translate(_collectionTerm));
    // Both texts use the placeholder complete_levels, but for different numbers: levels still
    // needed here, pictures in the collection below.
    _lockedText->SetText(
        Localization::Translate(_levelLockedTerm, {{"complete_levels", std::to_string(_levelsToUnlock)}}));
    _timer->Caption->SetText(
        Localization::Translate("collection_event.pictures", {{"complete_levels", std::to_string(_levelsCount)}}));
}

}  // namespace Code
