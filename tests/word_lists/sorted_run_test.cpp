#include "word_lists/sorted_run.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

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

// The first eight bytes of a line decide as one number, and the rest byte by byte. So lines agree
// up to every place from two bytes before that edge to two behind it and differ there by odd
// bytes, or end there; the longest lines agree but for their last bytes. They are dealt to runs of
// little memory, as many as each takes, and each run is written in the order of its own lines.
TEST_F(SortedRunTest, OrdersEachRunByTheBytesAtEveryEdgeOfTheHead) {
    constexpr std::size_t HEAD = 8;
    constexpr std::string_view ODD_BYTES = "\x01\n\r a\x84\xFF";
    const std::string common = "Kapitel 12";
    std::vector<std::string> lines;
    for (std::size_t agreeing = HEAD - 2; agreeing <= HEAD + 2; ++agreeing) {
        lines.push_back(common.substr(0, agreeing));
        for (const char odd : ODD_BYTES) {
            lines.push_back(common.substr(0, agreeing) + odd);
            lines.push_back(common.substr(0, agreeing) + odd + "x");
        }
    }
    for (const char odd : ODD_BYTES) {
        lines.push_back(std::string(MAX_TEXT_LENGTH - 1, 'y') + odd);
    }
    lines.push_back(std::string(MAX_TEXT_LENGTH - 1, 'y'));
    std::ranges::shuffle(lines, std::minstd_rand());

    // The runs are written one after the other, each of them sorted.
    for (const std::size_t memory : {std::size_t{200}, std::size_t{1000}, std::size_t{100'000}}) {
        SortedRun run(memory);
        FileWriter file(FreeChannel(), "LAEUFE.ASC");
        std::string expected;
        std::vector<std::string> taken;
        const auto writeRun = [&] {
            run.WriteInOrder(file, [] {});
            std::ranges::sort(taken);
            for (const std::string& line : taken) {
                expected += line + "\r\n";
            }
            taken.clear();
        };
        for (const std::string& line : lines) {
            if (!run.Add(line)) {
                writeRun();
                ASSERT_TRUE(run.Add(line));
            }
            taken.push_back(line);
        }
        writeRun();
        file.Close();
        EXPECT_TRUE(ReadFile("LAEUFE.ASC") == expected) << memory;
    }
}

TEST_F(SortedRunTest, OrdersLinesThatCameInOrderOrNearly) {
    // Lines in order are written as they came; one out of place at either end needs the sort.
    const std::vector<std::vector<std::string>> cases = {
        {"a", "b", "c", "d"},
        {"Kapitel 1", "Kapitel 1", "Kapitel 1"},
        {"", "Kapitel", "Kapitel 1", "Kapitel 1", "Kapitel 1a", "Kapitel 2"},
        {"b", "c", "d", "a"},
        {"Kapitel 9", "Kapitel 1", "Kapitel 2"},
        {"d", "c", "b", "a"},
    };
    for (std::vector<std::string> lines : cases) {
        SortedRun run(1024);
        for (const std::string& line : lines) {
            ASSERT_TRUE(run.Add(line));
        }
        FileWriter file(FreeChannel(), "LAUF.ASC");
        run.WriteInOrder(file, [] {});
        file.Close();
        std::ranges::sort(lines);
        std::string expected;
        for (const std::string& line : lines) {
            expected += line + "\r\n";
        }
        EXPECT_EQ(ReadFile("LAUF.ASC"), expected) << lines.front();
    }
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
