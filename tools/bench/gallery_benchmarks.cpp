#include "bench/benchmark.h"
#include "drive/level_launcher.h"
#include "drive/photographer.h"
#include "engine/assets/baked_pictures.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/injection/container.h"
#include "meta/gallery/gallery_grid.h"
#include "meta/gallery/gallery_view.h"

namespace {

using namespace Code;

/// Units a second: about a screenful, kept up to the end of the list.
constexpr float ScrollSpeed = 2000;
constexpr int IdleFrames = 180;
constexpr int Rounds = 3;

void GalleryScroll(Bench::Report& report) {
    Platform::TemporaryFolder folder;
    Drive::DriverOptions options;
    options.DataFolder = folder.Root();
    options.Seed = 1;
    Drive::Driver driver(options);
    Engine::BakedPictures::DecodeInBackground();
    Drive::OpenGallery(driver);

    Drive::Photographer photographer;
    Engine::DrawList list;
    const auto build = [&] {
        driver.RunFrames(1);
        Engine::Drawable::DrawAll(list);
    };
    const auto replay = [&] {
        photographer.Renderer().Draw(list);
        photographer.Renderer().Finish();
    };

    std::vector<double> allocations;
    allocations.reserve(IdleFrames);
    for (int frame = 0; frame < IdleFrames; ++frame) {
        const long before = Bench::AllocationCount();
        build();
        allocations.push_back(Bench::AllocationCount() - before);
    }
    replay();

    // A round scrolls the whole list, down and then back up in turn, as a player looks through it.
    const GalleryGrid& grid = *Container::Current()->Resolve<GalleryGrid>();
    int round = 0;
    Bench::InRounds(report, Rounds, [&](Bench::Report& measured) {
        const bool isDown = round++ % 2 == 0;
        const auto isAtEnd = [&] {
            return isDown ? grid.ScrollOffset() >= grid.MaxScrollOffset() : grid.ScrollOffset() <= 0;
        };
        std::vector<double> frames, ratios, extras, gaps;
        while (!isAtEnd()) {
            grid.View->GalleryScrollRect->Velocity.y = isDown ? ScrollSpeed : -ScrollSpeed;
            double built = 0;
            frames.push_back(Bench::Milliseconds([&] {
                built = Bench::Milliseconds(build);
                replay();
                photographer.Renderer().UploadAhead(list);
            }));
            const double replayed = Bench::ReplayMilliseconds(replay);
            ratios.push_back(frames.back() / replayed);
            gaps.push_back((frames.back() - built) / replayed);
            extras.push_back(frames.back() - replayed);
        }
        std::ranges::sort(extras);
        measured.push_back({"frame", Bench::Median(frames), "ms"});
        measured.push_back({"draw calls", static_cast<double>(list.Calls().size())});
        // The frames in which a row of pictures is loaded or uploaded are the slowest few.
        measured.push_back({"slow frame beyond replay", extras[extras.size() * 95 / 100], "ms"});
        measured.push_back({.Name = "software frames a second",
                            .Value = 1000 / Bench::Median(frames),
                            .Floor = 60,
                            .TakesHighestRound = true});
        measured.push_back(
            {.Name = "frame over replay", .Value = Bench::Median(ratios), .Unit = "times", .Key = "frame_over_replay"});
        // The first replay of a list just scrolled, with the picture uploaded ahead, against its replays after: the
        // frame's figure sways with it from run to run.
        measured.push_back({"its replay over a replay alone", Bench::Median(gaps), "times"});
    });
    report.push_back({.Name = "idle heap allocations",
                      .Value = Bench::Median(allocations),
                      .Unit = "a frame",
                      .Key = "idle_allocations"});
}

}  // namespace

REGISTER_BENCHMARK("gallery-scroll", GalleryScroll);
