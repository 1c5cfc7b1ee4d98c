// The count of every byte value of a file, and the report that lists them.
#pragma once

#include <string>
#include <string_view>

#include "text/bytes.h"

namespace zeilwerk {

class CodeCounts {
public:
    void Add(std::string_view block);

    Count Bytes() const { return bytes_; }
    Count Lines() const { return codeCounts_[LF]; }
    Count Pages() const { return codeCounts_[FORM_FEED]; }

    /// Six lines of heading, and one line for each code.
    std::string Report(std::string_view fileName) const;

private:
    ByteTable<Count> codeCounts_;
    Count bytes_ = 0;
};

}  // namespace zeilwerk
