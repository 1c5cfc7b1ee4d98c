/*
 * Turns a key into a kind of split, and a kind into one of two constant sets of names and
 * messages, from which the numbered file names are built. Splits by size and at a mark share the
 * BIN names, so one can replace the parts of the other.
 */
#include "utilities/part_files.h"

#include "dialogue/input_point.h"

namespace zeilwerk {
namespace {

constexpr int NUMBER_DIGITS = 3;

constexpr PartFiles TEXT_PARTS{"ASC.", "ASC.NEU",
                               "ACHTUNG: frühere Dateien >ASC.*< werden überschrieben!"_dos,
                               "Datei <ASC.001> im aktiven Verzeichnis nicht gefunden."};
constexpr PartFiles BINARY_PARTS{"BIN.", "BIN.NEU",
                                 "ACHTUNG: frühere Dateien >BIN.*< werden überschrieben!"_dos,
                                 "Datei <BIN.001> im aktiven Verzeichnis nicht gefunden."};

std::optional<SplitKind> KindOfKey(std::string_view key) {
    if (key == "A") {
        return SPLIT_BY_LINES;
    }
    if (key == "B") {
        return SPLIT_BY_SIZE;
    }
    return key == "C" ? std::optional(SPLIT_AT_MARK) : std::nullopt;
}

}  // namespace

std::string PartFiles::Name(int partNumber) const {
    const std::string digits = std::to_string(partNumber);
    // Number 7 gets two zeros in front and 123 gets none, so that the names have equal length.
    return Compose(prefix, Repeat(NUMBER_DIGITS - Length(digits), '0'), digits);
}

std::vector<std::string> PartFiles::NamesUpTo(int lastPart) const {
    std::vector<std::string> names;
    // A last part of 0 gives an empty list, by which the join knows that there is nothing to read.
    for (int partNumber = 1; partNumber <= lastPart; ++partNumber) {
        names.push_back(Name(partNumber));
    }
    return names;
}

const PartFiles& PartFilesOf(SplitKind kind) {
    return kind == SPLIT_BY_LINES ? TEXT_PARTS : BINARY_PARTS;
}

std::optional<SplitKind> AskSplitKind(std::initializer_list<ScreenText> offers) {
    screen.Clear();
    PrintAt(8, 5, "Die zerlegten Dateien heissen <ASC.001 ASC.002 ASC.003 ... ASC.999>");
    PrintAt(9, 30, "bzw. <BIN.001 BIN.001 BIN.003 ... BIN.999>");
    PrintTexts(offers);
    PrintAt(18, 49, "WAHL : ");
    const std::string key = TakeCapitalKey();
    const std::optional<SplitKind> kind = KindOfKey(key);
    // A key that stands for no kind is shown as X, whichever it was.
    Print(kind ? key : "X");
    screen.Locate(19, 12);
    return kind;
}

}  // namespace zeilwerk
