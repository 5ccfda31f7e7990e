#include "ui/widgets/gallery_picture_material.h"

#include "content/configs/view_kinds.h"

namespace Code {

Engine::Material GalleryPictureMaterial(GalleryIconsType type) {
    switch (type) {
        case GalleryIconsType::Hidden: return Engine::Material::Silhouette();
        case GalleryIconsType::Visible: return {};
        // On the card's white, so that a lemon or a sun keeps its shape as a bear does.
        case GalleryIconsType::Grayscale: return Engine::Material::GreyOnWhite();
    }
    throw std::out_of_range("iconsType");
}

}  // namespace Code
