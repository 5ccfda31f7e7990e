/*
 * Stores a catalogue as raw field bytes behind four lines of text: the format's name, the checksum
 * of the catalogue's text, a quick checksum of that text, and a quick checksum of the version with
 * the contents. `Writer` and `Reader` walk the same fields through `VisitFields` and choose a form
 * by each value's type, so their branches must mirror each other. `Read` checks the lines in order
 * before it takes in the contents.
 */
#include "engine/assets/catalog_index.h"

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "engine/assets/checksum.h"

namespace Engine::CatalogIndex {
namespace {

// The contents carry no field names or types, so a reader cannot notice a changed layout by
// itself. This line is what tells one layout from another.
constexpr std::string_view Magic = "catalogue index 3";

class Writer {
public:
    // The field's name is ignored: only the order of the fields ties a value to its place.
    template <class... Fields>
    void operator()(const char*, Fields&... fields) {
        (Put(fields), ...);
    }

    template <class T>
    void Put(const T& value) {
        // Numbers are copied in the byte order and width of the machine that writes, so the
        // reading machine must share both.
        if constexpr (std::is_arithmetic_v<T>) {
            char bytes[sizeof(T)];
            std::memcpy(bytes, &value, sizeof(T));
            Out.append(bytes, sizeof(T));
        } else if constexpr (std::is_same_v<T, std::string>) {
            // The length comes first, in four bytes: "abc" takes 4 + 3 = 7 bytes.
            Put(static_cast<std::uint32_t>(value.size()));
            Out += value;
        } else if constexpr (requires { value.has_value(); }) {
            Put(value.has_value());
            // Dictionaries have a `Count` as well, so the test for `Values` has to come before the
            // one for lists.
            if (value) Put(*value);
        } else if constexpr (requires { value.Values(); }) {
            Put(static_cast<std::uint32_t>(value.Count()));
            for (const auto& [key, item] : value) {
                Put(key);
                Put(item);
            }
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            Put(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value) Put(item);
        } else if constexpr (requires { value.Count(); }) {
            Put(static_cast<std::uint32_t>(value.Count()));
            for (const auto& item : value) Put(item);
        } else {
            // `VisitFields` needs a value it may change, since `Reader` fills fields through it.
            // `Put` itself changes nothing.
            const_cast<T&>(value).VisitFields(*this);
        }
    }

    std::string Out;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    template <class... Fields>
    void operator()(const char*, Fields&... fields) {
        (Take(fields), ...);
    }

    template <class T>
    void Take(T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            std::memcpy(&value, Bytes(sizeof(T)).data(), sizeof(T));
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = Bytes(Count());
        } else if constexpr (requires { value.has_value(); }) {
            bool has = false;
            Take(has);
            if (has) Take(value.emplace());
        } else if constexpr (requires { value.Values(); }) {
            for (std::uint32_t count = Count(); count > 0; --count) {
                std::string key;
                Take(key);
                Take(value[key]);
            }
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            // A fixed array cannot grow to fit, so its stored length must be exactly its own.
            if (Count() != value.size()) throw std::runtime_error("an array has another length");
            for (auto& item : value) Take(item);
        } else if constexpr (requires { value.Count(); }) {
            for (std::uint32_t count = Count(); count > 0; --count) Take(value.Add(typename T::value_type{}));
        } else {
            value.VisitFields(*this);
        }
    }

    bool IsAtEnd() const { return _bytes.empty(); }

private:
    std::uint32_t Count() {
        std::uint32_t count = 0;
        Take(count);
        // Every item takes at least one byte, so a count above the bytes left must be wrong. With
        // 100 bytes left, a count of 5000 is refused before any item is made.
        if (count > _bytes.size()) throw std::runtime_error("it ends too soon");
        return count;
    }

    std::string_view Bytes(std::size_t count) {
        if (count > _bytes.size()) throw std::runtime_error("it ends too soon");
        // `exchange` moves the view past the bytes and returns the old one, whose first `count`
        // bytes are the answer. They point into the input and are not copied.
        return std::exchange(_bytes, _bytes.substr(count)).substr(0, count);
    }

    std::string_view _bytes;
};

}  // namespace

std::string Write(const Catalog& catalog, std::string_view text) {
    Writer writer;
    writer.Put(catalog);
    // The last line covers the text's checksum too, which becomes the catalogue's version: a version damaged in the
    // index would have the game fetch the catalogue anew at every launch.
    const std::string version = Checksum(text);
    // The version, a newline and the contents are summed as one run, and `Read` must join them the
    // same way.
    return fmt::format("{}\n{}\n{}\n{}\n", Magic, version, QuickChecksum(text),
                       QuickChecksum({version, "\n", writer.Out})) +
           writer.Out;
}

Indexed Read(std::string_view bytes, std::string_view text) {
    // Each call takes one line off the front of `bytes`, so the order of the calls matters; after
    // the fourth, `bytes` is exactly the contents.
    const auto line = [&bytes] {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) throw std::runtime_error("the catalogue's index is damaged");
        return std::exchange(bytes, bytes.substr(end + 1)).substr(0, end);
    };
    if (line() != Magic) throw std::runtime_error("the catalogue's index is damaged");
    Indexed indexed{.TextChecksum = std::string(line())};
    if (line() != QuickChecksum(text))
        throw std::runtime_error("the catalogue's index was made from another catalogue");
    // The contents' checksum is read before what follows it is summed: the two sides of a comparison may be taken in
    // either order.
    const std::string_view contentsChecksum = line();
    if (contentsChecksum != QuickChecksum({indexed.TextChecksum, "\n", bytes}))
        throw std::runtime_error("the catalogue's index is damaged");
    try {
        Reader reader(bytes);
        reader.Take(indexed.Contents);
        if (!reader.IsAtEnd()) throw std::runtime_error("it goes on past its end");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("the catalogue's index is damaged: ") + error.what());
    }
    // Outside the `try`, so a bad file name or an unlisted bundle is reported in the words of
    // `Check`, without the prefix above.
    Catalog::Check(indexed.Contents);
    return indexed;
}

}  // namespace Engine::CatalogIndex
