/*
 * Turns blocks of any size into calls of OnFieldEnd and OnRecordEnd. Take appends a block to the
 * window and ReadWindow eats from its front, while the value, the field number and the quote state
 * carry over between blocks. Finish has to follow the last block, since it reads the bytes held
 * back and reports the last record.
 */
#include "utilities/delimited_reader.h"

#include <algorithm>

namespace zeilwerk {
namespace {

/// Every byte that may be more than plain content of a field.
ByteTable<bool> SpecialBytes(const DatabaseOptions& options) {
    return Tabulate([&options](char byte) {
        // ReadFront looks for marks only at special bytes, so the first byte of each mark has to
        // be in the table.
        return IsControlCode(byte) || byte == HARD_BLANK || byte == QUOTATION_MARK ||
               options.oldFieldMark.starts_with(byte) || options.oldRecordMark.starts_with(byte);
    });
}

}  // namespace

DelimitedReader::DelimitedReader(const DatabaseOptions& options)
    : options_(options), isSpecial_(SpecialBytes(options)) {}

void DelimitedReader::Take(std::string_view block) {
    window_ += block;
    // With the mark CR LF, a CR at the end of a block waits for the next block to bring its LF.
    ReadWindow(std::max(options_.oldFieldMark.size(), options_.oldRecordMark.size()));
}

void DelimitedReader::Finish() {
    ReadWindow(0);
    EndRecord();
}

// The bytes held back may turn out to begin a mark.
void DelimitedReader::ReadWindow(std::size_t heldBack) {
    std::string_view rest = window_;
    while (rest.size() > heldBack && !endOfData_) {
        rest.remove_prefix(ReadFront(rest));
    }
    window_.erase(0, window_.size() - rest.size());
}

/// Deals with what a text begins with, and returns the length of that.
std::size_t DelimitedReader::ReadFront(std::string_view text) {
    if (!isSpecial_[text.front()]) {
        const std::string_view plain(text.begin(), std::ranges::find_if(text, [this](char byte) {
                                         return isSpecial_[byte];
                                     }));
        AddToValue(plain);
        return plain.size();
    }
    // Tested first because a field mark can begin a record mark: CR LF would otherwise match the
    // front of CR LF CR LF.
    if (!options_.oldRecordMark.empty() && text.starts_with(options_.oldRecordMark)) {
        EndRecord();
        return options_.oldRecordMark.size();
    }
    if (!inQuotes_ && text.starts_with(options_.oldFieldMark)) {
        EndField();
        return options_.oldFieldMark.size();
    }
    ReadSpecialByte(text.front());
    return 1;
}

void DelimitedReader::ReadSpecialByte(char byte) {
    if (byte == EOF_MARK) {
        endOfData_ = true;
    } else if (InSurplusField()) {
        // Dropped whole: not even a quotation mark there hides a mark.
    } else if (byte == QUOTATION_MARK && options_.oldFieldMark.size() == 1) {
        inQuotes_ = !inQuotes_;
    } else if (options_.cleanContent && (byte == TAB || byte == HARD_BLANK)) {
        // A TAB is a control code too, so it must become a blank before the next branch can drop
        // it.
        AddToValue(" ");
    } else if (!options_.cleanContent || !IsControlCode(byte)) {
        AddToValue({&byte, 1});
    }
}

void DelimitedReader::AddToValue(std::string_view bytes) {
    if (InSurplusField()) {
        return;
    }
    if (value_.size() + bytes.size() > MAX_TEXT_LENGTH) {
        throw RunTimeError(ERROR_ILLEGAL_ARGUMENT);
    }
    value_ += bytes;
}

void DelimitedReader::EndField() {
    if (InSurplusField()) {
        return;
    }
    OnFieldEnd(currentField_++, value_);
    value_.clear();
    // The last of 3 fields raises currentField_ to 3. Unless the record ends here, further content
    // is dropped up to the next record mark.
    if (InSurplusField() && (options_.recordEndAfterFields || options_.oldRecordMark.empty())) {
        EndRecord();
    }
}

void DelimitedReader::EndRecord() {
    OnRecordEnd(currentField_, value_);
    value_.clear();
    currentField_ = 0;
    // A quotation mark left open thus reaches no further than its own record.
    inQuotes_ = false;
}

}  // namespace zeilwerk
