#pragma once

#include "support/source_file.h"

namespace Bake {

/// A preset of the sound font.
struct Instrument {
    int Bank = 0;
    int Program = 0;
};

struct Note {
    float Start = 0;
    float Seconds = 0;
    int Pitch = 0;
    int Velocity = 0;
};

struct Voice {
    Bake::Instrument Instrument;
    float Pan = 0;
    std::vector<Note> Notes;
};

/// One sound, as its score describes it.
struct Score {
    std::string Name;
    Bake::Place Place;
    std::string Text;   // its lines, to tell when it has changed
    float Peak = -12;   // in decibels below full scale
    float Seconds = 1;  // it has faded out by then
    float Reverb = 0.3f;
    bool Loops = false;  // what rings past the end is heard at the start
    std::vector<Voice> Voices;
};

/// `docs/content.md` describes the notation.
std::vector<Score> ReadScores(const SourceFile& file);

}  // namespace Bake
