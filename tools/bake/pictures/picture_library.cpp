/*
 * Turns a key into a `Picture`: a size, an identity for the cache and a function that writes its
 * SVG. `Find` takes a key with a set's prefix from that `Set` and looks up any other among our own
 * art, which goes through `Compose`. `Compose` calls `Find` in turn for each picture that an SVG
 * places, so art can nest. Identities are put together at once from texts and package versions,
 * while a set's index waits until `Svg` or a search needs it.
 */
#include "pictures/picture_library.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/strings.h"

namespace Bake {
namespace {

constexpr int MaxSide = 4096;

// The root's own width and height win over the `viewBox`, whose last two numbers stand in for
// whichever is missing. Fractions round up, so that no part of a pixel is lost: a `viewBox` of "0
// 0 24.5 32" gives 25 by 32.
std::pair<int, int> SizeOf(const SourceFile& svg) {
    const auto box = Split(RootAttribute(svg, "viewBox").value_or(""), " ,");
    const auto side = [&](std::string_view name, std::size_t indexInBox) {
        const auto text = RootAttribute(svg, name).value_or(box.size() == 4 ? box[indexInBox] : "");
        if (text.empty()) throw ContentError(svg.Start(), "the <svg> needs a width and a height, or a viewBox");
        return static_cast<int>(std::ceil(ParseNumber(text, svg.Start(), 1, MaxSide)));
    };
    return {side("width", 2), side("height", 3)};
}

// `Compose` points its references at this id and `AsSymbol` declares it, so both must go through
// here: "emoji/cat" becomes "emoji.cat".
std::string SymbolId(std::string key) {
    std::ranges::replace(key, '/', '.');
    return key;
}

/// A whole SVG as something that `<use>` can place and size.
std::string AsSymbol(const std::string& key, const Picture& picture) {
    // Whatever comes before the root, such as an XML declaration, is dropped, since it may not
    // stand inside another document.
    const std::string svg = picture.Svg();
    return fmt::format(R"(<symbol id="{}" viewBox="0 0 {} {}">{}</symbol>)", SymbolId(key), picture.Width,
                       picture.Height, svg.substr(svg.find("<svg")));
}

}  // namespace

/// One package of pictures. Its large index is only read when a picture has to be drawn.
class PictureLibrary::Set {
public:
    const std::string Prefix;
    const int Side;
    // Stands for the set's drawings in a picture's identity, so that a new package version counts
    // as a change without the index being read.
    const std::string Version;

    Set(std::string prefix, int side, const Path& folder)
        : Prefix(std::move(prefix)),
          Side(side),
          Version(nlohmann::json::parse(ReadFile(folder / "package.json")).at("version")),
          _folder(folder) {}

    // Follows aliases, through several if need be, until the name is no alias, and only then looks
    // for its icon. The key must start with `Prefix`.
    std::string Svg(const std::string& key, const Place& place) const {
        const auto& index = Index();
        std::string name = key.substr(Prefix.size());
        while (index.contains("aliases") && index["aliases"].contains(name)) name = index["aliases"][name].at("parent");
        if (!index["icons"].contains(name))
            throw ContentError(place, "there is no picture '{}'{}", key, Suggestions(name));

        const auto& icon = index["icons"][name];
        // An icon's own measure comes first, then the set's default, then 0.
        const auto measure = [&](const char* what) { return icon.value(what, index.value(what, 0.0)); };
        const std::string body = icon.at("body").get<std::string>();
        // A few bodies link with xlink:href, whose prefix the reader refuses unless the root declares it.
        const std::string_view xlink =
            body.find("xlink:") != std::string::npos ? R"( xmlns:xlink="http://www.w3.org/1999/xlink")" : "";
        // The canvas is a square of `Side`, whatever the shape of the `viewBox`. The root's
        // `color` makes everything drawn in `currentColor` white.
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg"{5} width="{0}" height="{0}" )"
                           R"(viewBox="{1} {2} {3} {4}" color="#fff">{6}</svg>)",
                           Side, measure("left"), measure("top"), measure("width"), measure("height"), xlink, body);
    }

    // Matches anywhere in the key, prefix included, or a whole category. Aliases are not listed,
    // only the icons themselves.
    std::vector<std::string> Search(std::string_view word) const {
        std::vector<std::string> keys;
        const std::set<std::string> inCategory = NamesInCategory(word);
        for (const auto& [name, icon] : Index()["icons"].items()) {
            const std::string key = Prefix + name;
            if ((key.find(word) != std::string::npos || inCategory.contains(name)) && !IsVariant(name))
                keys.push_back(key);
        }
        return keys;
    }

private:
    /// The category "Food & Drink" is named "food", or "emoji/food" for that of one set.
    std::set<std::string> NamesInCategory(std::string_view word) const {
        // Without any categories this is null, which the loop below treats as empty.
        const auto categories =
            nlohmann::json::parse(ReadFile(_folder / "metadata.json")).value("categories", nlohmann::json());
        for (const auto& [title, names] : categories.items()) {
            // A title of one word has no space, and is then taken whole.
            const std::string category = Engine::ToLower(title.substr(0, title.find(' ')));
            if (word == category || word == Prefix + category) return names.get<std::set<std::string>>();
        }
        return {};
    }

    /// Skin tones and stroke weights multiply every name.
    static bool IsVariant(std::string_view name) {
        return std::ranges::any_of(std::array{"-tone", "-dark", "-medium", "-light", "-thin", "-duotone"},
                                   [&](std::string_view ending) { return name.ends_with(ending); });
    }

