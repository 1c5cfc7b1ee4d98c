#include "word_lists/memory_pass.h"

#include <cstdint>
#include <cstring>

namespace zeilwerk {
namespace {

constexpr std::size_t LENGTH_BYTES = sizeof(std::uint16_t);

}  // namespace

MemoryPass::MemoryPass(LineSource& input, bool caseSensitive, PassMemory& memory)
    : input_(input, caseSensitive), memory_(memory) {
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
    const std::string_view line = input_.WaitingLine();
    if (line.ends_with(LF)) {
        Stop(ChainStop::LineEndsInLf);
        return false;
    }
    if (!Hold(LENGTH_BYTES + line.size())) {
        return false;
    }
    queues_[dealingTo_].Add(line);
    if (!input_.AdvanceInRun()) {
        dealingTo_ = (dealingTo_ + 1) % MERGE_FILE_COUNT;
    }
    return !memory_.HasStopped();  // the read may have stopped a pass before this one
}

std::optional<std::string_view> MemoryPass::ReadLine() {
    if (memory_.HasStopped()) {
        return std::nullopt;
    }
    const std::optional<std::string_view> line = merge_.NextLine();
    return memory_.HasStopped() ? std::nullopt : line;
}

bool MemoryPass::Hold(std::size_t bytes) {
    held_ += bytes;
    memory_.used += bytes;
    if (memory_.used > memory_.limit) {
        Stop(ChainStop::MemoryFull);
    }
    return !memory_.HasStopped();
}

void MemoryPass::Release(std::size_t bytes) {
    held_ -= bytes;
    memory_.used -= bytes;
}

void MemoryPass::Queue::Add(std::string_view line) {
    const auto length = static_cast<std::uint16_t>(line.size());
    const auto* const lengthBytes = reinterpret_cast<const char*>(&length);
    bytes_.insert(bytes_.end(), lengthBytes, lengthBytes + LENGTH_BYTES);
    bytes_.insert(bytes_.end(), line.begin(), line.end());
}

// A queue that is empty has the input dealt until it gets a line or the input ends, as the work
// file would have been written to the end before it was read. Once the chain has stopped, a queue
// hands out nothing, not even the lines it holds.
std::optional<std::string_view> MemoryPass::Queue::ReadLine() {
    if (pass_.memory_.HasStopped()) {
        return std::nullopt;
    }
    while (start_ == bytes_.size()) {
        if (!pass_.DealLine()) {
            return std::nullopt;
        }
    }
    std::uint16_t length = 0;
    std::memcpy(&length, bytes_.data() + start_, LENGTH_BYTES);
    newest_ = 1 - newest_;
    latest_[newest_].assign(bytes_.data() + start_ + LENGTH_BYTES, length);
    Consume(LENGTH_BYTES + length);
    return latest_[newest_];
}

// The bytes read are dropped when the queue is empty, or moved out once they are the larger part.
void MemoryPass::Queue::Consume(std::size_t bytes) {
    pass_.Release(bytes);
    start_ += bytes;
    if (start_ == bytes_.size()) {
        bytes_.clear();
        start_ = 0;
    } else if (start_ > bytes_.size() / 2) {
        bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(start_));
        start_ = 0;
    }
}

}  // namespace zeilwerk
