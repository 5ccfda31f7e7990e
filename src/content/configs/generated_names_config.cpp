/*
 * Turns spreadsheet text into columns by transposing its rows.
 */
#include "content/configs/generated_names_config.h"

namespace Code {

GeneratedNamesConfig::Columns GeneratedNamesConfig::ParseColumns(std::string_view sheet) {
    const List<std::string> rows = Split(sheet, "\r\n");
    // The first row fixes the column count; later rows are cut or padded to it, so an index means
    // the same row in each column.
    auto columns = Columns::Filled(Split(rows.First(), "\t").Count());
    for (const std::string& row : rows) {
        const List<std::string> cells = Split(row, "\t");
        for (int column = 0; column < columns.Count(); ++column) columns[column].Add(cells.GetOr(column));
    }
    return columns;
}

}  // namespace Code
