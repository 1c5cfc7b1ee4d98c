// A pass of the external sort that runs in memory: it deals the ascending runs of its input to
// eight queues in turn, as the pass on disk deals them to the work files, and hands out what its
// merge of the queues writes. Early passes need only a few short runs at a time, so a chain of
// them, each reading from the one before, spares the work files all but the later passes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "word_lists/run_merge.h"
#include "word_lists/run_reader.h"

namespace zeilwerk {

/// Why a chain of passes stopped short of the end of its input.
enum class ChainStop {
    None,

    /// The passes would need more than their memory.
    MemoryFull,

    /// A line ends in an LF. Written with CR LF, such a line joins the next one when it is read
    /// from a work file again, which no pass in memory can foresee.
    LineEndsInLf,
};

class MemoryPass;

/// The memory that the passes of a chain share, and whether the chain has stopped. Once it has, no
/// pass of it hands out another line. The first pass copies each line into blocks of this memory,
/// where it stays while it goes through the passes; a block serves again once all its lines have
/// left the last pass.
class PassMemory {
public:
    explicit PassMemory(std::size_t limit) : limit_(limit) {}
    PassMemory(const PassMemory&) = delete;
    PassMemory& operator=(const PassMemory&) = delete;

    bool HasStopped() const { return stop_ != ChainStop::None; }
    ChainStop Stop() const { return stop_; }
    void Stop(ChainStop reason) { stop_ = reason; }

    /// Takes so many more bytes; false, and the chain stops, if they do not fit.
    bool Hold(std::size_t bytes);

    /// Where the bytes of a line stay: a block and a place in it.
    struct Place {
        std::uint16_t block;
        std::uint16_t offset;
    };

    /// Copies the line's bytes here; nothing, and the chain stops, if they do not fit.
    std::optional<Place> Keep(std::string_view line);

    /// Where the bytes of a line kept here are.
    Place PlaceOf(std::string_view line) const;
    const char* BytesAt(Place place) const { return blocks_[place.block]->bytes + place.offset; }

    /// A line kept here has left the chain.
    void Drop(std::string_view line);

private:
    friend class MemoryPass;

    static constexpr std::size_t BLOCK_SIZE = 64 * 1024;

    /// Its lines left in the chain and its number, then the bytes of the lines.
    struct alignas(BLOCK_SIZE) Block {
        std::uint32_t lines = 0;
        std::uint16_t number = 0;
        char bytes[BLOCK_SIZE - sizeof(std::uint32_t) - sizeof(std::uint16_t)];
    };

    // A line's block is found by going back from the line to where the block's size divides the
    // address, and its place there is 16 bits; so blocks begin there, and their bytes fill them to
    // the end and no further.
    static_assert(alignof(Block) == BLOCK_SIZE);
    static_assert(sizeof(Block) == BLOCK_SIZE);
    static_assert(offsetof(Block, bytes) + sizeof(Block::bytes) == BLOCK_SIZE);
    static_assert(BLOCK_SIZE - 1 <= UINT16_MAX);

    static Block& BlockOf(std::string_view line);
    bool TakeFreshBlock();

    std::size_t limit_;
    std::size_t used_ = 0;
    ChainStop stop_ = ChainStop::None;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<Block*> freeBlocks_;
    Block* filling_ = nullptr;
    std::size_t filled_ = 0;

    /// The pass built last, at the end of the chain, whose lines leave it.
    const MemoryPass* end_ = nullptr;
};

class MemoryPass final : public LineSource {
public:
    /// Passes are built in order, each on the one before it; the first one reads the lines.
    MemoryPass(LineSource& input, bool caseSensitive, PassMemory& memory);
    MemoryPass(const MemoryPass&) = delete;
    MemoryPass& operator=(const MemoryPass&) = delete;

    /// The next line that the merge writes; nothing once the chain has stopped, even while the
    /// merge looked for it.
    std::optional<std::string_view> ReadLine() override;
    bool ReadSortLine(const LineKey& key, SortLine& line) override;

    /// A line leaves the chain only two reads after it was handed out.
    bool KeepsLastLine() const override { return true; }

    /// The bytes of the lines in its queues, and what keeps them there.
    std::size_t MemoryHeld() const { return held_; }

private:
    /// What a work file would hold: the lines dealt to it and not yet read, as a ring.
    class Queue final : public LineSource {
    public:
        explicit Queue(MemoryPass& pass) : pass_(pass) {}

        /// A line and where it stays, and whether it goes on the run of the line added before it.
        /// False, and the chain stops, if the queue cannot grow.
        bool Add(const SortLine& line, PassMemory::Place place, bool goesOnRun);
        std::optional<std::string_view> ReadLine() override;
        bool ReadSortLine(const LineKey& key, SortLine& line) override;
        bool KeepsLastLine() const override { return true; }

    private:
        /// A line as the queue holds it, its length with the highest bit set where it goes on the
        /// run of the line before it.
        struct Entry {
            std::uint64_t head;
            PassMemory::Place place;
            std::uint16_t lengthAndRun;
        };

        MemoryPass& pass_;
        std::vector<Entry> ring_;
        std::size_t first_ = 0;
        std::size_t count_ = 0;
    };

    /// Deals the next line of the input; false at its end, or if the chain stops.
    bool DealLine();

    RunReader input_;
    PassMemory& memory_;
    bool readsLines_;
    std::size_t held_ = 0;
    std::size_t dealingTo_ = 0;
    bool runGoesOn_ = false;
    std::deque<Queue> queues_;
    std::deque<RunReader> workFiles_;
    RunMerge merge_;

    // At the end of the chain: the lines handed out last, the older one first.
    std::array<std::string_view, 2> handedOut_;
};

}  // namespace zeilwerk
