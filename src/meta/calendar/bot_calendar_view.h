#pragma once

#include "engine/core/date_time.h"
#include "ui/view.h"

namespace Code {

class DayCellView;

/// A month's grid: its name and progress, the names of the week days, and six weeks of day cells.
class BotCalendarView : public Behaviour {
public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 6;
    static constexpr float HeaderHeight = 190;

    /// In reading order, from the first day of the week.
    List<Handle<DayCellView>> DayCells;

    static float Height();

    void Build();
    void SetDate(std::string_view text);
    /// Names the columns from that day on.
    void SetFirstWeekDay(DayOfWeek first);
    DayOfWeek FirstWeekDay() const { return _firstWeekDay; }
    void SetMonthProgress(int current, int total);
    /// A month of fewer weeks than the grid holds spreads them over its height, rather than leave its foot empty.
    void SetWeeks(int weeks);

private:
    Handle<Label> _dateText;
    Handle<Label> _progressText;
    Handle<GridLayoutGroup> _grid;
    List<Handle<Label>> _weekDayNames;
    DayOfWeek _firstWeekDay = DayOfWeek::Sunday;
};

}  // namespace Code
