#include "word_lists/merge_sort.h"

#include <algorithm>
#include <random>

#include "support/sandbox.h"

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

TEST_F(MergeSort, TakesAsManyPassesAsALongFileNeeds) {
    std::minstd_rand random;
    std::vector<std::string> lines(6000);
    for (std::string& line : lines) {
        line = Times(static_cast<int>(random() % 40), "-+-+-") + std::to_string(random() % 500);
    }
    const auto joined = [&lines] {
        std::string bytes;
        for (const std::string& line : lines) {
            bytes += line + "\r\n";
        }
        return bytes;
    };
    WriteFile("LISTE.ASC", joined());
    MergeSortFile("LISTE.ASC", true);
    std::ranges::sort(lines);
    EXPECT_TRUE(ReadFile("LISTE.ASC") == joined());
}

}  // namespace
}  // namespace zeilwerk
