/*
 * Checks the value types: records read from and written to JSON, collections, text formatting,
 * enum names and dates. Basket gathers members of many kinds, so that one document exercises them
 * together, with Shape and Circle for the elements whose class is named in the document.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/serialize.h"

namespace Engine {
namespace {

// Apple is 0 and Plum, following Pear, is 6, the number that the enum test reads.
NAMED_ENUM(Fruit, Apple, Pear = 5, Plum);

struct Shape {
    virtual ~Shape() = default;
};

struct Circle : Shape {
    float Radius = 1;
    RECORD(Radius);
};
// This name is what "$type" carries in a document to choose the class.
REGISTER_SUBTYPE(Shape, Circle, "Shapes.Circle, shapes");

struct Corner {
    int X = 1;
    int Y = 2;
    RECORD(X, Y);
};

struct Basket {
    int Count = 3;
    std::optional<std::string> Label;
    Dictionary<Fruit, List<bool>> Ripe;
    HashSet<std::string> Tags;
    Corner Place;
    List<Ref<Shape>> Shapes;
    Color Tint = Color::White();
    Vector2 Size;
    RECORD(Count, Label, Ripe, Tags, Place, Shapes, Tint, Size);
};

TEST(RecordTest, RoundTripsInOrder) {
    const std::string json =
        R"({"Count":4,"Label":"a \"b\"","Ripe":{"Plum":[true,false],"Apple":[]},"Tags":["z","a"],"Place":{"X":5,"Y":6},)"
        R"("Shapes":[{"$type":"Shapes.Circle, shapes","Radius":0.1},null],"Tint":"1 0.5 0 1","Size":{"x":1.0,"y":2.5}})";
    // Comparing the text itself also checks the order of members, keys and tags, the null shape,
    // and that the float 0.1 is written back without extra digits.
    EXPECT_EQ(ToJson(DeepCopy(FromJson<Basket>(json))), json);
}

TEST(RecordTest, APatchReplacesTheMembersItNamesAndSkipsBadOnes) {
    Basket basket{.Count = 9, .Tags = {"kept"}, .Place = {7, 8}};
    int errors = 0;
    Populate(
        R"({"_place":{"X":0},"Count":1e12,"Tint":"1 0 0","Other":1,"Shapes":[{"$type":"Basket"},{"$type":"Circle"}]})",
        basket, {.OnError = [&](const std::string&) { ++errors; }});

    // A named member is replaced whole: Y returns to its default of 2 instead of keeping 8.
    // "_place" is taken for Place.
    EXPECT_EQ(ToJson(basket.Place), R"({"X":0,"Y":2})");
    // 1e12 does not fit an int, so the old count stays.
    EXPECT_EQ(basket.Count, 9);
    EXPECT_TRUE(basket.Tags.Contains("kept"));
    EXPECT_EQ(basket.Tint, Color::White());
    EXPECT_EQ(basket.Shapes.Count(), 1);
    EXPECT_EQ(errors, 2);
}

TEST(RecordTest, RefusesBadDocuments) {
    // In turn: an unfinished document, one of the wrong kind, an unknown member refused under
    // Strict, and nesting deep enough to exhaust the stack of a careless recursive reader.
    for (const std::string& json : List<std::string>{"{", "[1]", R"({"Typo":1})", std::string(100000, '[')}) {
        EXPECT_THROW(FromJson<Basket>(json, {.Strict = true}), JsonError) << json.substr(0, 20);
    }
}

TEST(CollectionTest, SurvivesChangesDuringAWalkAndChecksIndices) {
    List<int> list{1, 2, 3, 4};
    for (const int item : list) list.Remove(item);
    // The walk goes by position: with 1 removed, the second place holds 3, so 2 and 4 are passed
    // over and stay.
    EXPECT_EQ(list, (List{2, 4}));
    EXPECT_THROW(list[-1], std::out_of_range);

    Dictionary<int, int> squares;
    for (int i = 40; i > 0; --i) squares[i] = i * i;
    for (int i = 2; i < 39; ++i) squares.Remove(i);
    // Values come in the order of insertion, from 40 down, and a copy keeps that order after the
    // removals.
    EXPECT_EQ(Dictionary(squares).Values(), (List{1600, 1521, 1}));
    EXPECT_THROW(squares.At(7), std::out_of_range);
}

TEST(FormatTest, FillsWhatItCanAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}/{0}", 5, "two"), "two/5"},
        {Format("{0:00}:{1:D2}", 3, 7), "03:07"},
        {Format("{0:N0} {1:F1} {2:0.##}", -1234567, 0.26f, 2.5), "-1,234,567 0.3 2.5"},
        {Format("{0} {1} {2}", Fruit::Plum, true, 0.1f), "Plum True 0.1"},
        {Format("{{0}} {2} {x} {", 1), "{0} {2} {x} {"},
        {ToUpper("größe я"), "GRÖẞE Я"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(EnumTest, AMemberIsReadByItsNameInAnyCaseOrByItsNumber) {
    const std::pair<std::string_view, std::optional<Fruit>> cases[] = {
        {"Plum", Fruit::Plum},  {"pEAR", Fruit::Pear}, {"APPLE", Fruit::Apple}, {"6", Fruit::Plum},
        {"Kiwi", std::nullopt}, {"", std::nullopt},    {"Pears", std::nullopt},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(ParseEnum<Fruit>(name), expected) << name;
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
}

TEST(DateTimeTest, KnowsTheCalendar) {
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1).ToString(), "2024-02-29 08:00:00");
    EXPECT_EQ(DateTime::FromUnix(-1).ToString(), "1969-12-31 23:59:59");
    // Day 4 is a Monday, so day 0 is a Thursday, as 1 January 1970 was.
    EXPECT_EQ(DateTime::FromDayNumber(4).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

}  // namespace
}  // namespace Engine
