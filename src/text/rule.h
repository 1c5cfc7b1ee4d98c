// The two shapes of a rule that turns the bytes of a source into those of a copy. A rule knows no
// screen, keyboard or file, so a table of cases tests it; the copy pass in dialogue/ runs it.
//
// A line rule takes one line, without its line end, and returns what it becomes, valid until its
// next call: a function such as TrimLineEnds with a reused buffer, or a class such as TabCompressor
// that holds its options and its buffer. Where one line can become any amount, as a row of a table
// can, the line rule writes it to a sink instead.
//
// A block rule is fed the source in blocks and writes what they become to a sink. Its result does
// not depend on where the blocks are cut, and a block may become any amount, so the rule hands its
// output over piece by piece and needs no memory for it.
#pragma once

#include <functional>
#include <string_view>

namespace zeilwerk {

/// Where a block rule writes its output.
using ByteSink = std::function<void(std::string_view)>;

class BlockRule {
public:
    virtual ~BlockRule() = default;

    virtual void Feed(std::string_view block) = 0;

    /// Whether the data have ended before the source has. The rule is then fed no more.
    virtual bool HasEnded() const { return false; }

    /// Deals with whatever was held back for the next block.
    virtual void Finish() {}
};

}  // namespace zeilwerk
