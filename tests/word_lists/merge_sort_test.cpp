#include "word_lists/merge_sort.h"

#include <algorithm>
#include <random>

#include "platform/line_reader.h"
#include "support/sandbox.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

/// Lines are written with "|" for CR LF.
std::string WithLineEnds(std::string_view lines) {
    std::string bytes;
    for (const char byte : lines) {
        bytes += byte == '|' ? LINE_END : std::string_view(&byte, 1);
    }
    return bytes;
}

using MergeSort = Sandbox;

TEST_F(MergeSort, OrdersLinesAndLeavesNoWorkFile) {
    const struct {
        bool caseSensitive;
        std::string_view lines;
        std::string_view sorted;
    } cases[] = {
        {true, "", ""},
        {true, "a|b\x1Az|", "a|b|"},
        {true, "j|i|h|g|f|e|d|c|b|a|", "a|b|c|d|e|f|g|h|i|j|"},
        {true, "ä|a||Z|ab|"_dos, "|Z|a|ab|ä|"_dos},
        {false, "Äz|b|äa|C|"_dos, "b|C|äa|Äz|"_dos},
        {false, "langer TextZ|Langer texta|LANGER TEXT|", "LANGER TEXT|Langer texta|langer TextZ|"},
        {false, "Ab|z|aB|z|AB|", "Ab|aB|AB|z|z|"},
        // The ninth run lands in the first work file, and so overtakes its equal in the second.
        {false, "b|c|a|X|a|x|a|x|a|x|a|x|a|x|a|y|d|x|", "a|a|a|a|a|a|a|b|c|d|x|X|x|x|x|x|x|y|"},
    };
    for (const auto& [caseSensitive, lines, sorted] : cases) {
        WriteFile("LISTE.ASC", WithLineEnds(lines));
        WriteFile("WSORT.$3", "stale\r\n");
        MergeSortFile("LISTE.ASC", caseSensitive);
        EXPECT_EQ(ReadFile("LISTE.ASC"), WithLineEnds(sorted)) << lines;
        EXPECT_EQ(FileNames(), std::vector<std::string>{"LISTE.ASC"});
    }
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

/// Lines that often share their first bytes, some with an LF inside, none with one at the end.
std::vector<std::string> RandomLines(std::size_t count, std::size_t seed) {
    constexpr std::string_view PREFIXES[] = {"", "Kapitel ", "Kapitel 1", "-+-+-+-+-+-+", "\x84"};
    constexpr std::string_view PIECES[] = {"a",    "B", "b",  " ",    "\x8E",
                                           "\x84", "z", "\n", "\n\r", "-"};
    std::minstd_rand random(static_cast<std::minstd_rand::result_type>(seed));
    std::vector<std::string> lines(count);
    for (std::string& line : lines) {
        line = PREFIXES[random() % std::size(PREFIXES)];
        for (auto piece = random() % 12; piece > 0; --piece) {
            line += PIECES[random() % std::size(PIECES)];
        }
        if (line.ends_with('\n')) {
            line += 'x';
        }
    }
    return lines;
}

TEST_F(MergeSort, SortsByBytesInRunsOfAnySize) {
    // From a run for every line or two, which takes several passes, to one run for them all.
    for (const std::size_t runMemory :
         {std::size_t{1}, std::size_t{100}, std::size_t{3000}, RUN_MEMORY}) {
        std::vector<std::string> lines = RandomLines(2000, runMemory);
        WriteFile("LISTE.ASC", Joined(lines));
        MergeSortFile("LISTE.ASC", true, runMemory);
        std::ranges::sort(lines);
        EXPECT_TRUE(ReadFile("LISTE.ASC") == Joined(lines)) << runMemory;
        EXPECT_EQ(FileNames(), std::vector<std::string>{"LISTE.ASC"});
    }
}

TEST_F(MergeSort, SortsWithoutCaseAcrossPasses) {
    std::vector<std::string> lines = RandomLines(6000, 7);
    WriteFile("LISTE.ASC", Joined(lines));
    MergeSortFile("LISTE.ASC", false);
    std::ranges::sort(lines);
    std::vector<std::string> sorted;
    LineReader file(FreeChannel(), "LISTE.ASC");
    while (const std::optional<std::string_view> line = file.ReadLine()) {
        sorted.emplace_back(*line);
    }
    EXPECT_TRUE(
        std::ranges::is_sorted(sorted, {}, [](const std::string& line) { return ToUpper(line); }));
    std::ranges::sort(sorted);
    EXPECT_TRUE(sorted == lines);
}

TEST_F(MergeSort, LeavesALineThatEndsInAnLfToTheMerge) {
    // Written with CR LF, the last line takes that CR with it when read from its work file again,
    // and the line behind it there too.
    WriteFile("LISTE.ASC", "b\r\na\n");
    MergeSortFile("LISTE.ASC", true);
    EXPECT_EQ(ReadFile("LISTE.ASC"), "a\n\r\n\r\nb\r\n");
}

}  // namespace
}  // namespace zeilwerk
