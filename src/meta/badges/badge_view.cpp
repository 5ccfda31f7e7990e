/*
 * Builds a picture with a title below it and lets the owner change both. Build must run before the
 * setters, which use the handles it fills.
 */
#include "meta/badges/badge_view.h"

#include "ui/kit/kit.h"

namespace Code {

namespace {

constexpr float PictureSize = 200;

}  // namespace

void BadgeView::Build() {
    const auto column = Kit::Place(this).Size(PictureSize, PictureSize + 64).AsColumn(Theme::Gap);
    _image = Kit::Icon(column, {}, PictureSize);
    _title = Kit::Text(column, {}, Theme::Strong).Hidden();
}

void BadgeView::SetSprite(const Sprite& sprite) {
    _image->Sprite = sprite;
}

void BadgeView::SetSpriteState(bool isUnlocked) {
    // An unlocked badge gets a default material, which takes the silhouette off again.
    _image->Material = isUnlocked ? Material() : Material::Silhouette().SetFloat("_TintAmount", 1);
}

void BadgeView::SetTitle(bool isActive, std::string_view term) {
    _title->SetActive(isActive);
    if (isActive && !term.empty()) _title->SetTerm(term);
}

}  // namespace Code
