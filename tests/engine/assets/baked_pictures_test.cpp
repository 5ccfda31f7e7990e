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

// The views of a board or a list make the same few sprites thousands of times: they share one look-up while any of
// them lives, until the catalogue changes.
TEST_F(BakedPicturesTest, SpritesOfOneKeyShareTheirPictureUntilTheCatalogueChanges) {
    const Sprite first("emoji/fox");
    const Sprite second("emoji/fox");
    EXPECT_EQ(&first.Frame(), &second.Frame());
    EXPECT_NE(&Sprite("emoji/cow").Frame(), &first.Frame());

    Sprite::LookUpAfresh();  // as a downloaded catalogue does
    const Sprite after("emoji/fox");
    EXPECT_NE(&after.Frame(), &first.Frame());
    EXPECT_EQ(first.Frame().Texture, second.Frame().Texture) << "what was found before stays";
}
