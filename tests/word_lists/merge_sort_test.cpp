#include "word_lists/merge_sort.h"

#include <algorithm>
#include <random>

#include "platform/byte_reader.h"
#include "platform/line_reader.h"
#include "support/oddities.h"
#include "support/sandbox.h"
#include "text/letter_case.h"
#include "text/run_time_error.h"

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
        // There it joins the first run, as it begins with that one's last line, and so comes
        // before the equal line of the second work file.
        {false, "Apfel|A|APFEL|6|5|4|3|2|1|zzz|apfel|", "1|2|3|4|5|6|A|Apfel|apfel|APFEL|zzz|"},
        // A line of seven bytes has a CR behind it in the reader's buffer, which is no part of it.
        {true, "abcdefg\tX|abcdefg|", "abcdefg|abcdefg\tX|"},
        {false, "abcdefg\tX|abcdefg|", "abcdefg|abcdefg\tX|"},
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

/// Lines that often share their first bytes or differ only in case, some with an LF inside, none
/// with one at the end.
std::vector<std::string> RandomLines(std::size_t count, std::size_t seed) {
    constexpr std::string_view PREFIXES[] = {"", "Kapitel ", "kaPitel 1", "-+-+-+-+-+-+", "\x84"};
    constexpr std::string_view PIECES[] = {"a",    "A", "B",  "b",    " ", "\x8E",
                                           "\x84", "z", "\n", "\n\r", "-"};
    std::minstd_rand random(static_cast<std::minstd_rand::result_type>(seed));
    const auto below = [&random](std::size_t end) { return random() % end; };
    std::vector<std::string> lines(count);
    for (std::string& line : lines) {
        line = PREFIXES[below(std::size(PREFIXES))];
        for (std::size_t piece = below(8); piece > 0; --piece) {
            line += PIECES[below(std::size(PIECES))];
        }
        if (line.ends_with('\n')) {
            line += 'x';
        }
    }
    return lines;
}

std::vector<std::string> Sorted(std::vector<std::string> lines) {
    std::ranges::sort(lines);
    return lines;
}

std::vector<std::string> LinesOf(const std::string& name) {
    std::vector<std::string> lines;
    LineReader file(FreeChannel(), name);
    while (const std::optional<std::string_view> line = file.ReadLine()) {
        lines.emplace_back(*line);
    }
    return lines;
}

TEST_F(MergeSort, SortsByBytesInRunsOfAnySize) {
    // From a run for every line or two, which takes several passes, to one run for them all.
    for (const std::size_t runMemory :
         {std::size_t{1}, std::size_t{100}, std::size_t{3000}, SortMemory{}.run}) {
        std::vector<std::string> lines = RandomLines(2000, runMemory);
        WriteFile("LISTE.ASC", Joined(lines));
        MergeSortFile("LISTE.ASC", true, {.run = runMemory});
        std::ranges::sort(lines);
        EXPECT_TRUE(ReadFile("LISTE.ASC") == Joined(lines)) << runMemory;
        EXPECT_EQ(FileNames(), std::vector<std::string>{"LISTE.ASC"});
    }
}

TEST_F(MergeSort, SortsWithoutCaseAsThePassesOnDiskDo) {
    // Lines that differ only in case end up in the order that the merge on disk gives them, pass
    // by pass, whether the early passes run in memory, only some of them fit, or none, and the last
    // two at once.
    for (const std::size_t count : {0, 1, 9, 300, 6000}) {
        const std::vector<std::string> lines = RandomLines(count, count);
        WriteFile("LISTE.ASC", Joined(lines));
        MergeSortFile("LISTE.ASC", false, {.passes = 0, .lastPassesAtOnce = false});
        const std::vector<std::string> onDisk = LinesOf("LISTE.ASC");
        EXPECT_TRUE(std::ranges::is_sorted(onDisk, {},
                                           [](const std::string& line) { return ToUpper(line); }));
        EXPECT_TRUE(Sorted(onDisk) == Sorted(lines));
        for (const std::size_t passMemory :
             {std::size_t{0}, std::size_t{30}, std::size_t{3000}, SortMemory{}.passes}) {
            WriteFile("LISTE.ASC", Joined(lines));
            MergeSortFile("LISTE.ASC", false, {.passes = passMemory});
            EXPECT_TRUE(LinesOf("LISTE.ASC") == onDisk) << count << " lines, " << passMemory;
            EXPECT_EQ(FileNames(), std::vector<std::string>{"LISTE.ASC"});
        }
    }
}

