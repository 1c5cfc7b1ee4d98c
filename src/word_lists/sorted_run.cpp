#include "word_lists/sorted_run.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace zeilwerk {
namespace {

constexpr std::size_t HEAD_LENGTH = sizeof(std::uint64_t);

/// The first bytes, the first one highest. Zeros fill it up; as no line holds a NUL, a prefix
/// comes first.
std::uint64_t HeadOf(std::string_view text) {
    std::uint64_t head = 0;
    std::size_t shift = HEAD_LENGTH * CHAR_BIT;
    for (const char byte : text.substr(0, HEAD_LENGTH)) {
        shift -= CHAR_BIT;
        head |= std::uint64_t{Code(byte)} << shift;
    }
    return head;
}

}  // namespace

SortedRun::SortedRun(std::size_t memory) {
    Allocate(memory);
}

void SortedRun::Allocate(std::size_t bytes) {
    blockCount_ = std::max<std::size_t>(bytes / sizeof(Entry), 1);
    blocks_ = std::make_unique_for_overwrite<Entry[]>(blockCount_);
}

bool SortedRun::Add(std::string_view line) {
    if (!Fits(line.size())) {
        if (!IsEmpty()) {
            return false;
        }
        Allocate(line.size() + 2 * sizeof(Entry));
    }
    std::memcpy(Text() + textUsed_, line.data(), line.size());
    ++entryCount_;
    Entries().front() = {HeadOf(line), static_cast<std::uint32_t>(textUsed_),
                         static_cast<std::uint32_t>(line.size())};
    textUsed_ += line.size();
    return true;
}

void SortedRun::Sort() {
    const char* const text = Text();
    std::ranges::sort(Entries(), [text](const Entry& left, const Entry& right) {
        if (left.head != right.head) {
            return left.head < right.head;
        }
        // Equal heads of a line shorter than a head mean equal lines.
        const std::size_t common = std::min(left.length, right.length);
        if (common > HEAD_LENGTH) {
            const int order = std::memcmp(text + left.offset + HEAD_LENGTH,
                                          text + right.offset + HEAD_LENGTH, common - HEAD_LENGTH);
            if (order != 0) {
                return order < 0;
            }
        }
        return left.length < right.length;
    });
}

}  // namespace zeilwerk
