// A pass of the external sort that runs in memory: it deals the ascending runs of its input to
// eight queues in turn, as the pass on disk deals them to the work files, and hands out what its
// merge of the queues writes. Early passes need only a few short runs at a time, so a chain of
// them, each reading from the one before, spares the work files all but the later passes.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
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

/// The memory that the passes of a chain share, counted by the bytes of the lines they hold, and
/// whether the chain has stopped. Once it has, no pass of it hands out another line.
struct PassMemory {
    std::size_t limit;
    std::size_t used = 0;
    ChainStop stop = ChainStop::None;

    bool HasStopped() const { return stop != ChainStop::None; }
};

class MemoryPass final : public LineSource {
public:
    MemoryPass(LineSource& input, bool caseSensitive, PassMemory& memory);
    MemoryPass(const MemoryPass&) = delete;
    MemoryPass& operator=(const MemoryPass&) = delete;

    /// The next line that the merge writes; nothing once the chain has stopped, even while the
    /// merge looked for it.
    std::optional<std::string_view> ReadLine() override;

    /// The merge's next step reads on only in the queue of the line that it handed out, which
    /// keeps that line as the older of its latest two.
    bool KeepsLastLine() const override { return true; }

    std::size_t MemoryHeld() const { return held_; }

private:
    /// What a work file would hold: the lines dealt to it and not yet read.
    class Queue final : public LineSource {
    public:
        explicit Queue(MemoryPass& pass) : pass_(pass) {}

        void Add(std::string_view line);
        std::optional<std::string_view> ReadLine() override;
        bool KeepsLastLine() const override { return true; }

    private:
        void Consume(std::size_t bytes);

        MemoryPass& pass_;

        // Each line as its length in two bytes and its bytes, read from `start_` on.
        std::vector<char> bytes_;
        std::size_t start_ = 0;

        // The two lines read last, taken out so that adding lines cannot move them.
        std::array<std::string, 2> latest_;
        std::size_t newest_ = 0;
    };

    /// Deals the next line of the input; false at its end, or if the chain stops.
    bool DealLine();

    /// Holds the bytes of a line; false, and the chain stops, if they do not fit.
    bool Hold(std::size_t bytes);
    void Stop(ChainStop reason) { memory_.stop = reason; }
    void Release(std::size_t bytes);

    RunReader input_;
    PassMemory& memory_;
    std::size_t held_ = 0;
    std::size_t dealingTo_ = 0;
    std::deque<Queue> queues_;
    std::deque<RunReader> workFiles_;
    RunMerge merge_{workFiles_};
};

}  // namespace zeilwerk
