#include "engine/assets/baked_pictures.h"

#include "engine/render/sprite.h"
#include "support/engine_test.h"

using namespace Engine;

class BakedPicturesTest : public EngineTest {};

// In a window a picture is read and decoded on another thread once a frame first takes it in; it comes out as it does
// when decoded at once, levels and all.
TEST_F(BakedPicturesTest, APictureDecodedBesideTheFrameIsTheOneDecodedAtOnce) {
    Texture::Bytes atOnce = Sprite("emoji/fox").Texture()->TakePixels();
    BakedPictures::DecodeInBackground();
    const TexturePtr texture = Sprite("emoji/fox").Texture();
    texture->NoteDrawn();
    EXPECT_EQ(texture->TakePixels(), atOnce);
    EXPECT_FALSE(atOnce.empty());
}
