#include "engine/assets/catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Engine {
namespace {

using namespace std::string_literals;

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

// A catalogue may be downloaded, so its files must have plain names that cannot reach outside the game's folder.
TEST(CatalogTest, CheckRefusesAFileNameThatIsNotPlain) {
    const auto check = [](const std::string& file) {
        Catalog catalog;
        catalog.Assets.Set("key", CatalogEntry{.File = file});
        Catalog::Check(catalog);
    };
    for (const std::string& file : std::vector<std::string>{"a1b2c3.webp", "level.99.json", "z"})
        EXPECT_NO_THROW(check(file)) << file;
    for (const std::string& file : std::vector<std::string>{"", ".hidden", "../up", "a/b", "Upper.webp", "sp ace",
                                                            "caf\xc3\xa9", "nul\0x"s, "\xff"})
        EXPECT_THROW(check(file), JsonError) << file;
}

}  // namespace
}  // namespace Engine
