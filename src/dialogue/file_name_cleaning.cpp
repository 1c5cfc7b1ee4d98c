/*
 * Turns typed text into a name of at most eight characters and an extension of at most three,
 * behind an optional path. Forbidden characters are dropped rather than reported, and an empty
 * result means that no name was left.
 */
#include "dialogue/file_name_cleaning.h"

#include <algorithm>

#include "text/letter_case.h"
#include "text/numbers.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

constexpr std::string_view DRIVE_LETTERS = "ABCDEFGHIKLMNOP";
constexpr std::string_view DEFAULT_EXTENSION = "ASC";
constexpr std::string_view NAME_FORBIDDEN_CHARS = ";, *?<>|+'`\"";
// On this host "/" separates as "\" does.
constexpr std::string_view EXTENSION_FORBIDDEN_CHARS = ";,\\/. *?<>|+':`\"";
constexpr std::string_view PATH_ENDINGS = "\\/:";
constexpr std::size_t BASE_LENGTH = 8;
constexpr std::size_t EXTENSION_LENGTH = 3;

std::string AllowedCharacters(std::string_view name) {
    std::string kept;
    for (const char byte : name) {
        // A colon stays only as the second character kept, behind a listed drive letter: "C:X:Y"
        // becomes "C:XY".
        const bool followsDrive = kept.size() == 1 && Contains(DRIVE_LETTERS, kept.front());
        if (byte == ':' ? followsDrive : !Contains(NAME_FORBIDDEN_CHARS, byte)) {
            kept += byte;
        }
    }
    return kept;
}

std::string CleanBase(std::string base) {
    const auto bothBackslashes = [](char left, char right) {
        return left == '\\' && right == '\\';
    };
    base.erase(std::unique(base.begin(), base.end(), bothBackslashes), base.end());
    // Without a path find_last_of gives npos, and adding 1 wraps that to a length of 0. The limit
    // of eight counts from behind the path, and a path with nothing behind it gives an empty base.
    const std::size_t pathLength = base.find_last_of(PATH_ENDINGS) + 1;
    return base.size() == pathLength ? "" : base.substr(0, pathLength + BASE_LENGTH);
}

std::string CleanExtension(std::string extension) {
    std::erase_if(extension, [](char byte) { return Contains(EXTENSION_FORBIDDEN_CHARS, byte); });
    return extension.empty() ? std::string(DEFAULT_EXTENSION)
                             : extension.substr(0, EXTENSION_LENGTH);
}

}  // namespace

std::string SanitizeFileName(std::string_view typedName) {
    const std::string name = AllowedCharacters(ToUpper(typedName));
    // The first dot divides the name, and later ones are dropped: "A.B.C" becomes "A.BC", and
    // "KOPIE." becomes "KOPIE.ASC".
    const std::size_t dot = name.find('.');
    const std::string base = CleanBase(name.substr(0, dot));
    return base.empty() ? "" : Compose(base, '.', CleanExtension(std::string(Slice(name, dot))));
}

}  // namespace zeilwerk
