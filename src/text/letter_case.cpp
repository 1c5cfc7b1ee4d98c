/*
 * Turns texts into others of the same length, byte by byte through a table; both case functions
 * append to an empty result.
 */
#include "text/letter_case.h"

#include <algorithm>

namespace zeilwerk {

std::string ToUpper(std::string_view text) {
    std::string result;
    AppendTranslated(result, text, UPPER_CASE_TABLE);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result;
    AppendTranslated(result, text, LOWER_CASE_TABLE);
    return result;
}

void AppendTranslated(std::string& output, std::string_view text, const ByteTable<char>& table) {
    const std::size_t start = output.size();
    // This may move the buffer, so `text` must not view `output`.
    output.resize(start + text.size());
    std::transform(text.begin(), text.end(), output.data() + start,
                   [&table](char byte) { return table[byte]; });
}

}  // namespace zeilwerk
