#include "platform/line_reader.h"

#include <algorithm>
#include <random>

#include "support/oddities.h"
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

    /// What a pass makes of the file T: the lines with CR LF after each, how many, and the error
    /// that ended it.
    struct Copy {
        std::string bytes;
        Count lines = 0;
        int error = 0;
    };

    static Copy CopyLineByLine() {
        Copy copy;
        LineReader reader(SOURCE_CHANNEL, "T");
        copy.error = ErrorOf([&] {
            while (const auto line = reader.ReadLine()) {
                copy.bytes += *line;
                copy.bytes += LINE_END;
                ++copy.lines;
            }
        });
        return copy;
    }

    /// The same where plain lines are taken at once and the others one by one.
    static Copy CopyPlainLinesAtOnce() {
        Copy copy;
        LineReader reader(SOURCE_CHANNEL, "T");
        copy.error = ErrorOf([&] {
            while (true) {
                const PlainLines plain = reader.ReadPlainLines();
                copy.bytes += plain.bytes;
                copy.lines += plain.count;
                if (plain.count > 0) {
                    continue;
                }
                const auto line = reader.ReadLine();
                if (!line) {
                    break;
                }
                copy.bytes += *line;
                copy.bytes += LINE_END;
                ++copy.lines;
            }
        });
        return copy;
    }

    /// Whether a pass that takes plain lines at once and the others one by one makes the copy that
    /// ReadLine gives: the lines with CR LF after each, and as many.
    static void ExpectCopyLineByLine(std::string_view bytes) {
        WriteFile("T", bytes);
        const Copy lineByLine = CopyLineByLine();
        const Copy atOnce = CopyPlainLinesAtOnce();
        EXPECT_EQ(atOnce.lines, lineByLine.lines);
        EXPECT_EQ(atOnce.error, lineByLine.error);
        if (atOnce.bytes != lineByLine.bytes) {
            ADD_FAILURE() << "the copies differ from byte "
                          << std::ranges::mismatch(atOnce.bytes, lineByLine.bytes).in1 -
                                 atOnce.bytes.begin();
        }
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
        ExpectCopyLineByLine(bytes);
        for (std::size_t inFirstBlock = 0; inFirstBlock <= bytes.size(); ++inFirstBlock) {
            const std::string filler(ByteReader::BLOCK_SIZE / FILLER_LINES - 2, 'x');
            const std::string source =
                Times(FILLER_LINES, filler + "\r\n").substr(inFirstBlock) + bytes;
            const Lines lines = LinesOf(source);
            EXPECT_EQ(Lines(lines.begin() + FILLER_LINES, lines.end()), expected) << inFirstBlock;
            ExpectCopyLineByLine(source);
        }
    }
}

// Plain lines are taken a block at a time when the whole rest of the block is plain, and line by
// line when it is not; either way a pass makes the copy that ReadLine would.
TEST_F(LineInput, TakesPlainLinesAsReadLineWould) {
    const std::string plain = "ab\r\n\r\ncd\r\n";
    const std::string cases[] = {
        plain,
        plain + "e",
        plain + "e\r",
        plain + "e\nf\r\n" + plain,
        plain + "e\n\rf\r\n" + plain,
        plain + "e\r\r\n" + plain,
        "\n" + plain,
        plain + "e\0f\r\n"s + plain,
        plain + "e\x1A\r\n" + plain,
    };
    // A block of plain lines; each case is cut by a block's end at every place.
    const std::string filler = Times(64, std::string(1022, 'x') + "\r\n");
    for (const std::string& bytes : cases) {
        ExpectCopyLineByLine(bytes);
        for (std::size_t inFirstBlock = 0; inFirstBlock <= bytes.size(); ++inFirstBlock) {
            SCOPED_TRACE(bytes + std::to_string(inFirstBlock));
            ExpectCopyLineByLine(filler.substr(inFirstBlock) + bytes + filler);
        }
    }
}

