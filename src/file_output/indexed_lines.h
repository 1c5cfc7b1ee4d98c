// A text file whose lines can be reached by their numbers. Its lines are counted only as far as
// they are needed; while it counts them it notes where every so many begin, and it thins these
// notes out as the file grows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line_reader.h"

namespace zeilwerk {

class IndexedLines {
public:
    /// Opens the file on SOURCE_CHANNEL. A line that is too long for line input is reported here,
    /// as a count of all the lines would report it. Lines count from 1. They are those of the file
    /// as it is now: what is added to it later is not read, however late the lines are counted.
    explicit IndexedLines(std::string_view fileName);

    const std::string& FileName() const { return fileName_; }

    /// How large the file was when it was opened.
    Count Size() const { return size_; }

    bool IsEmpty();

    /// Reads the file through the first time it is asked.
    Count LineCount();

    /// Goes to a line; to the first for a number below 1.
    void SeekLine(Count number);

    /// Goes forward as far as the notes allow without passing the line that holds this byte.
    void SkipTowards(Count offset);

    /// The next line, valid until the next read; nothing at the end of the file.
    std::optional<std::string_view> ReadLine() {
        ++linesBehind_;
        return reader_.ReadLine();
    }

    /// The number of the line that was read last.
    Count LineNumber() const { return linesBehind_; }

    /// The bytes from an offset on, as many as a block holds, valid until the next read. The lines
    /// go on from where they stood.
    std::string_view BytesAt(Count offset) { return reader_.BytesAt(offset); }

    /// Where the next line begins.
    Count Offset() const { return reader_.Offset(); }

private:
    /// Counts on from the last note, while fewer lines than so many are noted and the last note
    /// lies before the offset; then the reader is put back where it was.
    void CountOn(Count lines, Count offset);
    void NoteOffset();
    void SeekNote(Count note);

    std::string fileName_;
    LineReader reader_;
    Count size_;
    std::vector<Count> offsets_;  ///< where the lines after 0, 1, 2 ... notes' worth begin
    Count linesPerNote_ = 1;
    std::optional<Count> lineCount_;  ///< once the counting has reached the end
    Count linesBehind_ = 0;
};

Count CountFileLines(std::string_view fileName);

}  // namespace zeilwerk
