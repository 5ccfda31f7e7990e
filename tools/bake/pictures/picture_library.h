#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "pictures/image.h"
#include "support/source_file.h"

namespace Bake {

/// An SVG that can be drawn. Telling whether it changed is cheap; only drawing it opens the picture sets.
struct Picture {
    Bake::Place Place;
    std::string Identity;
    int Width = 0;
    int Height = 0;
    std::function<std::string()> Svg;

    Image Render() const;
};

/// An attribute of an SVG file's root element.
std::optional<std::string> RootAttribute(const SourceFile& svg, std::string_view name);

/// Every picture that a key can name: the three picture sets, and our own art.
class PictureLibrary {
public:
    PictureLibrary(const Path& packages, std::vector<SourceFile> art);
    ~PictureLibrary();

    /// "emoji/", "flat/" and "glyph/".
    std::vector<std::string> SetPrefixes() const;
    bool IsFromSet(std::string_view key) const { return SetOf(key) != nullptr; }
    const std::vector<SourceFile>& Art() const { return _art; }

    /// A name that its set lacks is reported at `place` when the picture is drawn.
    Picture Find(const std::string& key, const Place& place) const;
    /// An SVG of our own, which may place other pictures with `<use href="key">`.
    Picture Compose(const SourceFile& svg) const;
    /// The keys of the sets that hold the word.
    std::vector<std::string> Search(std::string_view word) const;

private:
    class Set;
    const Set* SetOf(std::string_view key) const;

    std::vector<std::unique_ptr<Set>> _sets;
    std::vector<SourceFile> _art;
};

}  // namespace Bake
