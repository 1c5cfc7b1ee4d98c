// A text file as the sort sees it: one waiting line at a time, and the places where an ascending
// run of lines ends.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/line_reader.h"

namespace zeilwerk {

class RunReader {
public:
    /// Opens the file on a free channel. Its first line is waiting then, if it has one.
    RunReader(std::string_view name, bool caseSensitive);

    bool IsExhausted() const { return exhausted_; }
    std::string_view WaitingLine() const { return waiting_.text; }

    /// Makes the next line the waiting one; false if there is none, or if it begins a new run.
    bool AdvanceInRun();

    /// How the waiting line compares with that of another file.
    std::weak_ordering CompareWith(const RunReader& other) const {
        return Compare(waiting_, other.waiting_);
    }

private:
    struct Line {
        std::string_view text;

        /// The first bytes as one number, which decides nearly every comparison. Zeros fill it up;
        /// as no line holds a NUL, a prefix comes first.
        std::uint64_t head = 0;
    };

    std::weak_ordering Compare(const Line& left, const Line& right) const {
        return left.head != right.head ? left.head <=> right.head
                                       : CompareTails(left.text, right.text);
    }

    std::weak_ordering CompareTails(std::string_view left, std::string_view right) const;
    std::uint64_t HeadOf(std::string_view text) const;

    LineReader lines_;
    const ByteTable<char>& weights_;
    Line waiting_;
    bool exhausted_ = false;
    std::string previousText_;
};

}  // namespace zeilwerk
