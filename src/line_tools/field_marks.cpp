#include "line_tools/field_marks.h"

#include <algorithm>

#include "text/trimming.h"

namespace zeilwerk {
namespace {

constexpr std::size_t NO_MARK = std::string_view::npos;
constexpr char CELL_END = '|';

}  // namespace

FieldMarkTable::FieldMarkTable(const FieldMarkOptions& options)
    : options_(options), fieldWidths_(static_cast<std::size_t>(options.minimumMarks)) {}

std::optional<std::string_view> FieldMarkTable::CompleteFieldMarks(std::string_view line) {
    int marks = 0;
    std::string_view rest = line;
    for (std::size_t end = FindMark(rest); end != NO_MARK; end = FindMark(rest)) {
        if (marks == options_.MostMarks()) {
            return std::nullopt;
        }
        Measure(static_cast<std::size_t>(marks++), end);
        rest.remove_prefix(end + 1);
    }
    const auto missing = static_cast<std::size_t>(std::max(options_.minimumMarks - marks, 0));
    if (!rest.empty()) {
        // Measured before the marks are added. Behind an unclosed quotation mark the second pass
        // reads them as text, and that field is then wider than its column.
        Measure(static_cast<std::size_t>(marks), rest.size());
    }
    buffer_ = line;
    return buffer_.append(missing, options_.fieldMarkCode);
}

void FieldMarkTable::WriteRow(std::string_view line, const ByteSink& write) {
    buffer_.clear();
    for (std::size_t field = 0; field < fieldWidths_.size() || !line.empty(); ++field) {
        const std::string_view text = line.substr(0, FindMark(line));
        AppendCell(field, text);
        line = Slice(line, text.size() + 1);
        if (buffer_.size() >= PIECE_SIZE) {
            write(buffer_);
            buffer_.clear();
        }
    }
    write(buffer_.append(LINE_END));
}

std::size_t FieldMarkTable::FindMark(std::string_view text) const {
    if (!options_.skipQuotedMarks) {
        return text.find(options_.fieldMarkCode);
    }
    bool quoted = false;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        if (text[offset] == QUOTATION_MARK) {
            quoted = !quoted;
        } else if (text[offset] == options_.fieldMarkCode && !quoted) {
            return offset;
        }
    }
    return NO_MARK;
}

void FieldMarkTable::Measure(std::size_t field, std::size_t width) {
    if (field >= fieldWidths_.size()) {
        fieldWidths_.resize(field + 1);
    }
    fieldWidths_[field] = std::max(fieldWidths_[field], width);
}

// A mark such as LF makes lines run together when they are read back, and an unclosed quotation
// turns the added marks into text, so a field may be wider than its column, or have none. It is
// written whole.
void FieldMarkTable::AppendCell(std::size_t field, std::string_view text) {
    buffer_ += text;
    if (field < fieldWidths_.size()) {
        buffer_.append(std::max(fieldWidths_[field], text.size()) - text.size(), BLANK);
        buffer_ += CELL_END;
    }
}

}  // namespace zeilwerk
