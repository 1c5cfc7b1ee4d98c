// The rule of the sixth line tool. A first pass gives every line its minimum of field marks and
// measures the fields; a second pass sets the completed lines as the rows of a table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/bytes.h"
#include "text/rule.h"

namespace zeilwerk {

struct FieldMarkOptions {
    /// A line with more marks than its minimum and these is taken to be no record at all.
    static constexpr int TOLERATED_SURPLUS = 97;

    char fieldMarkCode = 0;
    bool skipQuotedMarks = false;
    int minimumMarks = 1;

    int MostMarks() const { return minimumMarks + TOLERATED_SURPLUS; }
};

class FieldMarkTable {
public:
    /// A row can be as long as the whole source, so it is handed over in pieces. All but its last
    /// have at least this size.
    static constexpr std::size_t PIECE_SIZE = 64 * 1024;

    explicit FieldMarkTable(const FieldMarkOptions& options);

    /// Measures a line and returns it completed, valid until the next call; nothing if it has too
    /// many marks.
    std::optional<std::string_view> CompleteFieldMarks(std::string_view line);

    /// Writes the row of a completed line, with its line end. No field is ever cut.
    void WriteRow(std::string_view line, const ByteSink& write);

private:
    std::size_t FindMark(std::string_view text) const;
    void Measure(std::size_t field, std::size_t width);
    void AppendCell(std::size_t field, std::string_view text);

    FieldMarkOptions options_;
    std::vector<std::size_t> fieldWidths_;  ///< one for each column of the table
    std::string buffer_;
};

/// The line rule of the second pass: each completed line becomes its row of the table.
class FieldMarkTableRows final : public LineRule {
public:
    FieldMarkTableRows(FieldMarkTable& table, ByteSink write)
        : table_(table), write_(std::move(write)) {}

    void Convert(std::string_view line) { table_.WriteRow(line, write_); }

private:
    FieldMarkTable& table_;
    ByteSink write_;
};

}  // namespace zeilwerk
