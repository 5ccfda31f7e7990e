#include "meta/calendar/bot_calendar_view.h"

#include "meta/calendar/day_cell_view.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float TitleTop = 12;
constexpr float TitleHeight = 110;
/// The room between the arrows.
constexpr float TitleWidth = 740;
constexpr float CountHeight = 68;
constexpr float CountWidth = 190;
constexpr Theme::Tone CountTone{Color::Hex(0xE4F7EC), Color::Hex(0xE4F7EC), Theme::Green.Lip};

constexpr std::array WeekDayTerms{"calendar.sun", "calendar.mon", "calendar.tue", "calendar.wed",
                                  "calendar.thu", "calendar.fri", "calendar.sat"};

}  // namespace

REGISTER_TEMPLATE(BotCalendarView);

float BotCalendarView::Height() {
    return HeaderHeight + Rows * DayCellView::Size + 16;
}

void BotCalendarView::Build() {
    // As wide as the column it stands in; its days share that width.
    Kit::Place(this).FillWidth().Height(Height());
    Kit::Card(this).Fill(-4);
    // The month's name with its count of won days beside it, between the arrows that stand at the card's sides.
    const auto title = Kit::Row(this, 20).Height(TitleHeight).Top(TitleTop);
    _dateText = Kit::Text(title, {}, Theme::Heading).MaxWidth(TitleWidth - CountWidth - 20);
    const auto count = Kit::Badge(title, {}, CountTone, CountHeight);
    Kit::Icon(count, "glyph/check-bold", CountHeight * 0.5f, Theme::Green.Lip)
        .Root->SetSiblingIndex(count->Caption->Self().SiblingIndex());
    count->Self().Get<LinearLayoutGroup>()->Spacing = 8;
    _progressText = count->Caption;

    // The names share the width as the days below them do, each over its column.
    const auto weekDays =
        Kit::Grid(this, Columns, {DayCellView::Size, 50}, 0).FillWidth().Height(50).Top(HeaderHeight - 50);
    Kit::SpanColumns(weekDays, DayCellView::Size);
    for (int column = 0; column < Columns; ++column) _weekDayNames.Add(Kit::Text(weekDays, {}, Theme::Caption));
    SetFirstWeekDay(DayOfWeek::Sunday);

    const auto grid = Kit::Grid(this, Columns, {DayCellView::Size, DayCellView::Size}, 0).FillWidth().Bottom(8);
    grid.Height(Rows * DayCellView::Size);
    Kit::SpanColumns(grid, DayCellView::Size);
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
