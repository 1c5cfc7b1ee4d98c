#include "file_output/indexed_lines.h"

#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "file_output/viewer_search.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using IndexedLinesTest = Sandbox;

std::vector<std::string> AllLines(std::string_view fileName) {
    LineReader reader(FreeChannel(), fileName);
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = reader.ReadLine()) {
        lines.emplace_back(*line);
    }
    return lines;
}

/// Short lines, with now and then a lone LF, an LF CR, a NUL or a code 26 among them.
std::string RandomLines(std::mt19937& random, std::size_t size) {
    const std::string rare("\n\n\r\0\x1A", 5);
    std::string text;
    while (text.size() < size) {
        text += std::string(random() % 30, 'a' + static_cast<char>(random() % 26));
        text += random() % 50 == 0 ? std::string(1, rare[random() % rare.size()]) : "\r\n";
    }
    return text;
}

// The lines are counted as far as each step needs them, so a step may find them counted, half
// counted or not at all: whichever, it reaches the line of that number.
TEST_F(IndexedLinesTest, ReachesEveryLineByItsNumberHoweverFarItIsCounted) {
    std::mt19937 random(62);
    for (int file = 0; file < 8; ++file) {
        WriteFile("T", RandomLines(random, 3 * ByteReader::BLOCK_SIZE));
        const std::vector<std::string> expected = AllLines("T");
        const auto count = std::ssize(expected);
        std::optional<IndexedLines> lines;
        for (int step = 0; step < 60; ++step) {
            if (step % 5 == 0) {
                lines.emplace("T");
            }
            if (step % 7 == 3) {
                EXPECT_EQ(lines->LineCount(), count);
                continue;
            }
            const auto number = static_cast<Count>(random() % (expected.size() + 2));
            lines->SeekLine(number);
            const Count first = std::max<Count>(number, 1);
            for (Count line = first; line < first + 3; ++line) {
                const std::optional<std::string_view> read = lines->ReadLine();
                ASSERT_EQ(read.has_value(), line <= count) << file << ' ' << step;
                if (read) {
                    EXPECT_EQ(*read, expected[static_cast<std::size_t>(line - 1)]);
                    EXPECT_EQ(lines->LineNumber(), line);
                }
            }
        }
        EXPECT_FALSE(lines->IsEmpty());
    }
    WriteFile("T", "\x1A"
                   "abc\r\n");
    EXPECT_TRUE(IndexedLines("T").IsEmpty());
}

// The lines are those that the file held when it was opened, however late they are counted: a file
// that grows meanwhile shows no more of them, and its search finds no more.
TEST_F(IndexedLinesTest, LinesAddedAfterOpeningAreNotThere) {
    const auto numbered = [](std::string_view word, int count) {
        std::string lines;
        for (int number = 1; number <= count; ++number) {
            lines += std::string(word) + " " + std::to_string(number) + "\r\n";
        }
        return lines;
    };
    for (const bool countedFirst : {false, true}) {
        WriteFile("T", numbered("Alt", 100));
        IndexedLines lines("T");
        if (countedFirst) {
            EXPECT_EQ(lines.LineCount(), 100);
        }
        std::ofstream("T", std::ios::binary | std::ios::app) << numbered("Neu", 50);
        EXPECT_EQ(lines.LineCount(), 100);
        lines.SeekLine(100);
        EXPECT_EQ(lines.ReadLine(), "Alt 100");
        EXPECT_EQ(lines.ReadLine(), std::nullopt);
        EXPECT_FALSE(FindInDisplayedLines(lines, "neu", 1)) << countedFirst;
        EXPECT_EQ(FindInDisplayedLines(lines, "alt 100", 1)->lineNumber, 100);
    }
}

// Opening a file reports a line that is too long, wherever it lies, as counting its lines would;
// for ordinary text a glance at the file tells that there is none.
TEST_F(IndexedLinesTest, ALineTooLongIsReportedWhenTheFileIsOpened) {
    constexpr std::size_t STRETCH = 16 * 1024;
    const std::string text = [] {
        std::string lines;
        while (lines.size() < 5 * STRETCH) {
            lines += "Das ist eine Zeile mit etwas Text.\r\n";
        }
        return lines;
    }();
    /// At the first line start from an offset on.
    const auto at = [&text](std::size_t offset, const std::string& inserted) {
        const std::size_t lineStart = text.find('\n', offset) + 1;
        return text.substr(0, lineStart) + inserted + text.substr(lineStart);
    };
    const std::string longest(MAX_TEXT_LENGTH, 'x');
    const std::string unixLines = [] {
        std::string lines;
        while (lines.size() < 3 * STRETCH) {
            lines += "eine Zeile nur mit LF\n";
        }
        return lines;
    }();
    const std::string lfCr = [] {
        std::string stretch;
        while (stretch.size() < 3 * STRETCH) {
            stretch += "ab\n\r";
        }
        return stretch;
    }();
    const std::string nulsAndCrs = [] {
        std::string stretch;
        while (stretch.size() < 3 * STRETCH) {
            stretch += std::string("ab\0\r", 4);
        }
        return stretch;
    }();
    constexpr int TOO_LONG = ERROR_ILLEGAL_ARGUMENT;
    const struct {
        const char* name;
        std::string bytes;
        int error;
        bool glanceTells;
    } CASES[] = {
        {"text", text, 0, true},
        {"text without the last line end", text + "Ende", 0, true},
        {"a short file", "eins\r\nzwei", 0, true},
        {"the longest line", at(STRETCH + 3, longest + "\r\n"), 0, false},
        {"the longest line at the start", longest + "\r\n" + text, 0, false},
        {"the longest line at the end", text + longest, 0, false},
        {"a line one too long", at(3 * STRETCH - 100, longest + "x\r\n"), TOO_LONG, false},
        {"a line one too long at the end", text + longest + "x", TOO_LONG, false},
        {"lines that end in LF alone", unixLines, TOO_LONG, false},
        {"CRs behind LFs", at(2 * STRETCH, lfCr + "\r\n"), TOO_LONG, false},
        {"CRs behind NULs", at(2 * STRETCH, nulsAndCrs + "\r\n"), 0, false},
        {"NULs that make a long line short",
         at(STRETCH, std::string(20000, 'y') + std::string(20000, '\0') + "\r\n"), 0, false},
        {"anything behind a code 26", text + "\x1A" + std::string(3 * STRETCH, 'z'), 0, false},
    };
    for (const auto& file : CASES) {
        WriteFile("T", file.bytes);
        ASSERT_EQ(ErrorOf([] { AllLines("T"); }), file.error) << file.name;
        EXPECT_EQ(ErrorOf([] { IndexedLines("T"); }), file.error) << file.name;
        EXPECT_EQ(LineReader(SOURCE_CHANNEL, "T").SurelyHoldsNoLongLine(), file.glanceTells)
            << file.name;
    }
}

}  // namespace
}  // namespace zeilwerk
