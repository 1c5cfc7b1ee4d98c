/*
 * Fills the sieve in two passes over the terms. The second relies on the masks that the first has
 * completed: a slot taken under an unfinished mask could be missed at look-up.
 */
#include "search_replace/term_sieve.h"

#include <algorithm>
#include <bit>
#include <string>

namespace zeilwerk {

TermSieve::TermSieve(std::span<const std::string_view> terms)
    : bytesThatCount_(Tabulate([](char /*byte*/) { return ~Head{0}; })) {
    const std::size_t slots =
        std::bit_ceil(std::max(SLOTS_PER_TERM * terms.size(), SLOT_WORD_BITS));
    // With 2 terms, 128 slots give a shift of 57, so the top 7 bits are the slot.
    slotShift_ = std::numeric_limits<Head>::digits - std::countr_zero(slots);
    takenSlots_.resize(slots / SLOT_WORD_BITS);
    const std::string allBitsSet(sizeof(Head), ByteWithCode(MAX_CODE));
    for (const std::string_view term : terms) {
        if (!term.empty()) {
            bytesThatCount_[term.front()] &= HeadOf(allBitsSet.substr(0, term.size()));
        }
    }
    for (const std::string_view term : terms) {
        if (!term.empty()) {
            const std::size_t slot = SlotOf(CountingHeadOfTerm(term));
            takenSlots_[slot / SLOT_WORD_BITS] |= SlotWord{1} << slot % SLOT_WORD_BITS;
        }
    }
}

}  // namespace zeilwerk
