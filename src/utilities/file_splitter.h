// The rule that cuts a file into numbered parts. The next part begins as soon as one is full, so
// the last can be empty; part 999 takes all the rest.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "text/bytes.h"
#include "text/rule.h"

namespace zeilwerk {

inline constexpr int MAX_PARTS = 999;

enum SplitKind { SPLIT_BY_LINES, SPLIT_BY_SIZE, SPLIT_AT_MARK };

struct FileSplitOptions {
    SplitKind kind = SPLIT_BY_LINES;
    Count splitLimit = 1;    ///< lines or bytes in a part
    char splitMarkCode = 0;  ///< the last byte of a part
};

/// A split by lines ends at a byte 26, and puts a line end in its place.
class FileSplitter final : public BlockRule {
public:
    /// `beginPart` is told the number of every part but the first.
    FileSplitter(const FileSplitOptions& options, ByteSink part,
                 std::function<void(int)> beginPart);

    bool HasEnded() const override { return endOfText_; }

    int PartNumber() const { return partNumber_; }
    Count LinesInPart() const { return lineCount_; }

private:
    void Take(std::string_view block) override;

    std::optional<std::size_t> EndOfPart(std::string_view text, Count lineFeeds) const;

    FileSplitOptions options_;
    ByteSink part_;
    std::function<void(int)> beginPart_;
    int partNumber_ = 1;
    Count lineCount_ = 0;
    Count byteCount_ = 0;
    bool endOfText_ = false;
};

}  // namespace zeilwerk
