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

/// Chooses a source in the file-open dialog.
inline std::string Source(const std::string& name) {
    return ANY + name + ENTER;
}

/// Chooses a source in the macro edition, without a listing.
inline std::string TypedSource(const std::string& name) {
    return "n" + name + ENTER + ANY;
}

/// Names the copy, accepts the name and confirms the check screen.
inline std::string Copy(const std::string& name) {
    return name + ENTER + " j";
}

/// Enters and confirms a sequence of codes.
inline std::string CodeSequence(std::string_view bytes) {
    std::string keys = std::to_string(bytes.size()) + ENTER;
    for (const unsigned char code : bytes) {
        keys += std::to_string(code) + ENTER;
    }
    return bytes.empty() ? keys : keys + 'j';
}

}  // namespace keys

}  // namespace zeilwerk
