/*
 * Times what saving a large player model costs the calling thread. AddLongCareer fills the model
 * once, and Saving then serializes and writes it a hundred times, reporting the median time, that
 * time as a share of a frame, and the size of the JSON.
 */
#include "bench/benchmark.h"
#include "engine/scene/loop.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/saves/player_model_serializer.h"
#include "playerdata/saves/serialization_utils.h"

namespace {

using namespace Code;

/// A player with 1,500 completed levels, halfway through a large one.
void AddLongCareer(PlayerModel& model) {
    for (int level = 0; level < 1500; ++level) {
        const std::string id = Format("level_picture_{0}", level);
        model.CompletedLevels.Add(id);
        model.RowedLevels.Add(id);
        // Spreads the ids over tags 0 to 7; level 1499, for one, goes to tag 3.
        model.CompletedLevelsByTag[level % 8].Add(id);
        model.PictureCompleteCount[id] = 1;
        model.LevelMinFails[id] = level % 3;
    }
    const auto board = model.LevelProgress["level_unfinished"] = New<LevelProgress>();
    // Fills a 20 by 20 square row by row: cell 45 becomes {5, 2}.
    for (int cell = 0; cell < 400; ++cell) board->OpenedCells.Add({cell % 20, cell / 20});
}

// The cipher and the files are the writer thread's share.
void Saving(Bench::Report& report) {
    PlayerModel model;
    AddLongCareer(model);
    std::vector<double> samples;
    {
        PlayerModelSerializer serializer;
        serializer.TryRead();
        for (int sample = 0; sample < 100; ++sample) {
            // Serialize runs inside the timed lambda, so its cost counts along with that of Write.
            samples.push_back(Bench::Milliseconds([&] { serializer.Write(SerializationUtils::Serialize(model), ""); }));
        }
    }
    const double mainThread = Bench::Median(samples);
    report.push_back({"main thread", mainThread, "ms"});
    report.push_back({.Name = "main thread over a frame",
                      .Value = mainThread / (Loop::FrameSeconds * 1000),
                      .Unit = "times",
                      .Key = "save_share_of_frame"});
    report.push_back({"save size", static_cast<double>(PlayerModelSerializer::LastJsonOutput().size()) / 1000, "kB"});
    Loop::Shutdown();
}

}  // namespace

REGISTER_BENCHMARK("saving", Saving);
