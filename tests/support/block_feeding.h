// Feeds the block rules in their tests.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/rule.h"

namespace zeilwerk {

/// Every case runs with each of these, so that a block ends everywhere, and nowhere.
inline constexpr std::size_t TEST_BLOCK_SIZES[] = {1, 2, 3, 10000};

inline ByteSink AppendingTo(std::string& output) {
    return [&output](std::string_view piece) { output += piece; };
}

/// Feeds the whole source, also behind an end of the data, which the rule must then ignore.
inline void FeedInBlocks(BlockRule& rule, std::string_view source, std::size_t blockSize) {
    for (std::size_t start = 0; start < source.size(); start += blockSize) {
        rule.Feed(source.substr(start, blockSize));
    }
    rule.Finish();
}

/// What a rule, made with these arguments and a sink, writes of the source in blocks of a size.
template <typename Rule, typename... Arguments>
std::string OutputInBlocks(std::string_view source, std::size_t blockSize,
                           const Arguments&... arguments) {
    std::string output;
    Rule rule(arguments..., AppendingTo(output));
    FeedInBlocks(rule, source, blockSize);
    return output;
}

}  // namespace zeilwerk
