#include "file_output/viewer_search.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <vector>

#include "file_output/display_line.h"
#include "support/sandbox.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

using Lines = std::vector<std::string>;

Lines DisplayedLines(std::string_view fileName) {
    LineReader reader(FreeChannel(), fileName);
    DisplayRow row;
    Lines lines;
    while (const std::optional<std::string_view> line = reader.ReadLine()) {
        lines.emplace_back(SanitizeDisplayLine(*line, row));
    }
    return lines;
}

/// The search as the viewer describes it: each line as displayed, place after place.
std::optional<ViewerHit> SimplySearched(const Lines& lines, std::string_view term,
                                        Count firstLine) {
    const std::string wanted = ToUpper(term);
    for (auto number = std::max<Count>(firstLine, 1); number <= std::ssize(lines); ++number) {
        const std::string& shown = lines[static_cast<std::size_t>(number - 1)];
        const auto hit = std::search(
            shown.begin(), shown.end(), wanted.begin(), wanted.end(),
            [](char byte, char character) { return ToUpper(DisplayedByte(byte)) == character; });
        if (hit != shown.end()) {
            const auto column = hit - shown.begin();
            return ViewerHit{number, shown, static_cast<int>(column) + 1,
                             shown.substr(static_cast<std::size_t>(column), term.size())};
        }
    }
    return std::nullopt;
}

/// Letters in both cases, and often a symbol or a TAB, which is the only way to blanks; in some
/// files many NUL bytes.
std::string RandomText(std::mt19937& random, std::size_t size, bool withNul) {
    const std::string_view letters = "abcdefghijklmnopqrstuvwxyzäöüÄÖÜABCDEFGHIJ"_dos;
    const std::string rare("\t\f\n\r\xF9\x1C", 6);
    std::string text;
    while (text.size() < size) {
        if (random() % 20 != 0) {
            text += letters[random() % letters.size()];
        } else {
            text += withNul && random() % 2 == 0 ? '\0' : rare[random() % rare.size()];
        }
        if (random() % 40 == 0) {
            text += "\r\n";
        }
    }
    return text;
}

/// Mostly a piece of a displayed line in other letters, often of the last; else anything.
std::string RandomTerm(std::mt19937& random, const Lines& lines) {
    const std::string_view characters = "aAbBäÄ ∙▄Üxy"_dos;
    std::string term(random() % 7, ' ');
    if (random() % 3 == 0) {
        for (char& character : term) {
            character = characters[random() % characters.size()];
        }
        return term;
    }
    const std::string& line = random() % 4 == 0 ? lines.back() : lines[random() % lines.size()];
    term = line.substr(random() % (line.size() + 1), term.size());
    for (char& character : term) {
        character = random() % 2 == 0 ? ToLower(character) : ToUpper(character);
    }
    return term;
}

bool operator==(const ViewerHit& one, const ViewerHit& other) {
    return one.lineNumber == other.lineNumber && one.line == other.line &&
           one.column == other.column && one.term == other.term;
}

using ViewerSearch = Sandbox;

TEST_F(ViewerSearch, FindsWhatASimpleSearchOfTheDisplayedLinesFinds) {
    std::mt19937 random(62);
    Script().refreshDue = false;  // no screen is kept for each search
    for (int file = 0; file < 6; ++file) {
        WriteFile("T", RandomText(random, 2 * ByteReader::BLOCK_SIZE, file % 3 == 0));
        const Lines displayed = DisplayedLines("T");
        std::optional<IndexedLines> lines;  // counted as far as the searches so far needed
        for (int round = 0; round < 40; ++round) {
            if (round % 8 == 0) {
                lines.emplace("T");
            }
            const std::string term = RandomTerm(random, displayed);
            const auto firstLine = static_cast<Count>(random() % displayed.size());
            const std::optional<ViewerHit> hit = FindInDisplayedLines(*lines, term, firstLine);
            const std::optional<ViewerHit> expected = SimplySearched(displayed, term, firstLine);
            EXPECT_EQ(hit.has_value(), expected.has_value()) << file << ' ' << round;
            if (hit && expected) {
                EXPECT_TRUE(*hit == *expected) << file << ' ' << round;
            }
        }
    }
}

// Places are first looked at in groups, so a term is looked for where a group begins and ends,
// and across the end of a block, where the next block takes up the places that it left: at every
// place near such an edge in the first groups of a block and the last. The lines fit on the
// screen, and their length is prime to a group's, so that a group may end at any place of a line.
TEST_F(ViewerSearch, FindsTheOnlyHitAtEveryPlaceNearTheEdgeOfAGroupOrBlock) {
    constexpr std::size_t LINE_LENGTH = 79;
    constexpr std::size_t GROUP_PLACES = 128;
    constexpr std::size_t NEAR_BLOCK_END = 16;
    constexpr std::size_t GROUPS_LOOKED_AT = 32 * GROUP_PLACES;
    constexpr std::size_t BLOCK = ByteReader::BLOCK_SIZE;
    const std::size_t size = 2 * BLOCK + GROUPS_LOOKED_AT;
    std::string filler;
    while (filler.size() < size) {
        filler += std::string(LINE_LENGTH - 2, '-') + "\r\n";
    }
    WriteFile("T", filler);
    Script().refreshDue = false;  // no screen is kept for each search
    const auto writeAt = [](std::size_t place, std::string_view bytes) {
        std::fstream file("T", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(place)).write(bytes.data(), std::ssize(bytes));
    };
    const std::string_view spelt = "NaDelStreife";
    for (const std::size_t length : {1, 2, 5, 12}) {
        const std::string_view written = spelt.substr(0, length);
        for (std::size_t place = 0; place + length < size; ++place) {
            const std::size_t inGroup = place % GROUP_PLACES;
            const std::size_t toBlockEnd = BLOCK - (place + length) % BLOCK;
            const bool nearGroupEdge =
                (inGroup < 1 || inGroup + 2 >= GROUP_PLACES) &&
                (place < GROUPS_LOOKED_AT || toBlockEnd <= GROUPS_LOOKED_AT ||
                 BLOCK - toBlockEnd < GROUPS_LOOKED_AT);
            const bool nearBlockEnd =
                toBlockEnd <= NEAR_BLOCK_END || BLOCK - toBlockEnd < NEAR_BLOCK_END;
            if (!(nearGroupEdge || nearBlockEnd) ||
                place % LINE_LENGTH + length > LINE_LENGTH - 2) {
                continue;
            }
            writeAt(place, written);
            IndexedLines lines("T");
            const std::optional<ViewerHit> hit =
                FindInDisplayedLines(lines, ToLower(std::string(written)), 1);
            ASSERT_TRUE(hit.has_value()) << length << " at " << place;
            EXPECT_EQ(hit->lineNumber, static_cast<Count>(place / LINE_LENGTH) + 1) << place;
            EXPECT_EQ(hit->column, static_cast<int>(place % LINE_LENGTH) + 1) << place;
            EXPECT_EQ(hit->term, written) << place;
            writeAt(place, filler.substr(place, length));
        }
    }
}

}  // namespace
}  // namespace zeilwerk
