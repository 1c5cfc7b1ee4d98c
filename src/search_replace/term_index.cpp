#include "search_replace/term_index.h"

#include <algorithm>

namespace zeilwerk {
namespace {

std::string_view CommonPrefix(std::string_view one, std::string_view other) {
    return {one.begin(), std::ranges::mismatch(one, other).in1};
}

}  // namespace

struct TermIndex::NumberedTerm {
    std::string_view text;
    std::size_t number;
};

TermIndex::TermIndex(std::span<const std::string_view> terms) : sieve_(terms) {
    std::vector<NumberedTerm> sorted;
    for (std::size_t number = 0; number < terms.size(); ++number) {
        if (!terms[number].empty()) {
            sorted.push_back({terms[number], number});
        }
    }
    // Of equal terms only the first can ever be found.
    std::ranges::stable_sort(sorted, {}, &NumberedTerm::text);
    const auto haveOneText = [](const auto& one, const auto& other) {
        return one.text == other.text;
    };
    sorted.erase(std::unique(sorted.begin(), sorted.end(), haveOneText), sorted.end());
    AddChildren(0, sorted);
}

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
    const auto nextByte = [depth = nodes_[node].prefix.size()](const NumberedTerm& term) {
        return Code(term.text[depth]);
    };
    Fork fork;
    std::vector<std::span<const NumberedTerm>> branches;
    while (!terms.empty()) {
        const unsigned char code = nextByte(terms.front());
        branches.emplace_back(terms.begin(), std::ranges::upper_bound(terms, code, {}, nextByte));
        fork[ByteWithCode(code)] = static_cast<std::uint8_t>(branches.size());
        terms = terms.subspan(branches.back().size());
    }
    const std::size_t firstChild = nodes_.size();
    nodes_[node].firstChild = static_cast<std::uint32_t>(firstChild);
    nodes_[node].fork = static_cast<std::uint32_t>(forks_.size());
    forks_.push_back(fork);
    nodes_.resize(firstChild + branches.size());
    for (std::size_t branch = 0; branch < branches.size(); ++branch) {
        FillNode(firstChild + branch, branches[branch]);
    }
}

}  // namespace zeilwerk
