// The lines that wait to be merged, one from each of a few numbered sources, in the order in which
// they go: by the key of the sort, and of equal lines the one from the source with the lower number
// first. The merge of a group numbers its work files so; the last two passes at once number their
// groups so, as the pass after a merge deals its groups to the work files in the order they came.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "word_lists/line_key.h"
#include "word_lists/run_reader.h"

namespace zeilwerk {

template <typename Source>
class WaitingLines {
public:
    explicit WaitingLines(bool caseSensitive) : key_(caseSensitive) {}

    bool IsEmpty() const { return waiting_.empty(); }

    /// The source whose line goes next, and that line.
    Source& FirstSource() const { return *waiting_.front().source; }
    const SortLine& FirstLine() const { return *waiting_.front().line; }

    /// A source with the line that it has waiting, which stays where it is until the source moves
    /// on, and no other source with that number.
    void Add(Source& source, std::size_t number, const SortLine& line) {
        waiting_.emplace(waiting_.begin());
        PutFirstInPlace({line.head, &line, &source, number});
    }

    /// The first source has moved on to this line.
    void FirstMovedOn(const SortLine& line) {
        PutFirstInPlace({line.head, &line, waiting_.front().source, waiting_.front().number});
    }

    /// The first source has no line left to wait.
    void DropFirst() { waiting_.erase(waiting_.begin()); }

private:
    /// A line with its head at hand, which decides nearly every comparison.
    struct Entry {
        std::uint64_t head;
        const SortLine* line;
        Source* source;
        std::size_t number;
    };

    bool GoesBefore(const Entry& entry, const Entry& other) const {
        if (entry.head != other.head) {
            return entry.head < other.head;
        }
        const std::weak_ordering order = key_.CompareTails(entry.line->text, other.line->text);
        return std::is_lt(order) || (std::is_eq(order) && entry.number < other.number);
    }

    // Puts the first entry anew, and back to its place among the others, which are in order. It
    // is handed over whole, rather than stored in the first place and read again: that would
    // stall where parts of it were stored just before. The loop walks by pointer, which leaves it
    // few enough values to keep them all in registers, once it is inlined into the merge.
    void PutFirstInPlace(const Entry first) {
        Entry* place = waiting_.data();
        for (Entry* const last = place + waiting_.size() - 1;
             place != last && GoesBefore(place[1], first); ++place) {
            place[0] = place[1];
        }
        *place = first;
    }

    LineKey key_;
    std::vector<Entry> waiting_;
};

}  // namespace zeilwerk
