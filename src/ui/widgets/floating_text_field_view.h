#pragma once

#include "engine/tween/tween.h"
#include "engine/world/sprite_renderer.h"
#include "ui/view.h"

namespace Code {

/// A text and an icon that rise from the board and fade. At scale 1 they are about one cell tall.
class FloatingTextFieldView : public Behaviour {
public:
    void Build();

    /// It goes back to its pool by itself. It keeps within `room` of the world, as between the level's bars, and within
    /// the window's sides, with the screens' margin; an empty one is the whole window. It keeps so wherever the camera
    /// moves meanwhile, the room standing where it stood in the window.
    void ShowText(Vector2 position, std::string_view text, const Sprite& icon, float scale, const Rect& room = {});
    /// Fades from where it stands within `duration` and goes back to its pool, instead of rising on.
    void FadeAway(float duration);
    void Dispose();

    /// One cell tall at scale 1, in the world, and how far it rises.
    static constexpr float Height = 0.8f;
    static constexpr float Rise = 1.2f;
    /// How long it shows, from its start to the end of its fade.
    static float Seconds();
    /// The share of its rise that it has come up by that long after it began.
    static float RisenAfter(float seconds);

    /// What its text and icon cover around where it stands, at scale 1, as laid out by the last `ShowText`.
    const Rect& Extent() const { return _extent; }
    /// Where a text of that extent and scale that would begin at `position` begins, kept whole within `room` and the
    /// window up to the top of its rise; as `ShowText` places it.
    static Vector2 InView(Vector2 position, const Rect& extent, float scale, const Rect& room = {});

private:
    void LateUpdate() override;
    void Place();
    /// Kept whole within the room and the window, up to `rise` above.
    static Vector2 Kept(Vector2 position, const Rect& extent, float scale, const Rect& room, float rise);
    void SetAlpha(float alpha);
    float Alpha() const;

    Handle<Label> _text;
    Handle<SpriteRenderer> _icon;
    Tween _tween;
    Rect _extent;
    /// Where it began and how far it has risen since, in the world, and its room as a share of the window.
    Vector2 _start;
    float _scale = 1;
    float _risen = 0;
    Rect _room;
};

}  // namespace Code
