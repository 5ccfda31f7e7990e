/*
 * Computes a grid of values anew on each update from the time passed since Init(), with cell (0,
 * 0) as the wave's origin.
 */
#include "foundation/diagnostics/debug_texture_tester.h"

#include "engine/core/time.h"

namespace Code {

// Width and Height must be set before this call, which sizes the grid by them.
void DebugTextureTester::Init() {
    _buffer = List<float>::Filled(Width * Height, 1);
    _timePassed = 0;
}

void DebugTextureTester::Update() {
    for (int i = 0; i < _buffer.Count(); ++i) {
        const float distance = Length(Vector2(i % Width, i / Width));
        // A cell at distance 10 waits 10 * 0.3 = 3 seconds, is at 0.5 after 4 and at 0 from 5 on.
        _buffer[i] = 1 - Clamp01((_timePassed - distance * DelayPerCell) / Duration);
    }
    _timePassed += Time::DeltaTime();
}

}  // namespace Code
