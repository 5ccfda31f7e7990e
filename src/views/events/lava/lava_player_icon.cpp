#include "views/events/lava/lava_player_icon.h"

#include "events/lava/lava_event_controller.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(LavaPlayerIcon);

void LavaPlayerIcon::Build() {
    Rect = Kit::Place(this).Size(Size).Pivot(0.5f, 0.5f);
    Canvas = Kit::Layer(Self(), 0);
    Canvas->OverrideSorting = false;
    Kit::Icon(this, "ui/shadow", Size * 1.1f, Theme::Ink.WithAlpha(0.25f)).AtY(-10);
    _bgImage = Kit::Icon(this, "lava/badge", Size);
    _frameImage = Kit::Icon(this, "lava/frame_bot", Size);
    _text = Kit::OutlinedText(this, {}, LetterSize, Theme::Ink.WithAlpha(0.6f)).Width(WordWidth);
}

void LavaPlayerIcon::Setup(const PlayerIconData& data) {
    Rect->SetLocalScale(1);
    Canvas->OverrideSorting = false;
    _bgImage->Color = data.Color;
    _frameImage->Sprite = Sprite(data.IsBot ? "lava/frame_bot" : "lava/frame_player");
    // The icon is drawn small on the map, and smaller still on a barrel, where its letter or word still reads at the
    // type scale's smallest size; a bot's single letter takes more of the badge than the player's word.
    _text->FontSize = data.IsBot ? LetterSize : WordSize;
    if (data.IsBot) {
        _text->SetText(data.Char);
    } else {
        _text->SetTerm(PlayerTerm);
    }
}

}  // namespace Code
