#pragma once

#include "levels/data/level_data.h"

/// Fails the test unless an arrow level can be cleared and keeps every rule that gameplay takes for granted.
void ExpectSoundLevel(const Code::LevelData& level);
