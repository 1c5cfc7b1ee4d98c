// Inside the program a text is a string of bytes. Here are the bytes that have names, and tables
// with one entry for each byte value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/run_time_error.h"

namespace zeilwerk {

inline constexpr char BLANK = ' ';
inline constexpr char TAB = '\t';
inline constexpr char LF = '\n';
inline constexpr char FORM_FEED = '\f';
inline constexpr char CR = '\r';
inline constexpr char EOF_MARK = '\x1A';
inline constexpr char QUOTATION_MARK = '"';
inline constexpr char HYPHEN = '-';
inline constexpr char HARD_BLANK = '\xFF';
inline constexpr std::string_view LINE_END = "\r\n";

inline constexpr int MAX_CODE = 255;
inline constexpr std::size_t BYTE_VALUES = 256;
inline constexpr std::size_t MAX_TEXT_LENGTH = 32767;
inline constexpr std::size_t TAB_STOP_WIDTH = 8;

/// A number of lines, bytes, words or runs. It is too wide to wrap.
using Count = std::int64_t;

/// The code of a byte, 0 to 255.
constexpr unsigned char Code(char byte) {
    return static_cast<unsigned char>(byte);
}

/// The byte with a code; error 5 outside 0 to 255.
constexpr char ByteWithCode(int code) {
    if (code < 0 || code > MAX_CODE) {
        throw RunTimeError(ERROR_ILLEGAL_ARGUMENT);
    }
    return static_cast<char>(code);
}

/// The character that a text begins with; error 5 for an empty text.
constexpr char FirstCharacter(std::string_view text) {
    if (text.empty()) {
        throw RunTimeError(ERROR_ILLEGAL_ARGUMENT);
    }
    return text.front();
}

constexpr bool IsControlCode(char byte) {
    return Code(byte) < Code(BLANK);
}

constexpr bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

constexpr bool Contains(std::string_view text, char byte) {
    return text.find(byte) != std::string_view::npos;
}

/// Some word processors mark the end of a word by setting bit 7.
constexpr char WithoutHighBit(char byte) {
    return static_cast<char>(Code(byte) & 0x7FU);
}

/// One value for each of the 256 bytes, looked up by the byte itself.
template <typename Value>
class ByteTable {
public:
    constexpr Value& operator[](char byte) { return values_[Code(byte)]; }
    constexpr const Value& operator[](char byte) const { return values_[Code(byte)]; }

private:
    std::array<Value, BYTE_VALUES> values_{};
};

/// The table of what `valueOf(byte)` gives for each byte.
template <typename Function>
constexpr auto Tabulate(Function valueOf) {
    ByteTable<decltype(valueOf(BLANK))> table;
    for (int code = 0; code <= MAX_CODE; ++code) {
        table[ByteWithCode(code)] = valueOf(ByteWithCode(code));
    }
    return table;
}

/// How often a byte occurs in a text.
Count CountByte(std::string_view text, char byte);

}  // namespace zeilwerk
