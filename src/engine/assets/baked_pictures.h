#pragma once

/// Gives sprites and clips their pictures. Sprites of one file share a texture, which goes with the last of them.
namespace Engine::BakedPictures {

void Install();
/// Starts decoding each picture on another thread as soon as a sprite asks for it.
/// Otherwise one is decoded when it is first drawn, which suits a run that hardly ever draws.
void DecodeInBackground();

}  // namespace Engine::BakedPictures