TEST_F(LineInput, ALineHoldsAtMost32767Bytes) {
    const std::string longest(32767, 'x');
    EXPECT_EQ(LinesOf(Times(3, longest + "\r\n")), Lines(3, longest));
    EXPECT_EQ(ErrorOf([&] { LinesOf(longest + "x\r\nA"); }), 5);

    const std::string lines = "ab\r\n" + longest + "\r\nc\r\n";
    ExpectCopyLineByLine(lines);
    // The plain lines before a long one are taken, in its block or in the one before.
    for (const std::string& before : {std::string("ab\r\n"), lines}) {
        WriteFile("T", before + longest + "x\r\nd\r\n");
        LineReader reader(SOURCE_CHANNEL, "T");
        const PlainLines beforeLongLine = reader.ReadPlainLines();
        EXPECT_EQ(beforeLongLine.bytes, before);
        EXPECT_EQ(beforeLongLine.count, std::ranges::count(before, '\n'));
        EXPECT_EQ(reader.ReadPlainLines().count, 0);
        EXPECT_EQ(ErrorOf([&] { reader.ReadLine(); }), 5);
    }
}

// The pieces and blocks that the fast roads work through, and where their edges stand in a source
// that begins with a line of 128 bytes. SkipLines counts line ends a piece of 128 bytes at a time,
// whether from the file's start or from behind that line, and leaves the last bytes of a block to
// ReadLine; in the second block, which the plain lines before it reach exactly, its pieces begin
// behind the first line. ReadPlainLines tests a block of plain lines in stretches of 240 bytes.
constexpr std::size_t SKIP_PIECE = 128;
constexpr std::size_t TEST_STRETCH = 240;
constexpr std::size_t BLOCK = ByteReader::BLOCK_SIZE;
constexpr std::size_t FIRST_LINE_IN_SECOND_BLOCK = 64;
constexpr std::size_t EDGES[] = {
    BLOCK,
    2 * SKIP_PIECE,
    BLOCK - 2 * SKIP_PIECE,  // the last two pieces of a block
    BLOCK - SKIP_PIECE,
    BLOCK + FIRST_LINE_IN_SECOND_BLOCK + SKIP_PIECE,
    2 * TEST_STRETCH,
    (BLOCK / TEST_STRETCH) * TEST_STRETCH,  // where the last, short stretch of a block begins
    BLOCK + TEST_STRETCH,
};

const std::string FIRST_LINE = std::string(SKIP_PIECE - LINE_END.size(), 's') + "\r\n";

TEST_F(LineInput, TakesPlainLinesAsReadLineWouldWhereverAnOddityStands) {
    ForEachOddSource(FIRST_LINE, EDGES, [](const std::string& source, std::size_t /*oddityAt*/) {
        ExpectCopyLineByLine(source);
    });
}

TEST_F(LineInput, SkipsLinesAsItReadsThemWhereverAnOddityStands) {
    ForEachOddSource(FIRST_LINE, EDGES, [](const std::string& source, std::size_t oddityAt) {
        WriteFile("T", source);
        std::vector<Count> offsets{0};  // where each line begins, and the end
        LineReader reader(SOURCE_CHANNEL, "T");
        const int error = ErrorOf([&] {
            while (reader.ReadLine()) {
                offsets.push_back(reader.Offset());
            }
        });
        const auto lines = static_cast<Count>(offsets.size() - 1);
        // Up to the line of the oddity, past it, and as far as the file goes.
        const Count oddLine = std::ranges::upper_bound(offsets, oddityAt) - offsets.begin() - 1;
        for (const Count wanted : {oddLine, oddLine + 1, lines + 1}) {
            LineReader skipper(EXTRA_CHANNEL, "T");
            Count skipped = 0;
            const int skipError = ErrorOf([&] { skipped = skipper.SkipLines(wanted); });
            if (wanted > lines && error != 0) {
                EXPECT_EQ(skipError, error) << wanted;
                continue;
            }
            const Count reached = std::min(wanted, lines);
            EXPECT_EQ(skipError, 0) << wanted;
            EXPECT_EQ(skipped, reached) << wanted;
            EXPECT_EQ(skipper.Offset(), offsets[static_cast<std::size_t>(reached)]) << wanted;
        }
    });
}

