// The rule that deals a file out to two copies: the first mark switches to the second copy, and the
// second mark switches back.
#pragma once

#include <string>
#include <string_view>

#include "utilities/mark_search.h"

namespace zeilwerk {

struct SeparationOptions {
    std::string firstMark;
    std::string secondMark;
    bool deleteMarks = true;  ///< a mark that is kept goes to the copy that it switches to
    std::string newMark;      ///< written at a switch, in front of a kept mark
    bool newMarkOnlySecondCopy = true;
};

class MarkSeparator final : public MarkSearch {
public:
    MarkSeparator(SeparationOptions options, ByteSink firstCopy, ByteSink secondCopy);

    bool InSecondCopy() const { return inSecondCopy_; }

private:
    std::string_view WantedMark() const override;
    void OnData(std::string_view bytes) override;
    void OnMark(std::string_view mark) override;

    SeparationOptions options_;
    ByteSink firstCopy_;
    ByteSink secondCopy_;
    bool inSecondCopy_ = false;
};

}  // namespace zeilwerk
