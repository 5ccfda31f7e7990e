#pragma once

#include <cmath>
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
    /// Plays the board anew on a phone's window and on a 3:4 one, and on `more` windows too, and checks each once play
    /// has begun.
    void PlayOnEachWindow(const Code::List<std::string>& rows, const std::function<void()>& check,
                          std::initializer_list<Code::Vector2Int> more = {});
    /// The same with the board of a shipped level, laid out as that level lays it out, and on `more` windows too.
    void PlayOnEachWindow(const std::string& level, const std::function<void()>& check,
                          std::initializer_list<Code::Vector2Int> more = {});

    /// The board drawn in `rows` with the arrow at `column` and `row`, counted from the top, free to fly off up: the
    /// cells above it hold no arrows, as a lane through a picture does. Play opens on a move in sight, so a board of up
    /// arrows that should open on its middle needs one there.
    static Code::List<std::string> WithAMoveAt(Code::List<std::string> rows, int column, int row);
    /// A solid board of up arrows with such a move in its middle.
    static Code::List<std::string> SolidWithAMove(int columns, int rows);

    /// What the view shows between the bars clear of the soft edges there and at the window's sides, in the world.
    static Code::Rect ClearView();
    /// A shipped level's picture, loaded as the game loads it.
    Code::Ref<Code::LevelData> LoadLevel(const std::string& id);
    /// The id of a daily level on the shipped calendar that shows `picture`, as "flat/saxophone": the calendar holds
    /// the days around the day it was made on, so that a named day leaves it as time goes by, while each picture comes
    /// round again in turn.
    std::string DailyLevel(const std::string& picture);
    /// The rows and columns of the grid that lie whole in the view between the bars, beyond every one in view that
    /// holds a tile where the view shows clear of its soft edges, on the side of the view that way, or on both sides
    /// along a way of 0; each named as it reads in a message.
    static Code::List<std::string> EmptyLinesInView(const Code::LevelData& data, Code::Vector2 toward = {0, 0});
    /// Where the tiles of the rows that show clear go on past the soft edge at the view's left or right side, how far
    /// the window's side lies off the nearest line between two columns, in tiles: none at a side where they end clear
    /// of it. At its top and bottom, how far the tiles of the columns that show clear reach past the end of what the
    /// view shows between the bars, in tiles: none where they end clear of the soft edge of the bars' ground.
    struct EdgeTiles {
        std::optional<float> Left;
        std::optional<float> Right;
        std::optional<float> Top;
        std::optional<float> Bottom;
    };
    static EdgeTiles EdgeTilesCut(const Code::LevelData& data);
    /// Whether the board's tiles reach past the window's sides, so that the view cuts it there: a board that all but
    /// fits shows every column, its rim under the soft edges.
    static bool GoesOnPastTheSides();
    /// How far an edge that lines of tiles reach past by that much lies off the nearest line between two of them.
    static float OffBetweenLines(float past) { return std::abs(past - std::round(past)); }
    /// How near the line between two rows the view's ends can be cut, over the sizes that keep every column in view of
    /// a board whose columns fit as far out as a tile can be touched, where `top` and `foot` rows lie past the ends of
    /// a room `held` rows tall now, to within the sizes that an opening tries; 0 where its columns do not fit so. Cut
    /// at one end, the other stands whole at its soft edge, so that only the size moves the cut; cut at both, the two
    /// ends share what lies past them.
    static float CleanestRowCut(std::optional<float> top, std::optional<float> foot, float held);

    Code::ConfigsProvider& Configs() const;
    Code::LevelContext& Level() const;
    Code::LevelProgress& Progress() const { return *Level().LevelProgress(); }
    Code::LevelImageEntity& Cell(int x, int y) const;
    Code::Ref<Code::LevelStartData> Start = Code::New<Code::LevelStartData>();
    Code::Ref<Code::LevelData> Data;
};