/// Mostly plain lines, with now and then a lone LF, a NUL, a CR LF split by a block's end, or a
/// line near the longest allowed.
std::string MixedLines(std::mt19937& random, std::size_t size) {
    const std::string oddities[] = {"\n", "\n\r", std::string(1, '\0'), "\r", "\r\n\r"};
    std::string bytes;
    while (bytes.size() < size) {
        const auto kind = random() % 100;
        if (kind < 2) {
            bytes += oddities[random() % std::size(oddities)];
        } else if (kind == 2 && random() % 8 == 0) {
            bytes += std::string(MAX_TEXT_LENGTH - 5 + random() % 8, 'y') + "\r\n";
        } else {
            bytes += std::string(random() % 90, 'x') + (kind % 2 == 0 ? "\r\n" : "\r");
        }
    }
    return bytes;
}

TEST_F(LineInput, SkipsLinesJustAsItReadsThem) {
    std::mt19937 random(62);
    for (int round = 0; round < 20; ++round) {
        WriteFile("T", MixedLines(random, 3 * ByteReader::BLOCK_SIZE));
        std::vector<Count> offsets{0};  // where each line begins, and the end
        LineReader reader(SOURCE_CHANNEL, "T");
        const int error = ErrorOf([&] {
            while (reader.ReadLine()) {
                offsets.push_back(reader.Offset());
            }
        });
        LineReader skipper(EXTRA_CHANNEL, "T");
        std::size_t line = 0;
        const int skipError = ErrorOf([&] {
            while (true) {
                const Count wanted = 1 + random() % 300;
                const Count skipped = skipper.SkipLines(wanted);
                line += static_cast<std::size_t>(skipped);
                ASSERT_LT(line, offsets.size());
                ASSERT_EQ(skipper.Offset(), offsets[line]) << round;
                if (skipped < wanted) {
                    break;
                }
            }
        });
        EXPECT_EQ(skipError, error) << round;
        EXPECT_TRUE(error != 0 || line == offsets.size() - 1) << round;
    }
}

// The bytes are read into the buffer of the lines, wherever the lines stand: within a block, at a
// CR LF split by its end, behind a code 26 or in a line that will be too long.
TEST_F(LineInput, GoesOnWithItsLinesAfterHandingOutBytesFromElsewhere) {
    std::mt19937 random(62);
    for (int round = 0; round < 12; ++round) {
        std::string bytes = MixedLines(random, 3 * ByteReader::BLOCK_SIZE);
        if (round % 3 == 0) {
            bytes.insert(random() % bytes.size(), "\x1A");
        }
        WriteFile("T", bytes);
        Lines expected;
        const int error = ErrorOf([&] {
            LineReader reader(SOURCE_CHANNEL, "T");
            while (const auto line = reader.ReadLine()) {
                expected.emplace_back(*line);
            }
        });
        LineReader reader(SOURCE_CHANNEL, "T");
        Lines read;
        const int readError = ErrorOf([&] {
            while (true) {
                if (random() % 20 == 0) {
                    const std::size_t offset = random() % (bytes.size() + 2);
                    ASSERT_EQ(reader.BytesAt(static_cast<Count>(offset)),
                              std::string_view(bytes).substr(std::min(offset, bytes.size()),
                                                             ByteReader::BLOCK_SIZE))
                        << round << " at " << offset;
                }
                const std::optional<std::string_view> line = reader.ReadLine();
                if (!line) {
                    break;
                }
                read.emplace_back(*line);
            }
        });
        EXPECT_EQ(readError, error) << round;
        EXPECT_TRUE(read == expected) << round;
    }
}

// Whether a line can be too long is told by the stretches of 16 KiB at fixed places: where each of
// them holds a CR that surely ends a line, none can. They meet amid a page, half a page before
// each 16 KiB, and the first is shorter by so much. The reader glances at two stretches where they
// meet, 256 bytes on either side, and reads a stretch whole only where it sees no line end there.
// In these sources every whole stretch has one line end of its own amid it, but for at most one,
// and an oddity stands at each edge of a glance; the reader must decide as the rule does.
constexpr std::size_t NO_LONG_LINE_STRETCH = 16 * 1024;
constexpr std::size_t NO_LONG_LINE_SHIFT = 2 * 1024;
constexpr std::size_t NO_LONG_LINE_GLANCE = 256;

