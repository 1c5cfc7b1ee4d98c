// Finds, among any number of terms, the first that a text begins with. The time depends on the
// length of the terms, not on their number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "search_replace/term_sieve.h"
#include "text/bytes.h"

namespace zeilwerk {

/// A trie with nodes only where a term ends or where terms part, so fewer than two for each term.
class TermIndex {
public:
    /// Above the number of every term.
    static constexpr std::size_t NO_TERM = std::numeric_limits<std::size_t>::max();

    /// The terms are numbered from 0 in this order, and must outlive the index. None holds a NUL
    /// byte. An empty one is never found.
    explicit TermIndex(std::span<const std::string_view> terms);

    /// The lowest number of a term that the text, which is not empty, begins with.
    std::size_t FirstTermAt(std::string_view text) const {
        return sieve_.MayBeginWithTerm(text) ? WalkDown(text) : NO_TERM;
    }

private:
    struct NumberedTerm;

    /// Which of a node's children the next byte leads to, counted from 1; 0 for none.
    using Fork = ByteTable<std::uint8_t>;

    struct Node {
        std::string_view prefix;  ///< what all terms from here on begin with
        std::size_t termNumber = NO_TERM;
        std::uint32_t fork = 0;
        std::uint32_t firstChild = 0;
    };

    std::size_t WalkDown(std::string_view text) const;
    void FillNode(std::size_t node, std::span<const NumberedTerm> terms);
    void AddChildren(std::size_t node, std::span<const NumberedTerm> terms);

    TermSieve sieve_;
    std::vector<Node> nodes_{Node{}};  ///< the root comes first
    std::vector<Fork> forks_{Fork{}};  ///< the first leads nowhere, and serves all leaves
};

}  // namespace zeilwerk
