#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

std::string ParsedByTheLibrary(const std::string& text) {
    try {
        return Json::parse(text).dump();
    } catch (const Json::exception& error) {
        return error.what();
    }
}

std::string Parsed(const std::string& text) {
    try {
        JsonDocument document(text);
        return document.Value().dump();
    } catch (const JsonError& error) {
        return error.what();
    }
}

// An object of many members, some of them given twice.
std::string ManyMembers() {
    std::string text = "{";
    for (int i = 0; i < 60; ++i) text += "\"k" + std::to_string(i % 45) + "\": [" + std::to_string(i) + ", {}],";
    return text + "\"k3\": {\"inner\": null}}";
}

// A document is built as the library builds it, with the member order kept and the last of two equal keys winning in
// the place of the first, however many members an object has; a malformed one fails with the library's words.
TEST(JsonTest, ADocumentIsTheOneTheLibraryWouldBuild) {
    const std::string cases[] = {
        "null",
        R"("text \u00e9 \"quoted\"")",
        "[1, -2, 18446744073709551615, 2.5e3, true, false, null, \"a\", [], {}]",
        R"({"b": 1, "a": {"z": [1, {"y": 2}], "x": 3}, "b": {"again": true}, "c": "d"})",
        ManyMembers(),
        R"({"a": 1,})",
        "[1, 2",
        "{\"a\": 1} trailing",
        "",
        "{\"a\" 1}",
    };
    for (const std::string& text : cases) EXPECT_EQ(Parsed(text), ParsedByTheLibrary(text)) << text.substr(0, 40);
}

}  // namespace
}  // namespace Engine
