// The pieces that scripts of keys are made of, written as a terminal sends them.
#pragma once

#include <string>
#include <string_view>

namespace zeilwerk {

/// A text so many times over.
inline std::string Times(int count, std::string_view text) {
    std::string result;
    for (int copy = 0; copy < count; ++copy) {
        result += text;
    }
    return result;
}

namespace keys {

inline const std::string ANY = " ";
inline const std::string ENTER = "\r";
inline const std::string ESC = "\x1B";
inline const std::string UP = "\x1B[A";
inline const std::string DOWN = "\x1B[B";
inline const std::string RIGHT = "\x1B[C";
inline const std::string LEFT = "\x1B[D";
inline const std::string HOME = "\x1B[H";
inline const std::string END = "\x1B[F";
inline const std::string PAGE_UP = "\x1B[5~";
inline const std::string PAGE_DOWN = "\x1B[6~";
inline const std::string F3 = "\x1BOR";
inline const std::string F4 = "\x1BOS";
inline const std::string F5 = "\x1B[15~";

/// The answers to a yes/no question; X aborts where the question offers it.
inline const std::string YES = "j";
inline const std::string NO = "n";
inline const std::string ABORT = "x";

/// A question that a test names for what it asks, answered with one key: yes or no, a menu
/// item, a digit. A char would be taken for its code, so a key is written as a text.
struct OneKey {
    std::string operator()(std::string_view key) const { return std::string(key); }
    std::string operator()(int digit) const { return std::to_string(digit); }
    std::string operator()(char) const = delete;
};

/// A question answered with a typed line, a number or a text, and Enter.
struct TypedLine {
    std::string operator()(std::string_view text) const { return std::string(text) + ENTER; }
    std::string operator()(int number) const { return std::to_string(number) + ENTER; }
    std::string operator()(char) const = delete;
};

/// Chooses a source in the file-open dialog.
inline std::string Source(const std::string& name) {
    return ANY + name + ENTER;
}

/// Chooses a source in the macro edition, without a listing.
inline std::string TypedSource(const std::string& name) {
    return NO + name + ENTER + ANY;
}

/// Names the copy and accepts the name, where no answer to the check screen is asked.
inline std::string CopyName(const std::string& name) {
    return name + ENTER + ANY;
}

/// Names the copy, accepts the name and answers the check screen: by default it confirms.
inline std::string Copy(const std::string& name, const std::string& check = YES) {
    return CopyName(name) + check;
}

/// Enters and confirms a sequence of codes.
inline std::string CodeSequence(std::string_view bytes) {
    std::string keys = std::to_string(bytes.size()) + ENTER;
    for (const unsigned char code : bytes) {
        keys += std::to_string(code) + ENTER;
    }
    return bytes.empty() ? keys : keys + YES;
}

}  // namespace keys

}  // namespace zeilwerk
