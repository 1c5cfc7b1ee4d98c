// At most positions of a text no term begins. This sieve tells so from one look at the next few
// bytes: it lets every hit through, and little else.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>

#include "text/bytes.h"

namespace zeilwerk {

class TermSieve {
public:
    explicit TermSieve(std::span<const std::string_view> terms);

    /// The text is not empty.
    bool MayBeginWithTerm(std::string_view text) const { return takenSlots_[SlotOf(text)]; }

private:
    /// The first bytes of a text as one number, filled up with zeros.
    using Head = std::uint64_t;

    static constexpr int SLOT_BITS = 18;

    static Head HeadOf(std::string_view text) {
        Head head = 0;
        if (text.size() >= sizeof head) {
            std::memcpy(&head, text.data(), sizeof head);  // of a fixed size, it is a single load
        } else {
            std::memcpy(&head, text.data(), text.size());
        }
        return head;
    }

    std::size_t SlotOf(std::string_view text) const {
        constexpr Head SCATTERING_FACTOR = 0x9E3779B97F4A7C15;
        const Head head = HeadOf(text) & bytesThatCount_[text.front()];
        return head * SCATTERING_FACTOR >> (std::numeric_limits<Head>::digits - SLOT_BITS);
    }

    /// By the first byte, a mask as long as the shortest term that begins with it.
    ByteTable<Head> bytesThatCount_;
    std::bitset<1U << SLOT_BITS> takenSlots_;
};

}  // namespace zeilwerk
