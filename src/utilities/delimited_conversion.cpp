/*
 * Decides what happens to the values that DelimitedReader cuts out: FieldMeasurer keeps the
 * greatest trimmed length of each field, and DelimitedConverter formats a value and sends it on.
 * Where widths are measured, that pass must be complete before the converter runs, because the
 * converter takes its widths from the options.
 */
#include "utilities/delimited_conversion.h"

#include <algorithm>
#include <utility>

#include "text/trimming.h"

namespace zeilwerk {
namespace {

/// Variable fields up to this length keep their leading blanks, whatever blanks follow them.
constexpr int FIELD_LENGTH_PRESET = 79;

DatabaseField UnmeasuredField(const DatabaseOptions& options) {
    if (options.leftAlign) {
        return {.fieldType = FIELD_LEFT};
    }
    // With a measured width of 4, a value of 2 blanks, ab and 3 blanks would count as too long at
    // 7 bytes and lose its leading blanks too; the preset prevents that.
    return {.fieldLength = options.VariableOutput() ? FIELD_LENGTH_PRESET : 0};
}

}  // namespace

FieldMeasurer::FieldMeasurer(const DatabaseOptions& options)
    : DelimitedReader(options), fields_(options.fields.size(), UnmeasuredField(options)) {}

void FieldMeasurer::OnFieldEnd(std::size_t field, std::string& value) {
    const int length = Length(Options().leftAlign ? Trim(value) : TrimRight(value));
    fields_[field].fieldLength = std::max(fields_[field].fieldLength, length);
}

void FieldMeasurer::OnRecordEnd(std::size_t field, std::string& value) {
    // Behind the last field there is no value left to measure.
    if (field < fields_.size()) {
        OnFieldEnd(field, value);
    }
}

DelimitedConverter::DelimitedConverter(const DatabaseOptions& options, ByteSink copy)
    : DelimitedReader(options), copy_(std::move(copy)) {}

void DelimitedConverter::OnFieldEnd(std::size_t field, std::string& value) {
    Format(field, value);
    Write(field, value);
}

void DelimitedConverter::OnRecordEnd(std::size_t field, std::string& value) {
    for (; field < Options().fields.size(); ++field) {
        Format(field, value);
        // Nothing of this record has been written yet, so leaving here drops it whole, as it does
        // the empty one that Finish reports after a final record mark.
        if (field == 0 && TrimLeft(value).empty()) {
            return;
        }
        Write(field, value);
        // Missing fields are then written as empty ones: a record with 1 of 3 values still gets 3
        // fields.
        value.clear();
    }
    copy_(Options().newRecordMark);
}

void DelimitedConverter::Format(std::size_t field, std::string& value) const {
    const DatabaseField& layout = Options().fields[field];
    const auto width = static_cast<std::size_t>(layout.fieldLength);
    if (Options().VariableOutput()) {
        // Padding would only be taken off again.
        FormatFixedField(value, std::min(width, value.size()), layout.fieldType);
        value.erase(TrimRight(value).size());
    } else {
        FormatFixedField(value, width, layout.fieldType);
    }
}

void DelimitedConverter::Write(std::size_t field, std::string& formatted) const {
    formatted += Options().MarkAfterField(field);
    copy_(formatted);
}

}  // namespace zeilwerk
