/*
 * Bakes fonts, translated texts, and config and data records into the catalogue. A JSON record has
 * its list references replaced by the lists' items, and then its strings are checked against the
 * assets already in the output, which is why the assets must be added first. Fonts are stored one
 * by one and then handed on together for their glyphs. Faulty content is reported as a
 * ContentError with its place in the source.
 */
#include "data.h"

#include <nlohmann/json.hpp>
#include <ranges>
#include <regex>
#include <set>

#include "glyphs.h"
#include "support/jobs.h"

namespace Bake {
namespace {

using Json = nlohmann::ordered_json;

// Empty for a name without a slash. Callers rely on this: such a data file gets no label, and such
// a term table is refused.
std::string FirstFolder(const std::string& name) {
    const auto slash = name.find('/');
    return slash == std::string::npos ? "" : name.substr(0, slash);
}

/// Fills in the named lists of one file, and checks the assets that it names.
class RecordLinker {
public:
    // Keeps references only, so the bakery, the lists and the file must outlive the linker.
    RecordLinker(const Bakery& bakery, const NamedLists& lists, const SourceFile& file)
        : _output(bakery.Output), _lists(lists), _file(file) {
        for (const SourceFile& art : bakery.Pictures.Art()) _assetFolders.insert(FirstFolder(art.Name));
        // Art outside any folder would put an empty name in the set, and then each string without
        // a slash would be taken for an asset.
        _assetFolders.erase("");
    }

    // Lists are filled in before the members are visited, so that strings which came from a list
    // are checked as well. Iterating an object yields its values, so keys are left unchecked.
    void Link(Json& value) const {
        if (value.is_array()) value = WithListsFilledIn(value);
        if (value.is_structured()) {
            for (Json& member : value) Link(member);
        } else if (value.is_string()) {
            CheckReference(value.get<std::string>());
        }
    }

private:
    Json WithListsFilledIn(const Json& array) const {
        Json filled = Json::array();
        for (const Json& item : array) {
            // The items are spliced in, not nested: with a list of "b" and "c", the array "a",
            // "@name" becomes "a", "b", "c".
            if (item.is_string() && item.get<std::string>().starts_with('@'))
                std::ranges::copy(NamedList(item.get<std::string>()), std::back_inserter(filled));
            else
                filled.push_back(item);
        }
        return filled;
    }

    /// "@name", or "@name[from:to]" for the items from one index up to another.
    Json NamedList(const std::string& reference) const {
        // Five digits at most keep std::stol from overflowing. Either bound may be left out: [:3]
        // takes the first three items and [2:] skips the first two.
        static const std::regex Form(R"(@([^\[]+)(?:\[(\d{0,5}):(\d{0,5})\])?)");
        std::smatch match;
        if (!std::regex_match(reference, match, Form) || !_lists.contains(match[1]))
            throw ContentError(_file.PlaceOf(reference), "there is no list '{}'", reference);

        const Json list = Json::parse(_lists.at(match[1]));
        const long from = match.length(2) > 0 ? std::stol(match[2]) : 0;
        const long to = match.length(3) > 0 ? std::stol(match[3]) : std::ssize(list);
        // The end is exclusive. For ten items [8:10] takes the last two, [3:3] takes none and
        // [8:12] throws. Together the two tests also keep the start within the list.
        if (from > to || to > std::ssize(list))
            throw ContentError(_file.PlaceOf(reference), "'{}' reaches past {} items", reference, list.size());
        return Json(list.begin() + from, list.begin() + to);
    }

    void CheckReference(const std::string& text) const {
        // References in arrays are already replaced by now, so a level list seen here stood alone
        // as a value. Other strings with an @ pass as plain text.
        if (text.starts_with("@levels/")) throw ContentError(_file.PlaceOf(text), "'{}' must stand in an array", text);
        // Only a string whose first folder is known to hold assets counts as a reference; others
        // are taken for ordinary text.
        if (_assetFolders.contains(FirstFolder(text)) && !_output.Has(text))
            throw ContentError(_file.PlaceOf(text), "there is no asset '{}'", text);
    }

