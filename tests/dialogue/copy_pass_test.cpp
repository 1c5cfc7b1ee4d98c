#include "dialogue/copy_pass.h"

#include <algorithm>
#include <array>
#include <string>

#include "support/sandbox.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

using namespace std::string_literals;
/// Capitals byte for byte, line ends and all, so that it may take plain lines at once if it says
/// so; and it closes the copy.
class Capitals final : public LineRule {
public:
    explicit Capitals(bool takesPlainLines) : takesPlainLines_(takesPlainLines) {}

    bool TakesPlainLines() const override { return takesPlainLines_; }

    std::string_view Convert(std::string_view line) { return Capitalised(line).append(LINE_END); }

    std::string_view ConvertPlainLines(std::string_view lines) override {
        ++plainBlocks;
        return Capitalised(lines);
    }

    std::string_view Finish() override { return "\x1A"; }

    int plainBlocks = 0;

private:
    std::string& Capitalised(std::string_view bytes) {
        buffer_.assign(bytes);
        std::ranges::transform(buffer_, buffer_.begin(), [](char byte) { return ToUpper(byte); });
        return buffer_;
    }

    bool takesPlainLines_;
    std::string buffer_;
};

class CopyPassing : public Sandbox {
protected:
    /// Also keeps the count of lines that the pass has made.
    template <typename Rule>
    std::string CopyOf(const std::string& source, Rule& rule) {
        WriteFile("QUELLE", source);
        CopyPass pass({.sourceName = "QUELLE", .copyName = "KOPIE"});
        pass.Run(rule);
        pass.Close();
        lines_ = pass.PassProgress().Total();
        return ReadFile("KOPIE");
    }

    Count lines_ = 0;
};

// The pass takes the plain lines of a block together only where the rule says it can, and the
// copy and the count of lines are the same either way, wherever a block's end cuts a line that is
// not plain.
TEST_F(CopyPassing, TakesPlainLinesOnlyWhereTheRuleSaysSo) {
    const std::string odd = "ab\nc\r\nd\n\re\r\rf\0g\r\nh\x1A"s + "nach dem Ende\r\n";
    const std::string filler = Times(128, std::string(1022, 'x') + "\r\n");
    for (std::size_t inFirstBlock = 0; inFirstBlock <= odd.size(); ++inFirstBlock) {
        SCOPED_TRACE(inFirstBlock);
        const std::string source = filler.substr(inFirstBlock) + odd;
        Capitals plain(true);
        Capitals lineByLine(false);
        const std::string copy = CopyOf(source, lineByLine);
        const Count lines = lines_;
        EXPECT_EQ(CopyOf(source, plain), copy);
        EXPECT_EQ(lines_, lines);
        EXPECT_EQ(lines, 133);
        EXPECT_GT(plain.plainBlocks, 0);
        EXPECT_EQ(lineByLine.plainBlocks, 0);
        EXPECT_TRUE(copy.ends_with("AB\nC\r\nD\n\rE\r\n\r\nFG\r\nH\r\n\x1A"));
    }
}

/// Hands each line back in pieces, a mark between them, until a line says STOP.
class Stopping final : public LineRule {
public:
    LinePieces Convert(std::string_view line) {
        stopped_ = line == "STOP";
        pieces_[0] = line;
        return pieces_;
    }

    bool HasEnded() const override { return stopped_; }

private:
    bool stopped_ = false;
    std::array<std::string_view, 3> pieces_{{{}, "|", LINE_END}};
};

TEST_F(CopyPassing, WritesPiecesUntilTheRuleHasEnded) {
    Stopping rule;
    EXPECT_EQ(CopyOf("a\r\n\r\nSTOP\r\nb\r\n", rule), "a|\r\n|\r\nSTOP|\r\n");
    Stopping longLines;
    const std::string longLine(30000, 'x');
    EXPECT_EQ(CopyOf(longLine + "\r\n" + longLine, longLines), Times(2, longLine + "|\r\n"));
}

/// Takes blocks until one holds an X.
class EndingAtX final : public BlockRule {
public:
    bool HasEnded() const override { return taken.find('X') != std::string::npos; }

    std::string taken;

private:
    void Take(std::string_view block) override { taken += block; }
};

// Once a block rule has ended, the pass reads no further, and counts what it read. A rule that is
// fed all the same takes nothing more.
TEST_F(CopyPassing, ReadsNoBlockOnceABlockRuleHasEnded) {
    WriteFile("QUELLE", "ab\nX\ncd\nef\n");
    SourcePass pass({.input = PassInput::Blocks, .sourceName = "QUELLE", .blockSize = 3});
    EndingAtX rule;
    pass.RunBlocks(rule);
    EXPECT_EQ(pass.PassProgress().Total(), 2);
    rule.Feed("Y\n");
    EXPECT_EQ(rule.taken, "ab\nX\nc");
}

}  // namespace
}  // namespace zeilwerk
