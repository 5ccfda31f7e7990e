// What tools/lint refuses of a range-for over a temporary, and what it lets through. It is not built: lint checks
// that it finds exactly the lines marked "refused".
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using Json = nlohmann::json;

struct Shelf {
    std::vector<int> Items;
    std::map<std::string, std::vector<int>> Rows;
    const std::vector<int>& Sorted() const { return Items; }
    std::vector<int> Copy() const { return Items; }
    const std::vector<int>& operator[](const std::string& row) const { return Rows.at(row); }
};

Json ReadJson(const std::string& text) {
    return Json::parse(text);
}
Shelf MakeShelf() {
    return {};
}
Shelf& TheShelf() {
    static Shelf shelf;
    return shelf;
}
std::unique_ptr<Shelf> NewShelf() {
    return std::make_unique<Shelf>();
}

int Sum(const std::string& text) {
    int sum = 0;
    // A reference into the temporary, which is gone before the first turn.
    for (const Json& e : ReadJson(text).at("Events")) sum += e.get<int>();                      // refused
    for (const Json& e : ReadJson(text)["Events"]) sum += e.get<int>();                         // refused
    for (const Json& e : ReadJson(text).at("Events").at("Daily")) sum += e.get<int>();          // refused
    for (const int item : MakeShelf().Sorted()) sum += item;                                    // refused
    for (const int item : MakeShelf()["row"]) sum += item;                                      // refused
    for (const int item : MakeShelf().Rows.at("row")) sum += item;                              // refused
    for (const int item : Shelf{}.Sorted()) sum += item;                                        // refused
    for (const auto& [key, value] : ReadJson(text).items()) sum += value.get<int>();            // refused
    for (const auto& [key, value] : ReadJson(text)["Events"].items()) sum += value.get<int>();  // refused

    // The temporary is the range itself, or the complete object of the member that is, and lives as long as the loop.
    for (const Json& e : ReadJson(text)) sum += e.get<int>();
    for (const int item : MakeShelf().Items) sum += item;
    for (const int item : MakeShelf().Copy()) sum += item;
    for (const int item : ReadJson(text).at("Events").get<std::vector<int>>()) sum += item;
    // What the call returns outlives the statement.
    for (const int item : TheShelf().Sorted()) sum += item;
    for (const int item : TheShelf()["row"]) sum += item;
    for (const int item : MakeShelf().Copy().empty() ? TheShelf().Items : TheShelf().Rows.at("row")) sum += item;
    for (const int item : NewShelf()->Items) sum += item;  // the pointer's target is not the temporary
    // The safe form: name the temporary.
    const Json events = ReadJson(text);
    for (const Json& e : events.at("Events")) sum += e.get<int>();
    for (const auto& [key, value] : events.items()) sum += value.get<int>();
    const Shelf shelf = MakeShelf();
    for (const int item : shelf.Sorted()) sum += item;
    return sum;
}
