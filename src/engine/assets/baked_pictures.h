#pragma once

/// Gives sprites and clips their pictures. Sprites of one file share a texture, which goes with the last of them.
namespace Engine::BakedPictures {

void Install();
/// Decodes each picture on another thread from the moment a frame first takes it in, so that the pictures of a frame
/// are decoded side by side while it is built. Otherwise one is decoded on this thread as it is first drawn.
void DecodeInBackground();

}  // namespace Engine::BakedPictures
