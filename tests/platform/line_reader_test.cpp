#include "platform/line_reader.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

class LineInput : public Sandbox {
protected:
    static Lines LinesOf(std::string_view bytes) {
        WriteFile("T", bytes);
        LineReader reader(SOURCE_CHANNEL, "T");
        Lines lines;
        while (const auto line = reader.ReadLine()) {
            lines.emplace_back(*line);
        }
        return lines;
    }
};

TEST_F(LineInput, SplitsAlikeWhereverABlockEnds) {
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"A\r\nB\rD", {"A", "B", "D"}},
        {"A\nB\r\n", {"A\nB"}},
        {"A\n\rB\r\n\r\n", {"A\n\rB", ""}},
        {"A\r\n\nB\r\rC", {"A", "\nB", "", "C"}},
        {"A\0B\r\nC"s, {"AB", "C"}},
        {"A\r\n\x1A"
         "B\r\n",
         {"A"}},
        {"A\x1A\r\nB", {"A"}},
    };
    constexpr int FILLER_LINES = 4;
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(LinesOf(bytes), expected);
        for (std::size_t inFirstBlock = 0; inFirstBlock <= bytes.size(); ++inFirstBlock) {
            const std::string filler(ByteReader::BLOCK_SIZE / FILLER_LINES - 2, 'x');
            const Lines lines =
                LinesOf(Times(FILLER_LINES, filler + "\r\n").substr(inFirstBlock) + bytes);
            EXPECT_EQ(Lines(lines.begin() + FILLER_LINES, lines.end()), expected) << inFirstBlock;
        }
    }
}

TEST_F(LineInput, ALineHoldsAtMost32767Bytes) {
    const std::string longest(32767, 'x');
    EXPECT_EQ(LinesOf(Times(3, longest + "\r\n")), Lines(3, longest));
    EXPECT_EQ(ErrorOf([&] { LinesOf(longest + "x\r\nA"); }), 5);
}

}  // namespace
}  // namespace zeilwerk
