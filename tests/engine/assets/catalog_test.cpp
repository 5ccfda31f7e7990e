#include "engine/assets/catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// Every key that an asset may be asked for by comes once: the assets' own, their labels and their bundles, with a
// label that is also an asset's key not listed twice, whichever of the two comes first.
TEST(CatalogTest, AllKeysNamesEachKeyLabelAndBundleOnce) {
    Catalog catalog;
    catalog.Bundles.Set("pack", CatalogBundle{.File = "pack.zip"});
    catalog.Assets.Set("first", CatalogEntry{.File = "a", .Labels = {"levels", "later"}});
    catalog.Assets.Set("second", CatalogEntry{.File = "b", .Labels = {"levels"}, .Bundle = "pack"});
    catalog.Assets.Set("later", CatalogEntry{.File = "c", .Labels = {"first"}, .Bundle = "pack"});
    EXPECT_THAT(catalog.AllKeys(),
                testing::UnorderedElementsAre("first", "second", "later", "levels", "pack", Catalog::RemoteLabel));
}

}  // namespace
}  // namespace Engine
