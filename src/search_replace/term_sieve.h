// At most positions of a text no term begins. This sieve tells so from one look at the next few
// bytes: it lets every hit through, and little else.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "text/bytes.h"

namespace zeilwerk {

/// A Bloom filter with one hash, of the terms' first bytes: a clear bit says no term begins here.
class TermSieve {
public:
    /// The first bytes of a text as one number.
    using Head = std::uint64_t;

    /// NUL bytes that must follow a text that is looked at, so that its head is a single load.
    static constexpr std::size_t PADDING = sizeof(Head);

    /// A head times this (2^64 over the golden ratio) has all its bytes mixed into its upper bits,
    /// where the sieve and the term index take their slots.
    static constexpr Head SCATTERING_FACTOR = 0x9E3779B97F4A7C15;

    explicit TermSieve(std::span<const std::string_view> terms);

    /// The first bytes of a text as one number, filled up with zeros, as a padded text gives them.
    static Head HeadOf(std::string_view text) {
        Head head = 0;
        std::memcpy(&head, text.data(), std::min(text.size(), sizeof head));
        return head;
    }

    /// The same for a padded text, with a single load.
    static Head HeadOfPadded(std::string_view text) {
        Head head = 0;
        std::memcpy(&head, text.data(), sizeof head);
        return head;
    }

    /// Of those, as many as the shortest term that begins with the same byte has. Every term that
    /// the text begins with has this head itself. The text is not empty, and padded.
    Head CountingHeadOf(std::string_view text) const { return CountingHeadAt(text.data()); }

    /// The first place from `from` to `to` where a term may begin; `to` if there is none.
    std::size_t NextPlaceForTerm(std::string_view paddedText, std::size_t from,
                                 std::size_t to) const {
        // So small a loop, without calls or stores, keeps everything it needs in registers; and
        // it takes the bytes by pointer, so that it checks no bounds that `to` has checked.
        const char* const bytes = paddedText.data();
        while (from < to && !MayBeginWithTerm(CountingHeadAt(bytes + from))) {
            ++from;
        }
        return from;
    }

    /// The same for a term, which is not padded.
    Head CountingHeadOfTerm(std::string_view term) const {
        return HeadOf(term) & bytesThatCount_[term.front()];
    }

    bool MayBeginWithTerm(Head countingHead) const {
        const std::size_t slot = SlotOf(countingHead);
        return (takenSlots_[slot / SLOT_WORD_BITS] >> slot % SLOT_WORD_BITS & 1U) != 0;
    }

private:
    Head CountingHeadAt(const char* bytes) const {
        return HeadOfPadded({bytes, sizeof(Head)}) & bytesThatCount_[*bytes];
    }

    using SlotWord = std::uint64_t;
    static constexpr std::size_t SLOT_WORD_BITS = std::numeric_limits<SlotWord>::digits;

    /// About so many slots for each term leave few taken, and a small list in the fastest cache.
    static constexpr std::size_t SLOTS_PER_TERM = 64;

    std::size_t SlotOf(Head head) const { return head * SCATTERING_FACTOR >> slotShift_; }

    /// By the first byte, a mask as long as the shortest term that begins with it.
    ByteTable<Head> bytesThatCount_;
    int slotShift_;                     ///< what is left of a scattered head is its slot
    std::vector<SlotWord> takenSlots_;  ///< a bit for each slot
};

}  // namespace zeilwerk
