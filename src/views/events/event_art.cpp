/*
 * Puts an event's hero picture on its disc and dresses the accents around it from the theme. Build
 * comes first, because Show and SizePicture work on the image it stores and on the offsets it
 * records. Show swaps the sprites and takes its scale from CoverScale.
 */
#include "views/events/event_art.h"

#include "events/event_theme.h"
#include "ui/kit/kit.h"

namespace Code {

Sprite EventArt::Picture() const {
    return _hero ? _hero->Sprite : Sprite();
}

void EventArt::Build(Handle<Image> hero, float discSize) {
    _hero = hero;
    _fillMin = hero->Self().OffsetMin();
    _fillMax = hero->Self().OffsetMax();
    const auto [low, high] = Kit::HeroAccents(hero->Self().Parent(), discSize);
    _accents = {low, high};
}

// With art and mask both 100 by 100, scale 1 and position (10, 0), the left edge lies at -40 and
// misses -50. The result is then (2 * 10 + 100) / 100 = 1.2, which brings that edge to -50. Art
// without width or height keeps the settings' scale, so nothing is divided by zero.
float EventArt::CoverScale(Vector2 art, Vector2 mask, const EventArtPositionSettings& settings) {
    const Vector2 at = settings.Position;
    const Vector2 half = art * settings.ScaleFactor / 2.f;
    const bool covers = at.x - half.x <= -mask.x / 2 && at.x + half.x >= mask.x / 2 && at.y - half.y <= -mask.y / 2 &&
                        at.y + half.y >= mask.y / 2;
    if (covers || art.x <= 0 || art.y <= 0) return settings.ScaleFactor;
    return std::max((2 * std::abs(at.x) + mask.x) / art.x, (2 * std::abs(at.y) + mask.y) / art.y);
}

void EventArt::Show(const EventTheme& theme, const EventArtPositionSettings& settings) const {
    _hero->Sprite = theme.Hero;
    // The picture's place on its disc is its mask: the rectangle that it fills at rest.
    const Vector2 mask = _hero->Self().Size();
    _hero->Self().SetAnchoredPosition(settings.Position).SetLocalScale(CoverScale(mask, mask, settings));
    for (int i = 0; i < _accents.Count(); ++i) _accents[i]->Sprite = theme.Accents.GetOr(i);
}

void EventArt::ShowAccents(bool shown) const {
    for (const Handle<Image>& accent : _accents) accent->SetActive(shown);
}

void EventArt::SizePicture(Vector2 size) const {
    Node& picture = _hero->Self();
    if (size.x > 0 && size.y > 0) {
        picture.SetAnchor({0.5f, 0.5f}).SetOffsets(-size / 2.f, size / 2.f);
    } else {
        picture.SetAnchors({0, 0}, {1, 1}).SetOffsets(_fillMin, _fillMax);
    }
}

}  // namespace Code
