// The search for a mark in a stream of blocks. Every occurrence is found once, wherever it stands,
// and the search goes on behind it.
#pragma once

#include <string>
#include <string_view>

#include "text/rule.h"

namespace zeilwerk {

class MarkSearch : public BlockRule {
public:
    void Finish() final;

private:
    void Take(std::string_view block) final;

    /// The mark to look for next. It is never empty.
    virtual std::string_view WantedMark() const = 0;

    virtual void OnData(std::string_view bytes) = 0;
    virtual void OnMark(std::string_view mark) = 0;

    std::string window_;
};

}  // namespace zeilwerk
