// The shape that the byte rules of the utilities share. A rule is fed its source in blocks, and its
// result does not depend on where they are cut. It hands its output to a ByteSink.
#pragma once

#include <string_view>

#include "text/byte_sink.h"

namespace zeilwerk {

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
