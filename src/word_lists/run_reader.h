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

/// A line and its first bytes as the key of the sort takes them.
struct SortLine {
    std::string_view text;
    std::uint64_t head = 0;

    /// Whether its source knows that it does not sort below the line before it, so that it goes
    /// on the same run without a comparison.
    bool ascends = false;
};

/// Where lines come from, one after the other.
class LineSource {
public:
    virtual ~LineSource() = default;

    /// The next line, valid until the next read; nothing at the end.
    virtual std::optional<std::string_view> ReadLine() = 0;

    /// The same with its head by that key; false at the end. A source that knows the head already
    /// hands it on: all the sources that a sort reads through take their lines by the same key.
    virtual bool ReadSortLine(const LineKey& key, SortLine& line) {
        return TakeLine(ReadLine(), key, line);
    }

    /// Whether a line stays valid one read longer, until the read after the next.
    virtual bool KeepsLastLine() const { return false; }

    /// Whether it is known that no line sorts below the one before it.
    virtual bool IsOneRun() const { return false; }

protected:
    /// ReadLine for a source whose own way to read is ReadSortLine.
    std::optional<std::string_view> ReadLineAsSortLine(const LineKey& key) {
        SortLine line;
        return ReadSortLine(key, line) ? std::optional<std::string_view>(line.text) : std::nullopt;
    }

    /// A line read, with its head; false at the end. It is set field by field, as a copy of the
    /// whole would wait for the parts just stored.
    static bool TakeLine(std::optional<std::string_view> text, const LineKey& key, SortLine& line) {
        if (!text) {
            return false;
        }
        line.text = *text;
        line.head = key.HeadOf(*text);
        line.ascends = false;
        return true;
    }
};

/// The lines of a file, open on a free channel.
class FileLines final : public LineSource {
public:
    explicit FileLines(std::string_view name) : lines_(FreeChannel(), name) {}

    /// Only the lines from one offset of the file to another, which lie at line starts and hold
    /// one ascending run.
    FileLines(std::string_view name, Count begin, Count end) : FileLines(name) {
        lines_.EndAt(end);
        lines_.Seek(begin);
        isOneRun_ = true;
    }

    std::optional<std::string_view> ReadLine() override { return lines_.ReadLine(); }
    // Straight from the file, rather than through the call of ReadLine that the base makes.
    bool ReadSortLine(const LineKey& key, SortLine& line) override {
        return TakeLine(lines_.ReadLine(), key, line);
    }
    bool IsOneRun() const override { return isOneRun_; }

    /// Where the next line begins, and where the file ends; the way to another place.
    Count Offset() const { return lines_.Offset(); }
    void Seek(Count offset) { lines_.Seek(offset); }
    Count Size() const { return lines_.Size(); }

private:
    LineReader lines_;
    bool isOneRun_ = false;
};

class RunReader {
public:
    /// Its first line is waiting then, if there is one.
    RunReader(LineSource& lines, bool caseSensitive);

    bool IsExhausted() const { return exhausted_; }
    std::string_view WaitingLine() const { return waiting_.text; }
    const SortLine& Waiting() const { return waiting_; }
    const LineKey& Key() const { return key_; }

    /// The line that waited before the waiting one, until the next step. Of lines that are one run,
    /// no copy is kept; it is then valid only as long as the source keeps it.
    const SortLine& PreviousLine() const { return previous_; }

    /// Makes the next line the waiting one; false if there is none, or if it begins a new run.
    bool AdvanceInRun();

    /// How the waiting line compares with that of another file.
    std::weak_ordering CompareWith(const RunReader& other) const {
        return Compare(waiting_, other.waiting_);
    }

private:
    std::weak_ordering Compare(const SortLine& left, const SortLine& right) const {
        return key_.Compare(left.head, left.text, right.head, right.text);
    }

    LineSource& lines_;
    LineKey key_;
    SortLine waiting_;
    SortLine previous_;
    bool exhausted_ = false;
    bool keepsLastLine_;
    bool isOneRun_;
    std::string previousText_;
};

}  // namespace zeilwerk
