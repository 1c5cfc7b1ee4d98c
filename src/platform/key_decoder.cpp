/*
 * Takes keys off the front of the pending bytes, one for each successful call of Next. An Esc in
 * front goes to DecodeEscape, anything else to DecodeCharacter; both answer with the key and the
 * number of bytes it used, or with nothing while bytes are missing. In that case the pending bytes
 * stay, and the caller either feeds more and asks again or calls FinishKey, which takes the first
 * byte alone.
 */
#include "platform/key_decoder.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "text/code_page.h"

namespace zeilwerk {
namespace {

using enum ScanCode;

constexpr char RUBOUT = '\x7F';

struct Decoded {
    Key key;
    std::size_t length;
};

// Sequences are named by their last letter, or by their number where they end in "~" or the like.
constexpr std::pair<std::string_view, ScanCode> SEQUENCES[] = {
    {"A", Up},      {"B", Down}, {"C", Right},  {"D", Left},     {"H", Home}, {"F", End},
    {"Z", BackTab}, {"P", F1},   {"Q", F2},     {"R", F3},       {"S", F4},   {"[A", F1},
    {"[B", F2},     {"[C", F3},  {"[D", F4},    {"[E", F5},      {"1", Home}, {"2", Insert},
    {"3", Delete},  {"4", End},  {"5", PageUp}, {"6", PageDown}, {"7", Home}, {"8", End},
    {"11", F1},     {"12", F2},  {"13", F3},    {"14", F4},      {"15", F5},  {"17", F6},
    {"18", F7},     {"19", F8},  {"20", F9},    {"21", F10},     {"23", F11}, {"24", F12},
};

Key KeyOfSequence(std::string_view name) {
    const auto* const found =
        std::ranges::find(SEQUENCES, name, &std::pair<std::string_view, ScanCode>::first);
    // An unknown sequence becomes a key with character 0 and no scan code, so its bytes are used
    // up and do not turn up as typed text.
    return {.scanCode = found == std::end(SEQUENCES) ? None : found->second};
}

std::optional<Decoded> DecodeEscape(std::string_view bytes) {
    constexpr std::size_t INTRODUCER = 2;  // Esc, and "[" or "O"
    if (bytes.size() < INTRODUCER) {
        return std::nullopt;
    }
    if (bytes[1] != '[' && bytes[1] != 'O') {
        // Only the Esc is used up; the byte after it is decoded as a key of its own.
        return Decoded{{KEY_ESCAPE}, 1};
    }
    const std::string_view body = bytes.substr(INTRODUCER);
    const bool linuxFunctionKey = body.starts_with('[');
    // Skips the numbers to the letter or sign that ends the sequence. The Linux console's "[[A"
    // has a second bracket instead, and its letter follows directly.
    const std::size_t last = linuxFunctionKey ? 1 : body.find_first_not_of("0123456789;");
    if (last >= body.size()) {
        return std::nullopt;
    }
    std::string_view name = body.substr(last, 1);
    if (linuxFunctionKey) {
        name = body.substr(0, 2);
    } else if (Contains("~^$@", body[last])) {
        // The name is the number before any modifier: for Esc "[15;5~" the body is "15;5~", last
        // is 4, the name is "15" and the key F5, with 2 + 4 + 1 = 7 bytes used. In "[1;5A" the
        // letter alone is the name, so the modifier is dropped.
        name = body.substr(0, std::min(last, body.find(';')));
    }
    return Decoded{KeyOfSequence(name), INTRODUCER + last + 1};
}

std::optional<Decoded> DecodeCharacter(std::string_view bytes) {
    const char first = bytes.front();
    if (first == LF || first == RUBOUT) {
        return Decoded{{first == LF ? KEY_ENTER : KEY_BACKSPACE}, 1};
    }
    const std::size_t length = Utf8Length(first);
    // The rest of the character may still come with the next read.
    if (length > bytes.size()) {
        return std::nullopt;
    }
    if (const std::optional<char32_t> character = TakeUtf8Character(bytes)) {
        // A character outside the code page is a key without meaning.
        return Decoded{{ByteOfCharacter(*character).value_or(0)}, length};
    }
    return Decoded{{first}, 1};  // not UTF-8, so it is in the code page already
}

}  // namespace

std::optional<Key> KeyDecoder::Next() {
    // CR LF is one Enter, so an LF straight after a CR is dropped. The flag is cleared only once a
    // byte is there, which also covers an LF that arrives in a later read.
    if (!pending_.empty() && std::exchange(afterCarriageReturn_, false) && pending_.front() == LF) {
        pending_.erase(0, 1);
    }
    if (pending_.empty()) {
        return std::nullopt;
    }
    const std::optional<Decoded> decoded =
        pending_.front() == KEY_ESCAPE ? DecodeEscape(pending_) : DecodeCharacter(pending_);
    if (!decoded) {
        return std::nullopt;
    }
    afterCarriageReturn_ = pending_.front() == CR;
    pending_.erase(0, decoded->length);
    return decoded->key;
}

Key KeyDecoder::FinishKey() {
    // There must be a pending byte. Whatever followed it stays and is decoded afterwards: an
    // unfinished Esc "[" gives Esc, then "[".
    const Key key{pending_.front()};
    pending_.erase(0, 1);
    return key;
}

}  // namespace zeilwerk
