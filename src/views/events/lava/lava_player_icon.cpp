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
    _text = Kit::OutlinedText(this, {}, LetterSize, Theme::Ink.WithAlpha(0.6f)).Width(Size);
}

void LavaPlayerIcon::Awake() {
    Localization::OnLanguageChanged().Connect(this, &LavaPlayerIcon::Translate);
    Translate();
}

void LavaPlayerIcon::Setup(const PlayerIconData& data) {
    Rect->SetLocalScale(1);
    Canvas->OverrideSorting = false;
    _isPlayer = !data.IsBot;
    _bgImage->Color = data.Color;
    _frameImage->Sprite = Sprite(_isPlayer ? "lava/frame_player" : "lava/frame_bot");
    // The icon is drawn small on the map, and smaller still on a barrel, where its letter or word still reads at the
    // type scale's smallest size; a bot's single letter takes more of the badge than the player's word.
    _text->FontSize = _isPlayer ? WordSize : LetterSize;
    if (_isPlayer) {
        Translate();
    } else {
        _text->SetText(data.Char);
    }
}

void LavaPlayerIcon::Translate() {
    if (_isPlayer) _text->SetText(Localization::Translate(PlayerTerm));
}

}  // namespace Code