std::size_t StretchStart(std::size_t stretch) {
    return std::max(stretch * NO_LONG_LINE_STRETCH, NO_LONG_LINE_SHIFT) - NO_LONG_LINE_SHIFT;
}

std::size_t StretchAt(std::size_t offset) {
    return (offset + NO_LONG_LINE_SHIFT) / NO_LONG_LINE_STRETCH;
}

/// The rule, a stretch at a time: a CR behind a byte other than LF or NUL, which line input drops
/// and which may hide an LF; before the first byte, a line has ended.
bool EveryStretchHoldsSureLineEnd(std::string_view bytes) {
    for (std::size_t stretch = 0; StretchStart(stretch + 1) <= bytes.size(); ++stretch) {
        bool holds = false;
        for (std::size_t index = StretchStart(stretch); index < StretchStart(stretch + 1);
             ++index) {
            holds = holds || (bytes[index] == CR &&
                              (index == 0 || (bytes[index - 1] != LF && bytes[index - 1] != '\0')));
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

TEST_F(LineInput, TellsThatNoLineIsTooLongAsEveryStretchShowsWhereverAnOddityStands) {
    constexpr std::size_t S = NO_LONG_LINE_STRETCH;
    constexpr std::size_t G = NO_LONG_LINE_GLANCE;
    constexpr std::size_t NONE = 8;
    const std::size_t second = StretchStart(1);
    const std::size_t fourth = StretchStart(3);
    // The glances meet where the second and the fourth stretch begin; the last byte of each, the
    // bytes before and behind them, and the edge of a stretch where none meet.
    const std::size_t EDGES[] = {0,          second - G - 1,  second - G,     second,
                                 second + G, StretchStart(2), fourth - G - 1, fourth - G,
                                 fourth,     fourth + G,      StretchStart(4)};
    int decided[2] = {0, 0};
    // With three whole stretches and a short one, or four whole ones.
    for (const std::size_t size : {3 * S + 300, StretchStart(4)}) {
        for (const Oddity& oddity : Oddities()) {
            for (const std::size_t mark : oddity.marks) {
                for (const std::size_t edge : EDGES) {
                    for (std::size_t offset = std::max<std::size_t>(edge, 2) - 2;
                         offset <= edge + 2; ++offset) {
                        // The stretch without a line end of its own: none, the edge's or one
                        // beside it.
                        const std::size_t atEdge = StretchAt(edge);
                        for (const std::size_t bare :
                             {NONE, atEdge == 0 ? NONE : atEdge - 1, atEdge, atEdge + 1}) {
                            std::string bytes(size, 'z');
                            for (std::size_t amid = S / 2; amid + 1 < size; amid += S) {
                                if (StretchAt(amid) != bare) {
                                    bytes.replace(amid, 2, LINE_END);
                                }
                            }
                            // The oddity's mark at the offset; what would lie before the file's
                            // start is left out.
                            const std::size_t skipped = mark > offset ? mark - offset : 0;
                            const std::size_t start = offset + skipped - mark;
                            const std::string_view line =
                                std::string_view(oddity.line).substr(skipped);
                            bytes.resize(std::max(bytes.size(), start + line.size()), 'z');
                            bytes.replace(start, line.size(), line);
                            WriteFile("T", bytes);
                            const bool expected = EveryStretchHoldsSureLineEnd(bytes);
                            ++decided[expected ? 1 : 0];
                            ASSERT_EQ(LineReader(SOURCE_CHANNEL, "T").SurelyHoldsNoLongLine(),
                                      expected)
                                << oddity.what << ", byte " << mark << " at " << offset << ", size "
                                << size << ", stretch " << bare << " bare";
                        }
                    }
                }
            }
        }
    }
    // Both answers are given often, so neither can be right by chance.
    EXPECT_GT(decided[0], 500);
    EXPECT_GT(decided[1], 500);
}

}  // namespace
}  // namespace zeilwerk
