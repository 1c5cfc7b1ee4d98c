// A value made to fit a field of fixed width.
#pragma once

#include <cstddef>
#include <string>

namespace zeilwerk {

/// The numbers are those that the user types.
enum FieldType {
    FIELD_UNDEFINED,  ///< keeps its blanks, unless the value is too long
    FIELD_LEFT,
    FIELD_RIGHT,
    FIELD_NUMBER_LEFT,  ///< the number types keep only digits, signs and separators
    FIELD_NUMBER_RIGHT,
};

/// Trims the value as its type asks, and then cuts or pads it to exactly the width.
void FormatFixedField(std::string& fieldValue, std::size_t width, FieldType type);

}  // namespace zeilwerk
