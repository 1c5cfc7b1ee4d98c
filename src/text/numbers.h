// Numbers from texts and texts from numbers, and Compose, which strings texts and numbers together.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/bytes.h"

namespace zeilwerk {

/// The number that a text begins with (0 if none), rounded to the nearest integer and a half to the
/// even one. Error 6 if it does not fit into 16 bits.
int ToInteger(std::string_view text);

/// The same for 32 bits.
std::int32_t ToLongInteger(std::string_view text);

/// The sign position (a blank or "-") and the digits: " 42", "-7".
std::string NumberToText(Count number);

/// A number as it is printed, with its sign position and a trailing blank: " 42 ", "-7 ".
std::string PrintedNumber(Count number);

/// What Compose and the Print functions write as a number.
template <typename Type>
concept Number = std::integral<Type> && !std::same_as<Type, char> && !std::same_as<Type, bool>;

template <typename Piece>
void AppendPiece(std::string& output, const Piece& piece) {
    if constexpr (Number<Piece>) {
        output += PrintedNumber(static_cast<Count>(piece));
    } else if constexpr (std::same_as<Piece, char>) {
        output += piece;
    } else {
        output += std::string_view(piece);
    }
}

/// Texts, characters and numbers in a row, the numbers as they are printed:
/// Compose("Zeile", 7, '!') is "Zeile 7 !".
template <typename... Pieces>
std::string Compose(const Pieces&... pieces) {
    std::string result;
    (AppendPiece(result, pieces), ...);
    return result;
}

}  // namespace zeilwerk
