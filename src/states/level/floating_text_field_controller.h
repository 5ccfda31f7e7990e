#pragma once

#include "engine/render/sprite.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class FloatingTextFieldView;
class GameVariables;
class LevelContext;
class LevelImageContext;

/// Lets short texts rise from the board, between the level's bars.
class FloatingTextFieldController : public Service {
public:
    static constexpr const char* GoldenCellAcquiredText = "+1";

    /// A text rises from about `position` to where it stands over none of the arrows still to play nearby, where the
    /// board leaves such a spot. Texts that would rise from the same spot while one still shows there, as from tiles
    /// opened under a bar, rise stacked one beside another, away from the bar into the room; a spot that has more than
    /// a few leaves the rest out.
    void SpawnText(Vector2 position, const std::string& text, const Sprite& sprite, float scale);
    /// From the tile there; none from a tile out of the window, as the magnet opens far off on a big board.
    void SpawnGoldenCellText(Vector2 position);
    /// Takes the texts still rising off the board within `duration`, as the board gives way to the win; a text that
    /// rises after that leaves as fast.
    void FadeAway(float duration);

private:
    Vector2 ClearOfArrows(Vector2 from, const Rect& extent, float scale) const;

    List<Handle<FloatingTextFieldView>> _shown;
    /// Where each text that still shows began to rise, when, and until when it shows.
    struct Start {
        Vector2 Position;
        /// Across what its text and icon cover, in the world, from its position.
        Vector2 Span;
        float Scale = 1;
        float Began = 0;
        float Until = 0;
    };
    List<Start> _starts;
    /// Set while the board is giving way: how long a new text has to leave.
    float _fadeAway = 0;
    ConfigsProvider& _configs = Inject();
    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    GameVariables& _variables = Inject();
};

}  // namespace Code
