// The key by which the sort orders lines: their bytes, or those of their capitals. The first bytes
// of a line, taken as one number, decide nearly every comparison; the rest is looked at only when
// they agree.
#pragma once

#include <algorithm>
#include <bit>
#include <climits>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/letter_case.h"

namespace zeilwerk {

class LineKey {
public:
    explicit constexpr LineKey(bool caseSensitive)
        : weights_(caseSensitive ? nullptr : &UPPER_CASE_TABLE) {}

    /// The first bytes, the first one highest. Zeros fill it up; as no line holds a NUL, a prefix
    /// comes first.
    std::uint64_t HeadOf(std::string_view text) const {
        if (text.size() >= HEAD_LENGTH) {
            const std::uint64_t bytes = HeadOfBytes(text);
            if (weights_ == nullptr) {
                return bytes;
            }
            if ((bytes & HIGH_BITS) == 0) {
                return CapitalsOfPlainBytes(bytes);
            }
        }
        const std::size_t length = std::min(text.size(), HEAD_LENGTH);
        std::uint64_t head = 0;
        for (std::size_t at = 0; at < length; ++at) {
            head = head << CHAR_BIT | Code(WeightOf(text[at]));
        }
        return length == 0 ? 0 : head << (HEAD_LENGTH - length) * CHAR_BIT;
    }

    /// How two lines with equal heads compare: by the bytes behind the head, then the shorter one
    /// first.
    std::weak_ordering CompareTails(std::string_view left, std::string_view right) const {
        const std::size_t common = std::min(left.size(), right.size());
        if (common > HEAD_LENGTH) {
            const int order = weights_ == nullptr
                                  ? std::memcmp(left.data() + HEAD_LENGTH,
                                                right.data() + HEAD_LENGTH, common - HEAD_LENGTH)
                                  : CompareWeights(left, right, common);
            if (order != 0) {
                return order <=> 0;
            }
        }
        return left.size() <=> right.size();
    }

    /// How two lines compare, given their heads.
    std::weak_ordering Compare(std::uint64_t leftHead, std::string_view left,
                               std::uint64_t rightHead, std::string_view right) const {
        return leftHead != rightHead ? leftHead <=> rightHead : CompareTails(left, right);
    }

private:
    static constexpr std::size_t HEAD_LENGTH = sizeof(std::uint64_t);

    static constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101;
    static constexpr std::uint64_t HIGH_BITS = 0x80 * EVERY_BYTE;

    /// The capitals of eight bytes below 128 at once, which are those of a to z alone: where a
    /// byte is at least a but not beyond z, 32 less.
    static constexpr std::uint64_t CapitalsOfPlainBytes(std::uint64_t bytes) {
        const std::uint64_t fromA = bytes + (0x80 - 'a') * EVERY_BYTE;
        const std::uint64_t beyondZ = bytes + (0x80 - 'z' - 1) * EVERY_BYTE;
        return bytes - ((fromA & ~beyondZ & HIGH_BITS) >> 2);
    }

    /// Eight bytes as they are, read as one number, the first one highest.
    static std::uint64_t HeadOfBytes(std::string_view text) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, text.data(), HEAD_LENGTH);
        if constexpr (std::endian::native == std::endian::little) {
            // The compiler turns the bytes round in one step.
            bytes = (bytes & 0x00000000FFFFFFFF) << 32 | (bytes & 0xFFFFFFFF00000000) >> 32;
            bytes = (bytes & 0x0000FFFF0000FFFF) << 16 | (bytes & 0xFFFF0000FFFF0000) >> 16;
            bytes = (bytes & 0x00FF00FF00FF00FF) << 8 | (bytes & 0xFF00FF00FF00FF00) >> 8;
        }
        return bytes;
    }

    char WeightOf(char byte) const { return weights_ == nullptr ? byte : (*weights_)[byte]; }

    /// Eight bytes at a time while they are the same or below 128, then one at a time.
    int CompareWeights(std::string_view left, std::string_view right, std::size_t common) const {
        std::size_t at = HEAD_LENGTH;
        for (; at + HEAD_LENGTH <= common; at += HEAD_LENGTH) {
            const std::uint64_t leftBytes = HeadOfBytes(left.substr(at));
            const std::uint64_t rightBytes = HeadOfBytes(right.substr(at));
            if (leftBytes == rightBytes) {
                continue;
            }
            if (((leftBytes | rightBytes) & HIGH_BITS) != 0) {
                break;
            }
            const std::uint64_t leftCapitals = CapitalsOfPlainBytes(leftBytes);
            const std::uint64_t rightCapitals = CapitalsOfPlainBytes(rightBytes);
            if (leftCapitals != rightCapitals) {
                return leftCapitals < rightCapitals ? -1 : 1;
            }
        }
        for (; at < common; ++at) {
            if ((*weights_)[left[at]] != (*weights_)[right[at]]) {
                return Code((*weights_)[left[at]]) - Code((*weights_)[right[at]]);
            }
        }
        return 0;
    }

    /// The capital of each byte, or none where bytes count as they are.
    const ByteTable<char>* weights_;
};

}  // namespace zeilwerk
