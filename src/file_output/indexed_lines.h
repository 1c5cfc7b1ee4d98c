// A text file whose lines can be reached by their numbers. While it counts them it notes where
// every so many begin, and it thins these notes out as the file grows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line_reader.h"

namespace zeilwerk {

class IndexedLines {
public:
    /// Opens the file on SOURCE_CHANNEL and reads it through. Lines count from 1.
    explicit IndexedLines(std::string_view fileName);

    const std::string& FileName() const { return fileName_; }
    Count LineCount() const { return lineCount_; }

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

    /// Where the next line begins.
    Count Offset() const { return reader_.Offset(); }

private:
    void NoteOffset();
    void SeekNote(Count note);

    std::string fileName_;
    LineReader reader_;
    std::vector<Count> offsets_;
    Count linesPerNote_ = 1;
    Count lineCount_ = 0;
    Count linesBehind_ = 0;
};

Count CountFileLines(std::string_view fileName);

}  // namespace zeilwerk
