/*
 * Plays a score with FluidSynth into a buffer of samples. KeyEvents turns the notes of the voices
 * into one time-ordered list of strikes and releases, Player renders the sound between them, and
 * Synthesize then shapes the ending and sets the level. A voice's index is its channel both in the
 * events and in the Player's set-up, so the two must count alike.
 */
#include "sounds/synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace Bake {
namespace {

constexpr float LoopTailSeconds = 4;
constexpr float FadedShare = 0.35f;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;

std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * SampleRate));
}

struct KeyEvent {
    std::size_t Sample;
    int Velocity;  // 0 lets go
    int Channel;
    int Pitch;

    // Compares the members in the order they are declared. At the same sample a release, with
    // velocity 0, thus comes before a strike, so a note that follows at once on the same key is
    // not cut off.
    auto operator<=>(const KeyEvent&) const = default;
};

/// A key that is struck again while it rings is only let go at the end of its last note.
std::vector<KeyEvent> KeyEvents(const Score& score) {
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(score.Voices); ++channel) {
        const auto& notes = score.Voices[channel].Notes;
        for (const Note& note : notes) {
            const float end = note.Start + note.Seconds;
            events.push_back({ToSamples(note.Start), note.Velocity, channel, note.Pitch});
            // Struck at 0 and at 0.5 for 0.9 seconds each, a key is released only at 1.4; a
            // release at 0.9 would cut the second note short.
            if (std::ranges::none_of(notes, [&](const Note& next) {
                    return next.Pitch == note.Pitch && next.Start > note.Start && next.Start < end;
                }))
                events.push_back({ToSamples(end), 0, channel, note.Pitch});
        }
    }
    std::ranges::sort(events);
    return events;
}

class Player {
public:
    Player(const Score& score, const Path& soundFont) {
        // The library sets up shared tables and samples without a lock of its own.
        const std::scoped_lock lock(_setUp);
        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", SampleRate);
        // Samples are loaded as presets are selected, so the selection below has to stay under the
        // lock as well.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
        _synth.reset(new_fluid_synth(_settings.get()));
        const int font = fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0);
        if (font == FLUID_FAILED) throw std::runtime_error("cannot read the sound font " + soundFont.string());

        for (int channel = 0; const Voice& voice : score.Voices) {
            fluid_synth_program_select(_synth.get(), channel, font, voice.Instrument.Bank, voice.Instrument.Program);
            // Pans of -1, 0 and 1 become 1, 64 and 127.
            fluid_synth_cc(_synth.get(), channel, PanControl, 64 + static_cast<int>(63 * voice.Pan));
            fluid_synth_cc(_synth.get(), channel++, ReverbControl, static_cast<int>(127 * score.Reverb));
        }
    }

    // Needs sorted events, as it only renders forwards. Events past the length are clamped to it
    // and add no sound.
    StereoSamples Play(const std::vector<KeyEvent>& events, std::size_t length) {
        for (const KeyEvent& event : events) {
            RenderUpTo(std::min(event.Sample, length));
            fluid_synth_noteon(_synth.get(), event.Channel, event.Pitch, event.Velocity);
        }
        RenderUpTo(length);
        return std::move(_samples);
    }

private:
    void RenderUpTo(std::size_t end) {
        const std::size_t start = _samples.size();
        if (end <= start) return;
        _samples.resize(end);
        // Taken after the resize, which may move the samples. Left and right alternate in one
        // buffer, so both sides are written to it, at offsets 0 and 1 with a stride of 2.
        float* first = _samples[start].data();
        fluid_synth_write_float(_synth.get(), static_cast<int>(end - start), first, 0, 2, first, 1, 2);
    }

    inline static std::mutex _setUp;
    // Declared before the synth, so that it is destroyed after it.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
    StereoSamples _samples;
};

void WrapTailAround(StereoSamples& samples, std::size_t length) {
    for (std::size_t index = length; index < samples.size(); ++index) {
        // The remainder lets a tail longer than the loop wrap several times: with a length of
        // 44100, sample 100000 lands on 11800.
        for (const int side : {0, 1}) samples[index % length][side] += samples[index][side];
    }
    samples.resize(length);
}

void FadeOut(StereoSamples& samples) {
    const float fade = FadedShare * static_cast<float>(samples.size());
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // Stays at 1 until the last 35% of the sound, then falls to 0 at the last sample. Squared,
        // it leaves a quarter of the level halfway through the fade.
        const float left = std::min(1.0f, static_cast<float>(samples.size() - 1 - index) / fade);
        for (float& value : samples[index]) value *= left * left;
    }
}

void SetPeak(StereoSamples& samples, const Score& score) {
    float peak = 0;
    for (const auto& [left, right] : samples) peak = std::max({peak, std::abs(left), std::abs(right)});
    if (peak < 1e-5f) throw ContentError(score.Place, "'{}' is silent", score.Name);
    // A peak of -20 dB is an amplitude of 0.1, so samples that reach 0.5 are scaled by 0.2.
    const float gain = std::pow(10.0f, score.Peak / 20) / peak;
    for (auto& sample : samples) sample = {sample[0] * gain, sample[1] * gain};
}

}  // namespace

StereoSamples Synthesize(const Score& score, const Path& soundFont) {
    const std::size_t length = ToSamples(score.Seconds);
    const std::size_t tail = score.Loops ? ToSamples(LoopTailSeconds) : 0;
    StereoSamples samples = Player(score, soundFont).Play(KeyEvents(score), length + tail);
    if (score.Loops)
        WrapTailAround(samples, length);
    else
        FadeOut(samples);
    // Comes last, because wrapping and fading change the peak.
    SetPeak(samples, score);
    return samples;
}

}  // namespace Bake
