/*
 * Deals pictures out to days and bakes the result as month and cup assets. ReadCalendar parses the
 * first text file into dated sections, then builds a level for each day in a window of months
 * around today. BakeCalendar takes that calendar, stores two JSON assets per month and leaves a
 * year index in the shared lists.
 */
#include "calendar.h"

#include <nlohmann/json.hpp>

#include "bakery.h"

namespace Bake {
namespace {

using Engine::DateTime;

// Together with the current month these give a window of 15 months.
constexpr int MonthsBefore = 2;
constexpr int MonthsAfter = 12;

/// Pictures dealt out in turn from a first day.
struct Section {
    int FirstDay = 0;
    std::vector<WordLine> Lines;
};

DateTime ParseDate(const std::string& text, const Place& place) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 || !DateTime::IsValid(year, month, day))
        throw ContentError(place, "'{}' is no date of the form 2027-05-07", text);
    return {year, month, day};
}

std::vector<Section> ReadSections(const SourceFile& file) {
    std::vector<Section> sections;
    for (const WordLine& line : file.Lines()) {
        if (line.Words.front() == "@from") {
            if (line.Words.size() != 2) throw ContentError(line.Place, "@from takes one date");
            const int day = ParseDate(line.Words[1], line.Place).DayNumber();
            // Strictly rising dates let PictureOf take the last section that has begun; a repeated
            // date is rejected too.
            if (!sections.empty() && day <= sections.back().FirstDay)
                throw ContentError(line.Place, "each @from comes after the one before");
            sections.push_back({day});
        } else if (sections.empty()) {
            throw ContentError(line.Place, "the pictures start with @from and the day they are dealt from");
        } else {
            sections.back().Lines.push_back(line);
        }
    }
    if (sections.empty()) throw ContentError(file.Start(), "the calendar has no pictures");
    // An empty section would make PictureOf take a remainder by zero.
    for (const Section& section : sections) {
        if (section.Lines.empty()) throw ContentError(file.Start(), "an @from without pictures");
    }
    return sections;
}

// Picks the last section begun by that day, or the first section if none has. The returned
// reference points into sections, so they must outlive it.
const WordLine& PictureOf(const std::vector<Section>& sections, int day) {
    const Section* section = &sections.front();
    for (const Section& later : sections) {
        if (later.FirstDay <= day) section = &later;
    }
    const auto count = static_cast<int>(section->Lines.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With 3 pictures, the day before the first section gives -1, then 2: the last
    // picture.
    return section->Lines[static_cast<std::size_t>(((day - section->FirstDay) % count + count) % count)];
}

}  // namespace

std::string Calendar::MonthId(int year, int month) {
    return fmt::format("month_{}_{:02}", year, month);
}

std::string Calendar::LevelId(DateTime day) {
    return fmt::format("level_day_{}_{:02}_{:02}", day.Year(), day.Month(), day.Day());
}

Calendar ReadCalendar(const Bakery& bakery, DateTime today) {
    const std::vector<SourceFile> files = bakery.Read("assets/calendar", {".txt"});
    // A project without calendar files gets an empty calendar, not an error.
    if (files.empty()) return {};
    const std::vector<Section> sections = ReadSections(files.front());

    Calendar calendar;
    // Counting from the 1st keeps month steps clear of days that shorter months lack. For
    // 2027-01-20 the window runs from 2026-11 to 2028-01.
    const DateTime first = DateTime(today.Year(), today.Month(), 1).AddMonths(-MonthsBefore);
    for (int index = 0; index <= MonthsBefore + MonthsAfter; ++index) {
        const DateTime month = first.AddMonths(index);
        Calendar::Month& entry = calendar.Months.emplace_back();
        entry.Year = month.Year();
        entry.Number = month.Month();
        entry.Asset = Calendar::MonthId(entry.Year, entry.Number);
        entry.Cup = fmt::format("cup_{}_{:02}", entry.Year, entry.Number);
        for (int day = 0; day < DateTime::DaysInMonth(entry.Year, entry.Number); ++day) {
            const DateTime date = month.AddDays(day);
            LevelOptions options;
            // One picture line can serve many days, so the id comes from the date.
            options.Add("id=" + Calendar::LevelId(date));
            calendar.Levels.push_back(ReadLevelLine(PictureOf(sections, date.DayNumber()), "calendar", options));
            entry.Levels.push_back(calendar.Levels.back().Id);
        }
    }
    return calendar;
}

void BakeCalendar(Bakery& bakery, const Calendar& calendar, std::map<std::string, std::string>& lists) {
    const Place place{(bakery.Project / "assets/calendar").string()};
    nlohmann::ordered_json years = nlohmann::ordered_json::array();
    for (const Calendar::Month& month : calendar.Months) {
        const nlohmann::ordered_json levels = {{"id", month.Asset}, {"Levels", month.Levels}};
        bakery.Output.Add(month.Asset, bakery.Cache.Store(levels.dump(), ".json"), place,
                          {.Labels = {"MonthLevelsData"}});
        // The icon depends on the month number alone, so the same month in two years shares it.
        const nlohmann::ordered_json cup = {{"id", month.Cup},
                                            {"CupIcon", fmt::format("cups/month_{:02}", month.Number)}};
        bakery.Output.Add(month.Cup, bakery.Cache.Store(cup.dump(), ".json"), place, {.Labels = {"CupViewData"}});

        // Months arrive in date order, so checking the last year is enough. A window from 2026-11
        // to 2028-01 yields three years with 2, 12 and 1 months.
        if (years.empty() || years.back()["Year"] != month.Year)
            years.push_back({{"Year", month.Year}, {"Months", nlohmann::ordered_json::array()}});
        years.back()["Months"].push_back(
            {{"Month", month.Number}, {"MonthAsset", month.Asset}, {"CupView", month.Cup}});
    }
    // An empty calendar still writes an entry, the empty array.
    lists["calendar/years"] = years.dump();
}

}  // namespace Bake
