/*
 * Makes trials out of recorded scripts and sample files, with every choice drawn from one seeded
 * generator. A script is picked, sometimes joined to a second one, changed in up to four places
 * and put together with files that may be damaged too. Adding, dropping or reordering a draw
 * changes which trial a seed stands for.
 */
#include "damage.h"

#include "support/keys.h"

namespace zeilwerk::fuzz {
namespace {

using namespace keys;

// J and N are listed twice, so each comes up in 2 of 18 draws and the others in 1.
const std::string LETTERS[] = {"J", "N", "J", "N", "X", "A", "B", "C", "D",
                               "E", "L", "M", "Q", "W", "Z", "j", "",  " "};
const std::string NUMBERS[] = {"0",  "1",      "2",   "3",     "4",     "5",    "6",
                               "7",  "9",      "10",  "13",    "26",    "32",   "34",
                               "80", "99",     "255", "256",   "1000",  "9999", "10000",
                               "-1", "-32768", "2.5", "32767", "32768", "1e9",  "2147483647"};
const std::string NAMES[] = {
    "TEXT.TXT",     "c:\\text.txt", "../../TEXT.TXT", "/DATEN.TXT",  "PROG.BIN",    "SEARCH.LST",
    "NEU.ASC",      "MAKRO.DAT",    "DELETE.ASC",     "ANZAHL.ASC",  "ASC.002",     "BIN.001",
    "NEU.TBL",      "WSORT.$3",     "WORTLIST.ASC",   "ZEI-WRK.TMP", "DRUCKER.PRN", "TEMPFILE.~A~",
    "TEMPLIST.~A~", "TEMPLIST.~AT", "*.TXT",          "A:X",         "D:\\",        ".."};
const std::string SPECIAL_KEYS[] = {ENTER,   ESC,       UP, DOWN, LEFT, RIGHT, HOME,  END,
                                    PAGE_UP, PAGE_DOWN, F3, F4,   F5,   "\t",  "\x7F"};
// None may be empty: OddAnswer takes the first character, and ArbitraryContents divides by the
// length.
const std::string FRAGMENTS[] = {" ",    "\t", "\r\n",    "\n",         "\r",   "-",   "\"",
                                 ";",    "(",  ")",       "{",          "}",    ".",   "a",
                                 "Wort", "\f", "\x1B[2J", "\x1B]0;x\a", "\x9B", "\xA7"};
const std::size_t LENGTHS[] = {0, 1, 2, 3, 30, 79, 80, 81, 300, 5000, 32767, 32768, 70000};

}  // namespace

Trial Damage::OfMacro(const std::vector<Script>& macros) {
    Trial trial{Edition::Macro, "@MAKRO.DAT", "", ArbitraryFiles()};
    // Replaces any MAKRO.DAT among the arbitrary files. The version line is not one of the pieces
    // to be damaged, so it stays whole.
    std::string& macro = trial.files["MAKRO.DAT"] = "VERSION 6.2\r\n";
    for (const std::string& answer : Damaged(macros, &Damage::OddAnswer)) {
        macro += answer + "\r\n";
    }
    return trial;
}

Trial Damage::OfKeys(const std::vector<Script>& runs, Edition edition) {
    Trial trial{edition, "", "", ArbitraryFiles()};
    if (Below(20) == 0) {
        trial.commandLine = "SEARCH.LST " + OneOf(NAMES) + ' ' + OneOf(NAMES) + ' ' + OddAnswer();
    }
    for (const std::string& key : Damaged(runs, &Damage::OddKeys)) {
        trial.keys += key;
    }
    // One trial in four gets up to 99 further pieces after the end of its script.
    for (std::size_t more = Below(4) == 0 ? Below(100) : 0; more > 0; --more) {
        trial.keys += OddKeys();
    }
    return trial;
}

std::string Damage::Bytes(std::size_t length) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random_());
    }
    return bytes;
}

std::string Damage::OddAnswer() {
    // Of twelve cases, one gives up to four random bytes, one a single character repeated, two a
    // file name, and the other eight a letter or a number.
    switch (Below(12)) {
    case 0:
        return Bytes(Below(5));
    case 1:
        return std::string(OneOf(LENGTHS), OneOf(FRAGMENTS).front());
    case 2:
    case 3:
        return OneOf(NAMES);
    default:
        return Below(2) == 0 ? OneOf(LETTERS) : OneOf(NUMBERS);
    }
}

std::string Damage::OddKeys() {
    if (Below(4) == 0) {
        return OneOf(SPECIAL_KEYS);
    }
    const std::string typed = OddAnswer().substr(0, 300);
    // A single character goes without Enter; a longer answer such as "10" gets it three times out
    // of four.
    return typed.size() > 1 && Below(4) > 0 ? typed + ENTER : typed;
}

// Needs at least one script and no empty ones, since Below cannot take 0 and pop_back needs an
// element.
Script Damage::Damaged(const std::vector<Script>& scripts, std::string (Damage::*oddPiece)()) {
    Script script = OneOf(scripts);
    if (Below(3) == 0) {  // a second tool meets what the first has left behind
        const Script& second = OneOf(scripts);
        script.pop_back();
        script.insert(script.end(), second.begin(), second.end());
    }
    for (std::size_t changes = Below(5); changes > 0; --changes) {
        // Chosen afresh in each round, because erasing and inserting make earlier iterators
        // invalid.
        const auto place = script.begin() + static_cast<std::ptrdiff_t>(Below(script.size()));
        const std::size_t kind = Below(8);
        // The last piece is never erased, so Below always has a size to work with; a lone piece is
        // replaced instead.
        if (kind == 0 && script.size() > 1) {
            script.erase(place);
        } else if (kind == 1) {
            script.insert(place, (this->*oddPiece)());
        } else if (kind < 4 && (*place == "J" || *place == "N")) {
            *place = *place == "J" ? "N" : "J";
        } else {
            *place = (this->*oddPiece)();
        }
    }
    return script;
}

std::string Damage::ArbitraryContents(std::string sound) {
    switch (Below(6)) {
    case 0:
        return Bytes(OneOf(LENGTHS));
    case 1:
        return sound.substr(0, Below(sound.size()));
    case 2:
        sound.clear();
        [[fallthrough]];
    case 3:
        for (std::size_t runs = Below(30); runs > 0; --runs) {
            const std::size_t length = Below(8) == 0 ? OneOf(LENGTHS) : 1 + Below(3);
            const std::string& fragment = OneOf(FRAGMENTS);
            // A length of 80 with "Wort" gives 20 or 21 copies, a length of 1 gives none or one.
            // The + 1 lets a fragment land behind the last byte as well.
            sound.insert(Below(sound.size() + 1),
                         Times(static_cast<int>(length / fragment.size() + Below(2)), fragment));
        }
        return sound;
    default:
        return sound;
    }
}

FileSet Damage::ArbitraryFiles() {
    FileSet files = SampleFiles();
    for (auto& [name, bytes] : files) {
        bytes = ArbitraryContents(bytes);
    }
    // Files that tools write under fixed names make the most dangerous sources.
    for (const std::string& name : NAMES) {
        if (name.find_first_of("\\/:*") == std::string::npos && name != ".." && Below(4) == 0) {
            // A sample file of the same name keeps its contents, as emplace does not overwrite.
            files.emplace(name, "eins;zwei\r\ndrei\r\n");
        }
    }
    if (Below(10) == 0) {
        files.emplace("\x1B[31m\a\x9B\n.txt", "");
    }
    return files;
}

}  // namespace zeilwerk::fuzz
