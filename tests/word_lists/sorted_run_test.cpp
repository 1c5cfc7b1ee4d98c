#include "word_lists/sorted_run.h"

#include <algorithm>
#include <random>

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using SortedRunTest = Sandbox;

TEST_F(SortedRunTest, WritesItsLinesInTheOrderOfTheirBytes) {
    // Lines that agree in their first eight bytes, or in all of a shorter one, are ordered by the
    // rest.
    constexpr std::string_view PIECES[] = {"Kapitel ", "a", "B", "", " ", "\x84", "\x8E", "\n"};
    std::minstd_rand random;
    std::vector<std::string> lines(3000);
    for (std::string& line : lines) {
        for (auto piece = random() % 6; piece > 0; --piece) {
            line += PIECES[random() % std::size(PIECES)];
        }
    }
    SortedRun run(1024 * 1024);
    for (const std::string& line : lines) {
        ASSERT_TRUE(run.Add(line));
    }
    int written = 0;
    FileWriter file(FreeChannel(), "LAUF.ASC");
    run.WriteInOrder(file, [&written] { ++written; });
    file.Close();
    EXPECT_EQ(written, 3000);
    EXPECT_TRUE(run.IsEmpty());
    std::ranges::sort(lines);
    std::string expected;
    for (const std::string& line : lines) {
        expected += line + "\r\n";
    }
    EXPECT_TRUE(ReadFile("LAUF.ASC") == expected);
}

TEST_F(SortedRunTest, IsFullWhenItsMemoryIsUsedUpButTakesOneLineOfAnyLength) {
    SortedRun run(100);
    EXPECT_TRUE(run.Add(std::string(500, 'x')));
    EXPECT_FALSE(run.Add("y"));

    SortedRun words(160);
    int taken = 0;
    while (words.Add("wort")) {
        ++taken;
    }
    EXPECT_EQ(taken, 160 / (4 + 16));  // each with its entry of 16 bytes
}

}  // namespace
}  // namespace zeilwerk
