/*
 * Plays sources and reads the result back from SDL_mixer's own channels and volumes, or from the
 * source where there is no device. Each test first opens a device through Open and holds it until
 * it ends, then makes sources with SourceOf or, in the last test, decodes the sound files through
 * the mixer to measure their samples.
 */
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <span>

#include "engine/assets/asset_reader.h"
#include "engine/audio/audio_source.h"
#include "platform/audio_device.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class Audio : public EngineTest {
protected:
    static Platform::AudioDevice Open(const char* driver) {
        // SDL reads this variable when audio starts, so it is set before the return constructs the
        // device; the 1 replaces what an earlier test left.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return {};
    }

    static AudioSource& SourceOf(const std::string& key) {
        AudioSource& source =
            *Node::Build("Source", nullptr, [](Node& node) { node.Add<AudioSource>(); }).Get<AudioSource>();
        source.Clip = ReadAsset<AudioClip>(key);
        return source;
    }
};

TEST_F(Audio, SourcesFollowTheirGroupAndStopWithTheirNode) {
    const auto device = Open("dummy");
    AudioMixer mixer({{"sfx volume", -6}, {"lobby music volume", 0}});
    AudioSource& effect = SourceOf("sound/stage_win");
    AudioSource& music = SourceOf("sound/lobby_music");
    effect.OutputGroup = mixer.FindGroup("sfx");
    effect.Volume = 0.5f;
    music.OutputGroup = mixer.FindGroup("lobby music");
    effect.Play();
    music.Play();
    // The group's -6 dB lets about half through, 10^(-6/20) = 0.501, and the source's own 0.5
    // halves it again: 128 / 4 = 32.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    EXPECT_TRUE(Mix_Playing(0) && Mix_PlayingMusic());

    mixer.SetFloat("lobby music volume", AudioMixerGroup::Silence);
    Loop::Frame();
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);

    effect.Self().Destroy();
    music.SetActive(false);
    EXPECT_FALSE(Mix_Playing(0) || Mix_PlayingMusic());
}

TEST_F(Audio, WithNoDeviceASourceStillKeepsTime) {
    const auto device = Open("none-such");
    EXPECT_FALSE(Platform::AudioDevice::Current());
    AudioSource& source = SourceOf("sound/stage_win");
    source.Play();
    Loop::Run(source.Clip->Length - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Loop::Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ASoundWhoseFileIsGoneStaysSilentAndSaysSo) {
    const auto device = Open("dummy");
    AudioSource& source = SourceOf("sound/stage_win");
    // The reader throws, and Play must log that failure rather than pass it on.
    source.Clip = New<AudioClip>(
        "sound/gone", 1.f, []() -> std::string { throw std::runtime_error("Cannot read the asset \"sound/gone\""); });
    EXPECT_NO_THROW(source.Play());
    EXPECT_FALSE(Mix_Playing(-1));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("sound/gone")));
}

float PeakDecibels(std::span<const std::int16_t> samples) {
    // Starting the peak at 1 keeps the logarithm finite: silence gives about -90 dB, and a peak of
    // 32768 gives 0.
    int peak = 1;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(static_cast<float>(peak) / 32768);
}

TEST_F(Audio, EverySoundIsQuietPromptAndAsLongAsItSays) {
    // Both stereo channels are counted: of 88200 samples a second, a twentieth is 4410 and a
    // five-hundredth 176.
    constexpr int SamplesPerSecond = 2 * 44100;
    const auto device = Open("dummy");
    const List<std::string> keys = AssetFiles::KeysWithLabel("Sound");
    EXPECT_FALSE(keys.IsEmpty());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Ref<AudioClip> clip = ReadAsset<AudioClip>(key);
        const std::string bytes = clip->ReadBytes();
        // The stream reads from bytes in place, so bytes must outlive the load; the 1 has the
        // mixer close the stream.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> decoded(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), Mix_FreeChunk);
        ASSERT_TRUE(decoded);
        const std::span samples(reinterpret_cast<const std::int16_t*>(decoded->abuf), decoded->alen / 2);
        const float peak = PeakDecibels(samples);
        EXPECT_NEAR(static_cast<float>(samples.size()) / SamplesPerSecond, clip->Length, 0.01f);
        EXPECT_NEAR(peak, -18, 10);
        if (key.ends_with("_music")) continue;
        EXPECT_LE(clip->Length, 3);
        EXPECT_GT(PeakDecibels(samples.first(SamplesPerSecond / 20)), peak - 24) << "it starts late";
        EXPECT_LT(PeakDecibels(samples.last(SamplesPerSecond / 500)), -50) << "it ends with a click";
    }
}

}  // namespace
