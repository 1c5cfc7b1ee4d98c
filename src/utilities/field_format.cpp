/*
 * Fits a value to its width in two steps: first the type decides what is removed, then blanks fill
 * the left or right side, or the tail is cut off.
 */
#include "utilities/field_format.h"

#include <string_view>

#include "text/trimming.h"

namespace zeilwerk {
namespace {

constexpr std::string_view NUMBER_CHARS = "0123456789,-+.'";
constexpr ByteTable<bool> IS_NUMBER_CHAR =
    Tabulate([](char byte) { return Contains(NUMBER_CHARS, byte); });

void TrimInPlace(std::string& value) {
    value.erase(TrimRight(value).size());
    value.erase(0, value.size() - TrimLeft(value).size());
}

}  // namespace

void FormatFixedField(std::string& fieldValue, std::size_t width, FieldType type) {
    if (type == FIELD_NUMBER_LEFT || type == FIELD_NUMBER_RIGHT) {
        std::erase_if(fieldValue, [](char byte) { return !IS_NUMBER_CHAR[byte]; });
    } else if (type != FIELD_UNDEFINED || fieldValue.size() > width) {
        // An undefined value of 2 blanks and abc is left alone at width 5, but at width 4 becomes
        // abc and 1 blank.
        TrimInPlace(fieldValue);
    }
    // A right-aligned value that is too long goes to resize as well and loses its end.
    if ((type == FIELD_RIGHT || type == FIELD_NUMBER_RIGHT) && fieldValue.size() < width) {
        fieldValue.insert(0, width - fieldValue.size(), BLANK);
    } else {
        fieldValue.resize(width, BLANK);
    }
}

}  // namespace zeilwerk
