/*
 * Finds the term with the lowest number that a text begins with. The constructor sorts the terms
 * into hash buckets by their counting head. A bucket stores a limited number of candidates; if it
 * has more terms, all of them also go into a tree of prefixes. LookUp tries the candidates first
 * and calls WalkDown only if none matches and the bucket has more. The lowest number matters
 * because the search list gives its earlier entries precedence.
 */
#include "search_replace/term_index.h"

#include <algorithm>
#include <bit>
#include <string>

namespace zeilwerk {
namespace {

std::string_view CommonPrefix(std::string_view one, std::string_view other) {
    return {one.begin(), std::ranges::mismatch(one, other).in1};
}

// `slots` has to be a power of two, or the mask would leave some slots out.
std::size_t SlotOf(std::uint64_t head, std::size_t slots) {
    return (head * TermSieve::SCATTERING_FACTOR >> 32) & (slots - 1);
}

}  // namespace

TermIndex::TermIndex(std::span<const std::string_view> terms) : sieve_(terms) {
    std::vector<NumberedTerm> crowded = FillBuckets(terms);
    // Of equal terms only the first can ever be found.
    std::ranges::stable_sort(crowded, {}, &NumberedTerm::text);
    const auto haveOneText = [](const auto& one, const auto& other) {
        return one.text == other.text;
    };
    crowded.erase(std::unique(crowded.begin(), crowded.end(), haveOneText), crowded.end());
    if (!crowded.empty()) {
        AddChildren(0, crowded);
    }
}

std::size_t TermIndex::LookUp(std::string_view text, Head head) const {
    for (std::size_t slot = SlotOf(head, buckets_.size());; slot = (slot + 1) % buckets_.size()) {
        const Bucket& bucket = buckets_[slot];
        if (bucket.count == 0) {
            return NO_TERM;
        }
        if (bucket.head != head) {
            continue;
        }
        // The lowest numbers come first, and are the most frequent terms in a list of such.
        const Head firstBytes = TermSieve::HeadOfPadded(text);
        const std::uint32_t tried = std::min(bucket.count, MOST_CANDIDATES);
        for (std::uint32_t index = bucket.first; index < bucket.first + tried; ++index) {
            const Candidate& candidate = candidates_[index];
            // The mask keeps only as many bytes of the text as the term has. A term longer than a
            // head is then compared in full.
            if ((firstBytes & candidate.mask) == candidate.firstBytes &&
                (candidate.term.size() <= sizeof(Head) || text.starts_with(candidate.term))) {
                return candidate.number;
            }
        }
        return bucket.count > tried ? WalkDown(text) : NO_TERM;
    }
}

// Returns the terms of the buckets that have too many for trying one after the other.
std::vector<TermIndex::NumberedTerm> TermIndex::FillBuckets(
    std::span<const std::string_view> terms) {
    struct HeadedCandidate {
        Head head;
        Candidate candidate;
    };
    const std::string allBitsSet(sizeof(Head), ByteWithCode(MAX_CODE));
    std::vector<HeadedCandidate> headed;
    for (std::size_t number = 0; number < terms.size(); ++number) {
        const std::string_view term = terms[number];
        if (!term.empty()) {
            // HeadOf puts the set bits where it puts the bytes of the term, so a term of 3 bytes
            // gets a mask for just these 3.
            const Head mask = TermSieve::HeadOf(allBitsSet.substr(0, term.size()));
            headed.push_back(
                {sieve_.CountingHeadOfTerm(term), {TermSieve::HeadOf(term), mask, term, number}});
        }
    }
    // The sort is stable, so numbers stay ascending within a head, and the first candidate that
    // matches in LookUp has the lowest one.
    std::ranges::stable_sort(headed, {}, &HeadedCandidate::head);
    // Three terms give 7, rounded up to 8 slots; no terms give one. At least one bucket thus stays
    // empty, and that is what ends the probing in LookUp for an unknown head.
    buckets_.resize(std::bit_ceil(2 * headed.size() + 1));
    std::vector<NumberedTerm> crowded;
    for (std::size_t first = 0; first < headed.size();) {
        const Head head = headed[first].head;
        std::size_t end = first;
        while (end < headed.size() && headed[end].head == head) {
            ++end;
        }
        std::size_t slot = SlotOf(head, buckets_.size());
        while (buckets_[slot].count != 0) {
            slot = (slot + 1) % buckets_.size();
        }
        // The count covers all terms with this head, even those not stored as candidates. A count
        // above MOST_CANDIDATES is what sends LookUp on to the tree.
        buckets_[slot] = {head, static_cast<std::uint32_t>(candidates_.size()),
                          static_cast<std::uint32_t>(end - first)};
        for (std::size_t index = first; index < end; ++index) {
            const Candidate& candidate = headed[index].candidate;
            if (index - first < MOST_CANDIDATES) {
                candidates_.push_back(candidate);
            }
            if (end - first > MOST_CANDIDATES) {
                crowded.push_back({candidate.term, candidate.number});
            }
        }
        first = end;
    }
    return crowded;
}

// A hit does not end the walk, since a longer term further down can have a lower number: if "an"
// is 5 and "ander" is 2, the text "anders" gives 2.
std::size_t TermIndex::WalkDown(std::string_view text) const {
    std::size_t first = NO_TERM;
    const Node* node = &nodes_.front();
    while (node->prefix.size() < text.size()) {
        const std::uint8_t child = forks_[node->fork][text[node->prefix.size()]];
        if (child == 0) {
            break;
        }
        node = &nodes_[node->firstChild + child - 1];
        // On the way here, only the bytes at the forks have been looked at.
        if (node->termNumber < first && text.starts_with(node->prefix)) {
            first = node->termNumber;
        }
    }
    return first;
}

/// Makes a node stand for a run of the sorted terms.
void TermIndex::FillNode(std::size_t node, std::span<const NumberedTerm> terms) {
    // The terms are sorted, so what the first and the last have in common, those between them have
    // too. For "an", "ander" and "anker" the prefix is "an": the first term ends at this node, and
    // the others go to children for d and k.
    nodes_[node].prefix = CommonPrefix(terms.front().text, terms.back().text);
    if (terms.front().text == nodes_[node].prefix) {
        nodes_[node].termNumber = terms.front().number;
        terms = terms.subspan(1);
    }
    if (!terms.empty()) {
        AddChildren(node, terms);
    }
}

/// Gives a node one child for each byte with which these terms go on behind its prefix.
void TermIndex::AddChildren(std::size_t node, std::span<const NumberedTerm> terms) {
    // Each term has to be longer than the prefix here; FillNode has already taken out the one that
    // equals it.
    const auto nextByte = [depth = nodes_[node].prefix.size()](const NumberedTerm& term) {
        return Code(term.text[depth]);
    };
    Fork fork;
    std::vector<std::span<const NumberedTerm>> branches;
    while (!terms.empty()) {
        const unsigned char code = nextByte(terms.front());
        branches.emplace_back(terms.begin(), std::ranges::upper_bound(terms, code, {}, nextByte));
        // Children are counted from 1, because 0 tells WalkDown that no term goes on with this
        // byte.
        fork[ByteWithCode(code)] = static_cast<std::uint8_t>(branches.size());
        terms = terms.subspan(branches.back().size());
    }
    const std::size_t firstChild = nodes_.size();
    nodes_[node].firstChild = static_cast<std::uint32_t>(firstChild);
    nodes_[node].fork = static_cast<std::uint32_t>(forks_.size());
    forks_.push_back(fork);
    // All children get their nodes before any is filled, so they lie side by side as `firstChild`
    // requires. Resizing can move the nodes, which is why they are passed on by index.
    nodes_.resize(firstChild + branches.size());
    for (std::size_t branch = 0; branch < branches.size(); ++branch) {
        FillNode(firstChild + branch, branches[branch]);
    }
}

}  // namespace zeilwerk
