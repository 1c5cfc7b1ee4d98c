// The two shapes of a rule that turns the bytes of a source into those of a copy. A rule knows no
// screen, keyboard or file, so a table of cases tests it; the passes in dialogue/ run it.
//
// A line rule is a final class that holds its options and its buffer. Its Convert takes one line,
// without its line end, and returns what the line becomes, its line end included (or left out, as
// where lines are joined), valid until the next call. Where a line can grow to any size, it
// returns the line in pieces; where one line can become any amount, as a row of a table can, the
// rule writes it itself, to a sink of its own or to the copy that it is handed. What else a rule
// may do, LineRule names, with what it means where a rule leaves it out: a rule that may take many
// lines at once, line ends and all, says so in TakesPlainLines and converts them in
// ConvertPlainLines; a rule that can end before the source does tells so in HasEnded; and a rule
// that closes the copy returns the closing bytes from Finish. A rule overrides these, so that a
// name amiss does not compile; and as it is final, the copy pass in dialogue/, which runs every
// line rule by itself, calls them directly.
//
// A block rule is fed the source in blocks and writes what they become to a sink. Its result does
// not depend on where the blocks are cut, and a block may become any amount, so the rule hands its
// output over piece by piece and needs no memory for it. A rule whose data can end before the
// source does tells so in HasEnded, and from then on a block fed to it changes nothing.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace zeilwerk {

/// What a line becomes, piece after piece.
using LinePieces = std::span<const std::string_view>;

class LineRule {
public:
    virtual ~LineRule() = default;

    /// Whether lines just as they stand in the source, each with CR LF behind it, may go to
    /// ConvertPlainLines many at once.
    virtual bool TakesPlainLines() const { return false; }

    /// Such lines converted, line ends and all; valid until the next call. A rule that takes plain
    /// lines has its own.
    virtual std::string_view ConvertPlainLines(std::string_view lines) { return lines; }

    /// Whether the last line has ended the rule before the source has. It then gets no more.
    virtual bool HasEnded() const { return false; }

    /// What closes the copy.
    virtual std::string_view Finish() { return {}; }
};

/// Where a block rule writes its output.
using ByteSink = std::function<void(std::string_view)>;

class BlockRule {
public:
    virtual ~BlockRule() = default;

    /// Once the data have ended, a block changes nothing.
    void Feed(std::string_view block) {
        if (!HasEnded()) {
            Take(block);
        }
    }

    /// Whether the data have ended before the source has.
    virtual bool HasEnded() const { return false; }

    /// Deals with whatever was held back for the next block.
    virtual void Finish() {}

private:
    virtual void Take(std::string_view block) = 0;
};

}  // namespace zeilwerk