TEST_F(MergeSort, StartsAgainWhereItsPassesInMemoryRunOutOfIt) {
    // Runs are short where the sort looks, so that it starts with passes in memory, but a long one
    // between fills it.
    std::vector<std::string> lines = RandomLines(40000, 1);
    std::vector<std::string> ascending = RandomLines(12000, 2);
    std::ranges::sort(ascending, {}, [](const std::string& line) { return ToUpper(line); });
    lines.insert(lines.begin() + 6000, ascending.begin(), ascending.end());
    WriteFile("LISTE.ASC", Joined(lines));
    MergeSortFile("LISTE.ASC", false, {.passes = 0, .lastPassesAtOnce = false});
    const std::vector<std::string> onDisk = LinesOf("LISTE.ASC");
    WriteFile("LISTE.ASC", Joined(lines));
    MergeSortFile("LISTE.ASC", false, {.passes = 300 * 1024});
    EXPECT_TRUE(LinesOf("LISTE.ASC") == onDisk);
    EXPECT_EQ(FileNames(), std::vector<std::string>{"LISTE.ASC"});
}

TEST_F(MergeSort, MergesTheLastTwoPassesAtOnceAsThePassesOnDiskDo) {
    // Twenty-four runs of two case twins each come first, three of them in the first work file,
    // so that the lines behind them go there too, 168 bytes before where they stand in the file.
    // Its blocks are read from its start, and from the fourth run on, 24 bytes further.
    std::string start;
    for (std::size_t run = 0; run < 24; ++run) {
        const std::string twin{static_cast<char>('Z' - run / 16),
                               static_cast<char>('Z' - run % 16)};
        start += twin + "\r\n" + ToLower(twin) + "\r\n";
    }
    constexpr std::size_t BLOCK = ByteReader::BLOCK_SIZE;
    constexpr std::size_t EDGES[] = {168 + BLOCK, 192 + BLOCK, 168 + 2 * BLOCK, 192 + 2 * BLOCK};
    ForEachOddSource(start, EDGES, [this](const std::string& source, std::size_t) {
        // The file, or the error that a line too long gives, with what it left of the file.
        const auto sorted = [&](SortMemory memory) {
            WriteFile("LISTE.ASC", source);
            std::string error;
            try {
                MergeSortFile("LISTE.ASC", false, memory);
            } catch (const RunTimeError& caught) {
                error = "error " + std::to_string(caught.Number());
            }
            return error + ReadFile("LISTE.ASC");
        };
        const std::string onDisk = sorted({.passes = 0, .lastPassesAtOnce = false});
        for (const std::size_t passMemory : {std::size_t{0}, SortMemory{}.passes}) {
            EXPECT_TRUE(sorted({.passes = passMemory}) == onDisk) << passMemory;
        }
    });
}

TEST_F(MergeSort, MergesANinthGroupAsThePassAfterItDoes) {
    // Sixty-five runs: the first work file gets nine, so the merge writes nine groups. The pass
    // after it deals the ninth to the first work file again, where it joins the first group, which
    // ends below it; so its line comes before the equal ones of the second to eighth groups.
    std::string lines;
    for (char last = '8'; last > '0'; --last) {
        lines += std::string{'1', last} + "|";
    }
    lines += Times(56, "0|Apfel|") + "2|apfel|";
    const std::string sorted =
        Times(56, "0|") + "11|12|13|14|15|16|17|18|2|apfel|" + Times(56, "Apfel|");
    for (const SortMemory memory : {SortMemory{.passes = 0, .lastPassesAtOnce = false},
                                    SortMemory{.passes = 0}, SortMemory{}}) {
        WriteFile("LISTE.ASC", WithLineEnds(lines));
        MergeSortFile("LISTE.ASC", false, memory);
        EXPECT_TRUE(ReadFile("LISTE.ASC") == WithLineEnds(sorted))
            << memory.passes << (memory.lastPassesAtOnce ? " at once" : "");
    }
}

TEST_F(MergeSort, LeavesALineThatEndsInAnLfToThePassesOnDisk) {
    // Written with CR LF, the last line takes that CR with it when read from its work file again,
    // and the line behind it there too.
    for (const bool caseSensitive : {true, false}) {
        WriteFile("LISTE.ASC", "b\r\na\n");
        MergeSortFile("LISTE.ASC", caseSensitive);
        EXPECT_EQ(ReadFile("LISTE.ASC"), "a\n\r\n\r\nb\r\n");
    }
}

}  // namespace
}  // namespace zeilwerk
