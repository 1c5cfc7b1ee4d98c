/*
 * Reads numbers in wide Count arithmetic and checks the range last, so that a value which rounding
 * pushes over the limit is caught too: ToInteger of "32767.5" rounds to 32768 and throws error 6.
 * Whatever follows the number is ignored.
 */
#include "text/numbers.h"

#include <algorithm>
#include <utility>

#include "text/trimming.h"

namespace zeilwerk {
namespace {

// Beyond every range that is asked for; longer digit strings stop growing here.
constexpr Count TOO_LARGE = 1'000'000'000'000;

std::string_view LeadingDigits(std::string_view text) {
    return text.substr(0, text.find_first_not_of("0123456789"));
}

// Compares the digits as text once trailing zeros are gone: "49" sorts below "5" and "51" above
// it, while "50" is an exact half, which takes 3 to 4 and leaves 2.
bool RoundsUp(Count whole, std::string_view fraction) {
    const std::string_view significant = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    return significant == "5" ? whole % 2 != 0 : significant > "5";
}

Count RoundedValue(std::string_view text) {
    text = TrimLeft(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const std::string_view digits = LeadingDigits(text);
    Count value = 0;
    for (const char digit : digits) {
        value = std::min(value * 10 + (digit - '0'), TOO_LARGE);
    }
    text.remove_prefix(digits.size());
    if (text.starts_with('.') && RoundsUp(value, LeadingDigits(text.substr(1)))) {
        ++value;
    }
    // The sign comes last, so halves go to the even number on both sides: "-2.5" is -2.
    return negative ? -value : value;
}

template <typename Integer>
Integer Narrow(Count value) {
    if (!std::in_range<Integer>(value)) {
        throw RunTimeError(ERROR_OVERFLOW);
    }
    return static_cast<Integer>(value);
}

}  // namespace

int ToInteger(std::string_view text) {
    return Narrow<std::int16_t>(RoundedValue(text));
}

std::int32_t ToLongInteger(std::string_view text) {
    return Narrow<std::int32_t>(RoundedValue(text));
}

std::string NumberToText(Count number) {
    return number < 0 ? std::to_string(number) : BLANK + std::to_string(number);
}

std::string PrintedNumber(Count number) {
    return NumberToText(number) + BLANK;
}

}  // namespace zeilwerk
