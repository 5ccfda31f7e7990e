#pragma once

#include <functional>
#include <optional>

#include "content/configs/configs_provider.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "levels/level_start_data.h"
#include "play/play_test.h"
#include "playerdata/model/level_progress.h"
#include "support/drawn_board.h"

/// Plays a board that the test draws itself, in the real game and by touches, with no combo rewards:
///
///     Play({">.^"});
///     Do("cell 2 0");
class BoardTest : public PlayTest {
protected:
    BoardTest();

    /// See `DrawBoard`. Change `Start`, `Data` and the configs first.
    void Play(const Code::List<std::string>& rows);
    /// Leaves the level as it is, and enters it again.
    void Reenter();
    /// Plays the board anew on a phone's window and on a 3:4 one, and checks each once play has begun.
    void PlayOnEachWindow(const Code::List<std::string>& rows, const std::function<void()>& check);
    /// The same with the board of a shipped level, laid out as that level lays it out.
    void PlayOnEachWindow(const std::string& level, const std::function<void()>& check);

    /// What the view shows between the bars clear of the soft edges there and at the window's sides, in the world.
    static Code::Rect ClearView();
    /// A shipped level's picture, loaded as the game loads it.
    Code::Ref<Code::LevelData> LoadLevel(const std::string& id);
    /// The rows and columns of the grid that lie whole in the view between the bars, beyond every one in view that
    /// holds a tile where the view shows clear of its soft edges, on the side of the view that way, or on both sides
    /// along a way of 0; each named as it reads in a message.
    static Code::List<std::string> EmptyLinesInView(const Code::LevelData& data, Code::Vector2 toward = {0, 0});
    /// How much of the tile at the view's left and right edge lies past the soft edge there, under it or beyond the
    /// window, as a share of the tile: none at a side where the tiles of the rows that show clear end in view. At its
    /// top and bottom, how far the tiles of the columns that show clear reach past the soft edge of the bars' ground,
    /// in tiles: none where they end in view.
    struct EdgeTiles {
        std::optional<float> Left;
        std::optional<float> Right;
        std::optional<float> Top;
        std::optional<float> Bottom;
    };
    static EdgeTiles EdgeTilesHidden(const Code::LevelData& data);

    Code::ConfigsProvider& Configs() const;
    Code::LevelContext& Level() const;
    Code::LevelProgress& Progress() const { return *Level().LevelProgress(); }
    Code::LevelImageEntity& Cell(int x, int y) const;
    Code::Ref<Code::LevelStartData> Start = Code::New<Code::LevelStartData>();
    Code::Ref<Code::LevelData> Data;
};
