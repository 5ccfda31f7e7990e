#include "meta/collections/collections_widget.h"

#include "content/data/level_collection.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(CollectionsWidget);

void CollectionsWidget::Build() {
    const Kit::Box card = BuildCard(Theme::Berry, nullptr, {}, "event.show");
    _timer->Icon->Sprite = Sprite("glyph/image-fill");
    _newBadge = Kit::Badge(card, "common.new", Theme::Red).Top(28).Right(28);

    const auto locked = Kit::Group(card, "Locked").Size(460, 124).Left(50).Bottom(36);
    _lockedGo = locked;
    Kit::Rounded(locked, Theme::Shade, 40);
    Kit::Icon(locked, "emoji/locked", 80).Left(20);
    _lockedText = Kit::Text(locked, {}, Theme::Small.In(Theme::White)).FillWidth(110, 20);
}

void CollectionsWidget::ShowInvoke() {
    TopCardView::ShowInvoke();
    OnShow.Raise();
}

void CollectionsWidget::Setup(const LevelCollection& collection) {
    ResetIsShowed();
    SetColors({collection.UpperCollectionColor, collection.BottomPanelColor});
    _newBadge->Face->Color = collection.UpperNewColor;
    _title->SetTerm(collection.Term);
    _hero->Sprite = collection.MainImage;
    _hero->Self().SetAnchoredY(collection.BannerPositionY);
    _timer->Caption->SetText(std::to_string(collection.Levels.Count()));
}

void CollectionsWidget::SetLockedState(bool isLocked) {
    _lockedGo->SetActive(isLocked);
    _button->SetActive(!isLocked);
    _bgButton->Interactable = !isLocked;
}

void CollectionsWidget::SetLockedText(int levelsToUnlocked) {
    _lockedText->SetText(
        Localization::Translate("collection_event.locked", {{"complete_levels", std::to_string(levelsToUnlocked)}}));
}

}  // namespace Code
