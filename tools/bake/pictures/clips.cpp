/*
 * Writes a clip out as one still SVG for each frame and encodes their renderings as a looping
 * WebP. `BakeClips` and `BakeMotion` both end in `BakeClip`, which asks the cache for the file and
 * draws the frames in the callback it hands over. The file is named by the clip's text with its
 * braces still unfilled, and by the pictures it places.
 */
#include "pictures/clips.h"

#include <cmath>
#include <numbers>
#include <regex>

#include "support/jobs.h"

namespace Bake {
namespace {

constexpr int FramesPerSecond = 20;

/// The SVG as it stands at a point of the loop, from 0 to 1.
SourceFile FrameAt(const SourceFile& clip, float time) {
    static const std::regex Animated(R"(\{(-?\d+(?:\.\d+)?)(~|\.\.)(-?\d+(?:\.\d+)?)(?:@(\d*\.?\d+))?\})");
    SourceFile frame{clip.Path, clip.Name, ""};
    auto rest = clip.Text.cbegin();
    for (std::smatch match; std::regex_search(rest, clip.Text.cend(), match, Animated); rest = match[0].second) {
        const float phase = std::fmod(time + (match[4].matched ? std::stof(match[4]) : 0), 1.0f);
        const float share = match[2] == "~" ? (1 + std::sin(2 * std::numbers::pi_v<float> * phase)) / 2 : phase;
        frame.Text += match.prefix();
        frame.Text += fmt::format("{:.4f}", std::lerp(std::stof(match[1]), std::stof(match[3]), share));
    }
    frame.Text.append(rest, clip.Text.cend());
    return frame;
}

void BakeClip(Bakery& bakery, const SourceFile& clip, const std::string& key, const std::string& bundle) {
    const float seconds = ParseNumber(RootAttribute(clip, "data-seconds").value_or("2"), clip.Start(), 0.5f, 10);
    const Path file =
        bakery.Cache.Get({Fingerprint::Pictures, "clip", bakery.Pictures.Compose(clip).Identity}, ".webp", [&] {
            // Half a second, the lower bound passed above, makes 10 frames; the encoder needs at
            // least one.
            const int count = static_cast<int>(seconds * FramesPerSecond);
            std::vector<Image> frames;
            frames.reserve(count);
            for (int frame = 0; frame < count; ++frame)
                frames.push_back(bakery.Pictures.Compose(FrameAt(clip, static_cast<float>(frame) / count)).Render());
            return EncodeLoopingWebp(frames, seconds);
        });
    bakery.Output.Add(key, file, clip.Start(), {.Labels = {"Clip"}, .Bundle = bundle});
}

}  // namespace

void BakeClips(Bakery& bakery) {
    const auto clips = bakery.Read("assets/clips", {".svg"});
    RunJobs("clips", clips.size(),
            [&](std::size_t index) { BakeClip(bakery, clips[index], "clip/" + clips[index].Name, ""); });
}

std::string BakeMotion(Bakery& bakery, const std::string& motion, const std::string& picture, const std::string& name,
                       const std::string& bundle, const Place& place) {
    const auto motions = bakery.Read("assets/motions", {".svg"});
    const auto found = std::ranges::find(motions, motion, &SourceFile::Name);
    if (found == motions.end()) throw ContentError(place, "there is no motion '{}'", motion);

    SourceFile clip = *found;
    // Filled in before baking, so that the picture counts towards the cached file's identity.
    clip.Text = std::regex_replace(clip.Text, std::regex(R"(\$picture)"), picture);
    const std::string key = "clip/" + name;
    BakeClip(bakery, clip, key, bundle);
    return key;
}

}  // namespace Bake
