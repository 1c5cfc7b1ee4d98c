/*
 * Converts sources whose fields are found by place instead of by marks. FixedLineConverter cuts
 * each field out of a line by its own position, so fields may overlap or change their order.
 * RandomFileMarker knows no lines: it counts bytes through a continuous stream, and keeps the
 * current field and its byte count from block to block.
 */
#include "utilities/fixed_conversion.h"

#include <algorithm>
#include <utility>

#include "text/trimming.h"

namespace zeilwerk {

FixedLineConverter::FixedLineConverter(const DatabaseOptions& options, ByteSink copy)
    : options_(options), copy_(std::move(copy)) {}

void FixedLineConverter::Convert(std::string_view line) {
    for (std::size_t index = 0; index < options_.fields.size(); ++index) {
        const DatabaseField& field = options_.fields[index];
        const std::string_view rest = Slice(line, field.fieldPosition - 1);
        if (options_.mode == DB_RECUT_FIXED) {
            CutToNewWidth(rest, field);
        } else {
            CutForDelimited(rest, field);
        }
        value_ += options_.MarkAfterField(index);
        copy_(value_);
    }
    copy_(options_.newRecordMark);
}

void FixedLineConverter::CutForDelimited(std::string_view rest, const DatabaseField& field) {
    const std::string_view cut = rest.substr(0, field.fieldLength);
    // Blanks around a value can go only if a field mark shows where it ends.
    value_ = options_.VariableOutput() ? Trim(cut) : cut;
    // Only a mark of one byte can be hidden by quotes.
    if (options_.newFieldMark.size() == 1) {
        // Comes before the enclosing quotes are added, so that those survive: with the mark ; the
        // text a;b "c" becomes "a;b 'c'".
        std::ranges::replace(value_, QUOTATION_MARK, '\'');
        if (options_.quoteAllFields || Contains(value_, options_.newFieldMark.front())) {
            value_.insert(0, 1, QUOTATION_MARK).push_back(QUOTATION_MARK);
        }
    }
}

void FixedLineConverter::CutToNewWidth(std::string_view rest, const DatabaseField& field) {
    value_ = rest.substr(0, field.fieldSourceLength);
    FormatFixedField(value_, field.fieldLength, FIELD_UNDEFINED);
}

RandomFileMarker::RandomFileMarker(const DatabaseOptions& options, ByteSink copy)
    : options_(options), copy_(std::move(copy)) {}

void RandomFileMarker::Take(std::string_view block) {
    // The end mark is looked for before control codes become blanks, which would wipe it out.
    data_ = block.substr(0, block.find(EOF_MARK));
    endOfData_ = data_.size() < block.size();
    if (options_.controlToBlank) {
        std::ranges::replace_if(data_, IsControlCode, BLANK);
    }
    for (std::string_view rest = data_; !rest.empty();) {
        const auto width = static_cast<std::size_t>(options_.fields[currentField_].fieldLength);
        // A field of 10 bytes that got 4 from one block takes 6 from the next. Widths must be at
        // least 1, or a round could use up no bytes.
        const std::string_view piece = rest.substr(0, width - byteCount_);
        rest.remove_prefix(piece.size());
        copy_(piece);
        byteCount_ += piece.size();
        if (byteCount_ == width) {
            EndField();
        }
    }
}

void RandomFileMarker::EndField() {
    copy_(options_.MarkAfterField(currentField_));
    byteCount_ = 0;
    // A last record that breaks off does not get this far, so it has no record mark and is not
    // counted.
    if (++currentField_ == options_.fields.size()) {
        copy_(options_.newRecordMark);
        currentField_ = 0;
        ++completeRecords_;
    }
}

}  // namespace zeilwerk
