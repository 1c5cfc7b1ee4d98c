/*
 * Gathers lines until one no longer fits, then puts only their entries in order; the text stays
 * where Add copied it.
 */
#include "word_lists/sorted_run.h"

#include <algorithm>
#include <cstring>

#include "word_lists/line_key.h"

namespace zeilwerk {
namespace {

constexpr LineKey BY_BYTES(true);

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
        // The run is empty, so its block can be replaced. The second entry's worth makes up for
        // the rounding down in Allocate: with entries of 16 bytes, a line of 100 asks for 132,
        // gets 128 and needs 116.
        Allocate(line.size() + 2 * sizeof(Entry));
    }
    std::memcpy(Text() + textUsed_, line.data(), line.size());
    ++entryCount_;
    // The count has grown already, so the front is the new slot just below the older entries.
    Entries().front() = {BY_BYTES.HeadOf(line), static_cast<std::uint32_t>(textUsed_),
                         static_cast<std::uint32_t>(line.size())};
    textUsed_ += line.size();
    return true;
}

void SortedRun::Sort() {
    const char* const text = Text();
    const auto goesBefore = [text](const Entry& left, const Entry& right) {
        return std::is_lt(BY_BYTES.Compare(left.head, {text + left.offset, left.length}, right.head,
                                           {text + right.offset, right.length}));
    };
    // Entries stand newest first, so lines that came in order need only be turned round.
    const std::span<Entry> entries = Entries();
    // Equal neighbours pass too: a, a, b stand as b, a, a and are only reversed.
    if (std::ranges::is_sorted(entries, [&](const Entry& left, const Entry& right) {
            return goesBefore(right, left);
        })) {
        std::ranges::reverse(entries);
    } else {
        std::ranges::sort(entries, goesBefore);
    }
}

}  // namespace zeilwerk
