#include "engine/assets/baked_pictures.h"

#include "engine/assets/asset_files.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

using namespace Engine;

// The game's own pictures, as a launch finds them: without them every key would give the same blank placeholder.
class BakedPicturesTest : public EngineTest {
protected:
    BakedPicturesTest() { AssetFiles::Mount(AssetFiles::DefaultFolder()); }
};

// In a window a picture is read and decoded on another thread once a frame first takes it in; it comes out as it does
// when decoded at once, levels and all.
TEST_F(BakedPicturesTest, APictureDecodedBesideTheFrameIsTheOneDecodedAtOnce) {
    Texture::Bytes atOnce = Sprite("emoji/fox").Texture()->TakePixels();
    BakedPictures::DecodeInBackground();
    const TexturePtr texture = Sprite("emoji/fox").Texture();
    texture->NoteDrawn();
    EXPECT_EQ(texture->TakePixels(), atOnce);
    EXPECT_EQ(atOnce.size(), LevelsByteCount(texture->Width(), texture->Height(), 4));
    EXPECT_GT(texture->Width(), 1) << "a picture of the game, not the placeholder";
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
