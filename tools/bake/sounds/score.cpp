/*
 * Turns the text of score files into Score values. ReadScores takes the lines in order: one that
 * opens with 'sound' starts a score, one that opens with an instrument starts a voice in it, and
 * one that opens with '|' goes on with the last voice. The other words of a voice's line go
 * through a single VoiceWriter, whose clock, step, ring and velocity last from line to line until
 * the next voice resets them. What does not fit raises a ContentError with its place.
 */
#include "sounds/score.h"

#include <fmt/ranges.h>

#include <map>
#include <ranges>

namespace Bake {
namespace {

// The synthesizer plays each voice on the channel of its index, and FluidSynth has 16 channels by
// default.
constexpr std::size_t MaxVoices = 16;

// Bank and program, both counted from zero; bank 128 holds the drum kits.
const std::map<std::string, Instrument> Instruments = {
    {"keys", {0, 4}},        {"celesta", {0, 8}},   {"glockenspiel", {0, 9}}, {"musicbox", {0, 10}},
    {"vibraphone", {0, 11}}, {"marimba", {0, 12}},  {"xylophone", {0, 13}},   {"bass", {0, 32}},
    {"pizzicato", {0, 45}},  {"harp", {0, 46}},     {"timpani", {0, 47}},     {"panflute", {0, 75}},
    {"pad", {0, 89}},        {"kalimba", {0, 108}}, {"woodblock", {0, 115}},  {"taiko", {0, 116}},
    {"breath", {0, 121}},    {"drums", {128, 0}},
};

const std::map<std::string, int> Drums = {
    {"kick", 36},  {"rim", 37},    {"clap", 39},   {"tom", 41},      {"tambourine", 54}, {"splash", 55}, {"bongo", 60},
    {"conga", 63}, {"cabasa", 69}, {"claves", 75}, {"triangle", 81}, {"shaker", 82},     {"jingle", 83}, {"chimes", 84},
};

/// "C4" is middle C; "F#5" and "Bb3" are sharp and flat.
int ParsePitch(const std::string& name, const Place& place) {
    // Drum names are accepted in any voice, as plain key numbers.
    if (const auto drum = Drums.find(name); drum != Drums.end()) return drum->second;
    // The position in the string is the number of semitones above C: D is at 2, F at 5, B at 11.
    const auto step = std::string_view("C D EF G A B").find(name.front());
    if (step == std::string_view::npos || name.size() < 2) throw ContentError(place, "'{}' is not a note", name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = static_cast<int>(ParseNumber(name.substr(accidental == 0 ? 1 : 2), place, 0, 8));
    // C4 gives 60 + 0 = 60, F#5 gives 72 + 5 + 1 = 78 and Bb3 gives 48 + 11 - 1 = 58.
    return 12 * (octave + 1) + static_cast<int>(step) + accidental;
}

/// Writes the words of a voice's lines down as notes, one step after another.
class VoiceWriter {
public:
    void Write(Voice& voice, const std::string& word, const Place& place) {
        if (const auto equals = word.find('='); equals != std::string::npos)
            Set(voice, word.substr(0, equals), word.substr(equals + 1), place);
        else if (word != "|")
            Step(voice, word, place);
    }

private:
    // The clock, step, ring and velocity affect only the words after them; 'times' acts on the
    // notes that the voice already holds, and 'pan' on the voice as a whole.
    void Set(Voice& voice, const std::string& setting, const std::string& value, const Place& place) {
        if (setting == "at")
            _time = ParseNumber(value, place, 0, 600);
        else if (setting == "step")
            _step = ParseNumber(value, place, 0.001f, 60);
        else if (setting == "ring")
            _ring = ParseNumber(value, place, 0, 60);
        else if (setting == "v")
            _velocity = static_cast<int>(ParseNumber(value, place, 1, 127));
        else if (setting == "pan")
            voice.Pan = ParseNumber(value, place, -1, 1);
        else if (setting == "times")
            Repeat(voice, static_cast<int>(ParseNumber(value, place, 1, 256)));
        else
            throw ContentError(place, "a voice has no setting '{}'", setting);
    }

    void Step(Voice& voice, const std::string& word, const Place& place) {
        if (word == "-") {
            // With a step of 0.5 and a ring of 0.4, 'C4 -' sounds for 1.4 seconds instead of 0.9.
            for (Note& note : voice.Notes | std::views::drop(_chordStart)) note.Seconds += _step;
        } else {
            // Set even when the word holds no names: '.' splits into nothing and is a silent step,
            // and a '-' after it then has no chord to lengthen.
            _chordStart = voice.Notes.size();
            for (const std::string& name : Split(word, "+."))
                voice.Notes.push_back({_time, _step + _ring, ParsePitch(name, place), _velocity});
        }
        _time += _step;
    }

    void Repeat(Voice& voice, int times) {
        // A copy, since adding to the voice's notes may move them in memory. The clock is the
        // length of one round: at 2 seconds, 'times=3' adds copies 2 and 4 seconds later and
        // leaves the clock at 6.
        const std::vector<Note> once = voice.Notes;
        for (int round = 1; round < times; ++round) {
            for (Note note : once) {
                note.Start += _time * static_cast<float>(round);
                voice.Notes.push_back(note);
            }
        }
        _time *= static_cast<float>(times);
    }

    float _time = 0;
    float _step = 0.1f;
    float _ring = 0.4f;
    int _velocity = 80;
    std::size_t _chordStart = 0;
};

Score ReadHeading(const WordLine& line) {
    if (line.Words.size() < 2) throw ContentError(line.Place, "the sound has no name");
    Score score{.Name = line.Words[1], .Place = line.Place};
    for (const std::string& word : line.Words | std::views::drop(2)) {
        // Without a '=' this is the whole word, as npos + 1 wraps to 0; 'loop' makes no use of it.
        const std::string value = word.substr(word.find('=') + 1);
        if (word.starts_with("peak="))
            score.Peak = ParseNumber(value, line.Place, -40, -3);
        else if (word.starts_with("seconds="))
            score.Seconds = ParseNumber(value, line.Place, 0.05f, 180);
        else if (word.starts_with("reverb="))
            score.Reverb = ParseNumber(value, line.Place, 0, 1);
        else if (word == "loop")
            score.Loops = true;
        else
            throw ContentError(line.Place, "a sound has no setting '{}'", word);
    }
    return score;
}

}  // namespace

std::vector<Score> ReadScores(const SourceFile& file) {
    std::vector<Score> scores;
    VoiceWriter writer;
    for (const WordLine& line : file.Lines()) {
        const std::string& first = line.Words.front();
        if (first == "sound") {
            scores.push_back(ReadHeading(line));
        } else if (scores.empty()) {
            throw ContentError(line.Place, "a score starts with 'sound <name>'");
        } else {
            auto& voices = scores.back().Voices;
            if (Instruments.contains(first) && voices.size() < MaxVoices) {
                voices.push_back({.Instrument = Instruments.at(first)});
                writer = {};
            } else if (first != "|" || voices.empty()) {
                throw ContentError(line.Place, "'{}' starts no voice: a sound has up to {}, of {}", first, MaxVoices,
                                   fmt::join(Instruments | std::views::keys, ", "));
            }
            for (const std::string& word : line.Words | std::views::drop(1))
                writer.Write(voices.back(), word, line.Place);
        }
        // Comments and spacing are already gone from the words, so editing those changes neither
        // this text nor the cache key made from it.
        scores.back().Text += fmt::format("{}\n", fmt::join(line.Words, " "));
    }
    return scores;
}

}  // namespace Bake
