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

/// A table by the first bytes of a text, which names the few terms that begin so; where many
/// do, a trie of those with nodes only where a term ends or where terms part, so fewer than two a
/// term.
class TermIndex {
public:
    /// Above the number of every term.
    static constexpr std::size_t NO_TERM = std::numeric_limits<std::size_t>::max();

    /// NUL bytes that must follow every text that is looked up.
    static constexpr std::size_t PADDING = TermSieve::PADDING;

    /// The terms are numbered from 0 in this order, and must outlive the index. None holds a NUL
    /// byte. An empty one is never found.
    explicit TermIndex(std::span<const std::string_view> terms);

    /// The first place from `from` to `to` where a term may begin; `to` if there is none.
    std::size_t NextPlaceForTerm(std::string_view text, std::size_t from, std::size_t to) const {
        return sieve_.NextPlaceForTerm(text, from, to);
    }

    /// The lowest number of a term that the text, which is not empty, begins with.
    std::size_t FirstTermAt(std::string_view text) const {
        const Head head = sieve_.CountingHeadOf(text);
        return sieve_.MayBeginWithTerm(head) ? LookUp(text, head) : NO_TERM;
    }

private:
    using Head = TermSieve::Head;
    struct NumberedTerm {
        std::string_view text;
        std::size_t number;
    };

    /// A term that begins with the bytes of a head.
    struct Candidate {
        Head firstBytes;  ///< as many as it has, up to the size of a head
        Head mask;        ///< which bytes those are
        std::string_view term;
        std::size_t number;
    };

    /// The terms of one head, in the order of their numbers.
    struct Bucket {
        Head head = 0;
        std::uint32_t first = 0;
        std::uint32_t count = 0;  ///< 0 for an empty bucket
    };

    /// More would take longer to try one after the other than to walk down the trie.
    static constexpr std::uint32_t MOST_CANDIDATES = 8;

    /// Which of a node's children the next byte leads to, counted from 1; 0 for none.
    using Fork = ByteTable<std::uint8_t>;

    struct Node {
        std::string_view prefix;  ///< what all terms from here on begin with
        std::size_t termNumber = NO_TERM;
        std::uint32_t fork = 0;
        std::uint32_t firstChild = 0;
    };

    std::size_t LookUp(std::string_view text, Head head) const;
    std::size_t WalkDown(std::string_view text) const;
    std::vector<NumberedTerm> FillBuckets(std::span<const std::string_view> terms);
    void FillNode(std::size_t node, std::span<const NumberedTerm> terms);
    void AddChildren(std::size_t node, std::span<const NumberedTerm> terms);

    TermSieve sieve_;
    std::vector<Bucket> buckets_;  ///< a power of two of them, at most half in use
    std::vector<Candidate> candidates_;
    std::vector<Node> nodes_{Node{}};  ///< the root comes first
    std::vector<Fork> forks_{Fork{}};  ///< the first leads nowhere, and serves all leaves
};

}  // namespace zeilwerk
