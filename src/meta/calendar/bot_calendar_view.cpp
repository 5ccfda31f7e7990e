#include "meta/calendar/bot_calendar_view.h"

#include "meta/calendar/day_cell_view.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr std::array WeekDayTerms{"calendar.sun", "calendar.mon", "calendar.tue", "calendar.wed",
                                  "calendar.thu", "calendar.fri", "calendar.sat"};

}  // namespace

REGISTER_TEMPLATE(BotCalendarView);

float BotCalendarView::Height() {
    return HeaderHeight + Rows * DayCellView::Size + 16;
}

void BotCalendarView::Build() {
    Kit::Place(this).Size(Columns * DayCellView::Size, Height());
    Kit::Card(this).Fill(-4);
    _dateText = Kit::Text(this, {}, Theme::Heading).Height(84).Top(12);
    const auto progress = Kit::Row(this, 10).Height(50).Top(92);
    Kit::Icon(progress, "glyph/check-circle-fill", 40, Theme::Green);
    _progressText = Kit::Text(progress, {}, Theme::Caption);

    const auto weekDays = Kit::Row(this, 0).Height(50).FillWidth().Top(HeaderHeight - 50);
    for (int column = 0; column < Columns; ++column)
        _weekDayNames.Add(Kit::Text(weekDays, {}, Theme::Caption).Size(DayCellView::Size, 50));
    SetFirstWeekDay(DayOfWeek::Sunday);

    const auto grid = Kit::Grid(this, Columns, {DayCellView::Size, DayCellView::Size}, 0).FillWidth().Bottom(8);
    grid.Height(Rows * DayCellView::Size);
    _grid = grid;
    for (int cell = 0; cell < Columns * Rows; ++cell) DayCells.Add(Kit::View<DayCellView>(grid));
}

void BotCalendarView::SetDate(std::string_view text) {
    _dateText->SetText(text);
}

void BotCalendarView::SetFirstWeekDay(DayOfWeek first) {
    _firstWeekDay = first;
    for (int column = 0; column < Columns; ++column)
        _weekDayNames[column]->SetTerm(WeekDayTerms[(static_cast<int>(first) + column) % Columns]);
}

void BotCalendarView::SetWeeks(int weeks) {
    constexpr float MostStretch = 1.1f;
    const float rowHeight = DayCellView::Size * std::min(static_cast<float>(Rows) / std::max(weeks, 1), MostStretch);
    _grid->CellSize.y = rowHeight;
    _grid->Padding.Top = (Rows * DayCellView::Size - static_cast<float>(weeks) * rowHeight) / 2;
}

void BotCalendarView::SetMonthProgress(int current, int total) {
    _progressText->SetText(Format("{0}/{1}", current, total));
}

}  // namespace Code
