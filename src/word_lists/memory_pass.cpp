#include "word_lists/memory_pass.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "text/bytes.h"

namespace zeilwerk {
namespace {

constexpr std::uint16_t GOES_ON_RUN = 0x8000;
static_assert(MAX_TEXT_LENGTH < GOES_ON_RUN);

}  // namespace

bool PassMemory::Hold(std::size_t bytes) {
    used_ += bytes;
    if (used_ > limit_) {
        Stop(ChainStop::MemoryFull);
    }
    return !HasStopped();
}

std::optional<PassMemory::Place> PassMemory::Keep(std::string_view line) {
    // A line stays short of its block's end, so that even an empty one lies inside it.
    if (filling_ == nullptr || filled_ + line.size() >= sizeof(Block::bytes)) {
        if (!TakeFreshBlock()) {
            return std::nullopt;
        }
    }
    const Place place{filling_->number, static_cast<std::uint16_t>(filled_)};
    std::memcpy(filling_->bytes + filled_, line.data(), line.size());
    filled_ += line.size();
    ++filling_->lines;
    return place;
}

PassMemory::Place PassMemory::PlaceOf(std::string_view line) const {
    const Block& block = BlockOf(line);
    return {block.number, static_cast<std::uint16_t>(line.data() - block.bytes)};
}

void PassMemory::Drop(std::string_view line) {
    Block& block = BlockOf(line);
    if (--block.lines == 0 && &block != filling_) {
        freeBlocks_.push_back(&block);
    }
}

// A block begins where its size divides the address, so a line's block is found by going back from
// the line to there.
PassMemory::Block& PassMemory::BlockOf(std::string_view line) {
    const std::size_t intoBlock = reinterpret_cast<std::uintptr_t>(line.data()) % BLOCK_SIZE;
    char* const lineStart = const_cast<char*>(line.data());
    return *std::launder(reinterpret_cast<Block*>(lineStart - intoBlock));
}

bool PassMemory::TakeFreshBlock() {
    if (filling_ != nullptr && filling_->lines == 0) {
        freeBlocks_.push_back(filling_);
    }
    filling_ = nullptr;
    if (freeBlocks_.empty()) {
        if (blocks_.size() > UINT16_MAX) {
            Stop(ChainStop::MemoryFull);  // more blocks than their numbers tell apart
        }
        if (!Hold(sizeof(Block))) {
            return false;
        }
        Block& block = *blocks_.emplace_back(std::make_unique<Block>());
        block.number = static_cast<std::uint16_t>(blocks_.size() - 1);
        freeBlocks_.push_back(&block);
    }
    filling_ = freeBlocks_.back();
    freeBlocks_.pop_back();
    filled_ = 0;
    return true;
}

MemoryPass::MemoryPass(LineSource& input, bool caseSensitive, PassMemory& memory)
    : input_(input, caseSensitive),
      memory_(memory),
      readsLines_(memory.end_ == nullptr),
      merge_(workFiles_, caseSensitive) {
    memory_.end_ = this;
    for (std::size_t number = 0; number < MERGE_FILE_COUNT; ++number) {
        queues_.emplace_back(*this);
    }
    for (Queue& queue : queues_) {
        workFiles_.emplace_back(queue, caseSensitive);
    }
}

bool MemoryPass::DealLine() {
    if (memory_.HasStopped() || input_.IsExhausted()) {
        return false;
    }
    const SortLine& line = input_.Waiting();
    if (line.text.ends_with(LF)) {
        memory_.Stop(ChainStop::LineEndsInLf);
        return false;
    }
    std::optional<PassMemory::Place> place;
    if (readsLines_) {
        place = memory_.Keep(line.text);
        if (!place) {
            return false;
        }
    } else {
        place = memory_.PlaceOf(line.text);
    }
    if (!queues_[dealingTo_].Add(line, *place, runGoesOn_)) {
        return false;
    }
    runGoesOn_ = input_.AdvanceInRun();
    if (!runGoesOn_) {
        dealingTo_ = (dealingTo_ + 1) % MERGE_FILE_COUNT;
    }
    return !memory_.HasStopped();  // the read may have stopped a pass before this one
}

std::optional<std::string_view> MemoryPass::ReadLine() {
    return ReadLineAsSortLine(input_.Key());
}

// The heads come from the input, whose key is that of the reader. Within a group the merge hands
// out no line below the one before it.
bool MemoryPass::ReadSortLine(const LineKey& /*key*/, SortLine& line) {
    if (memory_.HasStopped()) {
        return false;
    }
    const SortLine* const merged = merge_.NextSortLine();
    if (merged == nullptr || memory_.HasStopped()) {
        return false;
    }
    line = *merged;
    line.ascends = !merge_.GroupBegan();
    if (memory_.end_ == this) {
        if (handedOut_[0].data() != nullptr) {
            memory_.Drop(handedOut_[0]);
        }
        handedOut_ = {handedOut_[1], line.text};
    }
    return true;
}

bool MemoryPass::Queue::Add(const SortLine& line, PassMemory::Place place, bool goesOnRun) {
    if (count_ == ring_.size()) {
        const std::size_t size = std::max<std::size_t>(2 * ring_.size(), 4);  // a power of two
        if (!pass_.memory_.Hold((size - ring_.size()) * sizeof(Entry))) {
            return false;
        }
        std::vector<Entry> ring(size);
        for (std::size_t at = 0; at < count_; ++at) {
            ring[at] = ring_[(first_ + at) & (ring_.size() - 1)];
        }
        ring_ = std::move(ring);
        first_ = 0;
    }
    const auto length = static_cast<std::uint16_t>(line.text.size());
    ring_[(first_ + count_) & (ring_.size() - 1)] = {
        line.head, place, static_cast<std::uint16_t>(length | (goesOnRun ? GOES_ON_RUN : 0))};
    ++count_;
    pass_.held_ += sizeof(Entry) + length;
    return true;
}

std::optional<std::string_view> MemoryPass::Queue::ReadLine() {
    return ReadLineAsSortLine(pass_.input_.Key());
}

// A queue that is empty has the input dealt until it gets a line or the input ends, as the work
// file would have been written to the end before it was read. Once the chain has stopped, a queue
// hands out nothing, not even the lines it holds.
bool MemoryPass::Queue::ReadSortLine(const LineKey& /*key*/, SortLine& line) {
    if (pass_.memory_.HasStopped()) {
        return false;
    }
    while (count_ == 0) {
        if (!pass_.DealLine()) {
            return false;
        }
    }
    const Entry& entry = ring_[first_];
    const std::size_t length = entry.lengthAndRun & ~GOES_ON_RUN;
    line = {{pass_.memory_.BytesAt(entry.place), length},
            entry.head,
            (entry.lengthAndRun & GOES_ON_RUN) != 0};
    first_ = (first_ + 1) & (ring_.size() - 1);
    --count_;
    pass_.held_ -= sizeof(Entry) + length;
    return true;
}

}  // namespace zeilwerk
