// Lines as the sort sees them: one waiting line at a time, and the places where an ascending run
// of lines ends. They come from a file, or from a pass of the merge that runs in memory.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/line_reader.h"
#include "word_lists/line_key.h"

namespace zeilwerk {

/// Where lines come from, one after the other.
class LineSource {
public:
    virtual ~LineSource() = default;

    /// The next line, valid until the next read; nothing at the end.
    virtual std::optional<std::string_view> ReadLine() = 0;

    /// Whether a line stays valid one read longer, until the read after the next.
    virtual bool KeepsLastLine() const { return false; }
};

/// The lines of a file, open on a free channel.
class FileLines final : public LineSource {
public:
    explicit FileLines(std::string_view name) : lines_(FreeChannel(), name) {}

    std::optional<std::string_view> ReadLine() override { return lines_.ReadLine(); }

private:
    LineReader lines_;
};

class RunReader {
public:
    /// Its first line is waiting then, if there is one.
    RunReader(LineSource& lines, bool caseSensitive);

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
        std::uint64_t head = 0;
    };

    std::weak_ordering Compare(const Line& left, const Line& right) const {
        return key_.Compare(left.head, left.text, right.head, right.text);
    }

    LineSource& lines_;
    LineKey key_;
    Line waiting_;
    bool exhausted_ = false;
    bool keepsLastLine_;
    std::string previousText_;
};

}  // namespace zeilwerk