    // Tries the name's words in order and stops at the first that finds anything: "red-cat" looks
    // for "cat" only when "red" finds nothing. Lists at most 8 keys.
    std::string Suggestions(std::string_view name) const {
        for (const auto& word : Split(name, "-_")) {
            auto keys = Search(word);
            keys.resize(std::min<std::size_t>(keys.size(), 8));
            if (!keys.empty()) return fmt::format("; there are {}", fmt::join(keys, ", "));
        }
        return "";
    }

    // Jobs on several threads may ask at once; one reads the file while the others wait. The index
    // does not change afterwards, so the reference can be used without a lock. If reading throws,
    // the next call tries again.
    const nlohmann::json& Index() const {
        std::call_once(_read, [this] { _index = nlohmann::json::parse(ReadFile(_folder / "icons.json")); });
        return _index;
    }

    Path _folder;
    mutable std::once_flag _read;
    mutable nlohmann::json _index;
};

Image Picture::Render() const {
    // Written outside the `try`, so that an error from a placed picture keeps the place it was
    // raised with.
    const std::string svg = Svg();
    try {
        return RenderSvg(svg, Width, Height);
    } catch (const std::runtime_error& error) {
        throw ContentError(Place, "{}", error.what());
    }
}

// A plain text search up to the first `>`, not a parser. Line breaks become spaces and single
// quotes double ones, so that one pattern finds the attribute however it is written.
std::optional<std::string> RootAttribute(const SourceFile& svg, std::string_view name) {
    const auto start = svg.Text.find("<svg");
    if (start == std::string::npos) throw ContentError(svg.Start(), "there is no <svg> element");
    std::string root = svg.Text.substr(start, svg.Text.find('>', start) - start);
    std::ranges::replace(root, '\n', ' ');
    std::ranges::replace(root, '\'', '"');

    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const auto found = root.find(opening);
    if (found == std::string::npos) return std::nullopt;
    const auto value = found + opening.size();
    return root.substr(value, root.find('"', value) - value);
}

PictureLibrary::PictureLibrary(const Path& packages, std::vector<SourceFile> art) : _art(std::move(art)) {
    const Path sets = packages / "@iconify-json";
    _sets.push_back(std::make_unique<Set>("emoji/", 512, sets / "noto"));
    _sets.push_back(std::make_unique<Set>("flat/", 512, sets / "fluent-emoji-flat"));
    _sets.push_back(std::make_unique<Set>("glyph/", 256, sets / "ph"));
}

// Defined here, where `Set` is complete, as destroying the `unique_ptr`s requires.
PictureLibrary::~PictureLibrary() = default;

std::vector<std::string> PictureLibrary::SetPrefixes() const {
    std::vector<std::string> prefixes;
    prefixes.reserve(_sets.size());
    for (const auto& set : _sets) prefixes.push_back(set->Prefix);
    return prefixes;
}

Picture PictureLibrary::Find(const std::string& key, const Place& place) const {
    if (const Set* set = SetOf(key)) {
        // The function holds a bare pointer to the set, so the picture must not outlive the
        // library.
        return {place, fmt::format("{} {}", key, set->Version), set->Side, set->Side,
                [=] { return set->Svg(key, place); }};
    }
    const auto art = std::ranges::find(_art, key, &SourceFile::Name);
    if (art == _art.end()) throw ContentError(place, "there is no picture '{}'", key);
    return Compose(*art);
}

// Points each `href="key"` at a symbol, so `href="emoji/cat"` becomes `href="#emoji.cat"`, and
// leaves the symbols themselves to be written when the SVG is asked for.
Picture PictureLibrary::Compose(const SourceFile& svg) const {
    const auto [width, height] = SizeOf(svg);
    constexpr std::string_view Reference = "href=\"";
    std::string text;
    // Grows by the identity of each picture placed, so that a change in a nested one changes this
    // one too.
    std::string identity = svg.Text;
    std::map<std::string, Picture> placed;

    std::size_t copied = 0;
    for (auto at = svg.Text.find(Reference); at != std::string::npos; at = svg.Text.find(Reference, at + 1)) {
        const auto start = at + Reference.size();
        const std::string key = svg.Text.substr(start, svg.Text.find('"', start) - start);
        // Already points inside this SVG.
        if (key.starts_with('#')) continue;
        if (key == svg.Name) throw ContentError(svg.PlaceAt(at), "a picture cannot hold itself");
        text += svg.Text.substr(copied, start - copied) + "#" + SymbolId(key);
        // Skips the key only; its closing quote goes along with the next piece copied.
        copied = start + key.size();
        // A picture placed twice is kept once, since two symbols may not share an id.
        identity += placed.emplace(key, Find(key, svg.PlaceAt(at))).first->second.Identity;
    }
    text += svg.Text.substr(copied);

    return {svg.Start(), identity, width, height, [text, placed] {
                std::string symbols;
                for (const auto& [key, picture] : placed) symbols += AsSymbol(key, picture);
                // Goes in just before the last closing tag, or at the end if there is none. The
                // captured text is const, hence the copy.
                return std::string(text).insert(std::min(text.rfind("</svg>"), text.size()), symbols);
            }};
}

std::vector<std::string> PictureLibrary::Search(std::string_view word) const {
    std::vector<std::string> keys;
    for (const auto& set : _sets) std::ranges::move(set->Search(word), std::back_inserter(keys));
    return keys;
}

// Null when no prefix fits, which `Find` takes to mean our own art.
const PictureLibrary::Set* PictureLibrary::SetOf(std::string_view key) const {
    const auto set = std::ranges::find_if(_sets, [&](const auto& each) { return key.starts_with(each->Prefix); });
    return set == _sets.end() ? nullptr : set->get();
}

}  // namespace Bake