    const Output& _output;
    const NamedLists& _lists;
    const SourceFile& _file;
    // These two do not come from the pictures' art, so they are listed by hand.
    std::set<std::string> _assetFolders = {"sound", "clip"};
};

// JSON is written out anew, which drops comments but keeps the order of keys; other files are
// stored as they are. The key is the file's stem without its folder, so names must differ across
// folders.
void BakeRecord(Bakery& bakery, const NamedLists& lists, const SourceFile& file, const std::string& label) {
    std::string text = file.Text;
    if (file.Path.extension() == ".json") {
        Json record = ParseJson(file);
        RecordLinker(bakery, lists, file).Link(record);
        text = record.dump();
    }
    Engine::CatalogEntry entry;
    if (!label.empty()) entry.Labels.Add(label);
    bakery.Output.Add(file.Path.stem(), bakery.Cache.Store(text, file.Path.extension().string()), file.Start(), entry);
}

void MergeTerms(const SourceFile& file, nlohmann::json& table) {
    const Json terms = ParseJson(file);
    for (const auto& [term, text] : terms.items()) {
        if (!terms.is_object() || !text.is_string())
            throw ContentError(file.PlaceOf(term), "a term table is one object of texts");
        const auto translation = text.get<std::string>();
        // emplace leaves an existing entry alone and returns it. The same term may therefore
        // appear twice with the same text, but a different text throws.
        if (const auto known = table.emplace(term, translation).first; *known != translation)
            throw ContentError(file.PlaceOf(term), "another file gives the term '{}' as {}", term, known->dump());
    }
}

}  // namespace

Json ParseJson(const SourceFile& file) {
    try {
        return Json::parse(file.Text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        throw ContentError(file.PlaceAt(error.byte), "{}", error.what());
    }
}

void BakeFonts(Bakery& bakery) {
    const Path path = bakery.Project / "assets/fonts.txt";
    // A project without this list bakes neither fonts nor glyphs.
    if (!exists(path)) return;
    std::vector<BakedFont> fonts;
    for (const auto& [place, words] : SourceFile{path, "fonts", ReadFile(path)}.Lines()) {
        // A line holds the key, the font's path below the packages folder, and then any number of
        // labels. The label FallbackFont also decides how the glyphs are shared out.
        if (words.size() < 2 || !exists(bakery.Packages / words[1]))
            throw ContentError(place, "the font '{}' names no file", words[0]);
        const Path font = bakery.Packages / words[1];
        Engine::CatalogEntry entry;
        entry.Labels.AddRange(words | std::views::drop(2));
        const Path file = bakery.Cache.Store(ReadFile(font), font.extension().string());
        fonts.push_back({words[0], file, entry.HasLabel("FallbackFont")});
        bakery.Output.Add(words[0], file, place, entry);
    }
    BakeGlyphs(bakery, fonts);
}

void BakeTexts(Bakery& bakery) {
    // These tables sort their keys, unlike the ordered JSON of the records, so the stored text
    // does not depend on the order in which files are merged.
    std::map<std::string, nlohmann::json> languages;
    for (const SourceFile& file : bakery.Read("assets/text", {".json"})) {
        const std::string language = FirstFolder(file.Name);
        if (language.empty()) throw ContentError(file.Start(), "a term table belongs in the folder of its language");
        MergeTerms(file, languages.try_emplace(language, nlohmann::json::object()).first->second);
    }
    for (const auto& [language, table] : languages) {
        bakery.Output.Add("text/" + language, bakery.Cache.Store(table.dump(), ".json"), {"assets/text/" + language},
                          {.Labels = {"Language"}});
    }
}

void BakeRecords(Bakery& bakery, const NamedLists& lists) {
    const auto configs = bakery.Read("assets/configs", {".json", ".txt"});
    const auto data = bakery.Read("assets/data", {".json", ".txt"});
    RunJobs("configs", configs.size(), [&](std::size_t index) { BakeRecord(bakery, lists, configs[index], "Config"); });
    // Data files are labelled with their first folder, whereas configs all share one label.
    RunJobs("data", data.size(),
            [&](std::size_t index) { BakeRecord(bakery, lists, data[index], FirstFolder(data[index].Name)); });
}

}  // namespace Bake
