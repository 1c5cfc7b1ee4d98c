#include "file_output/indexed_lines.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "dialogue/progress.h"

namespace zeilwerk {
namespace {

/// One megabyte of them.
constexpr std::size_t MAX_NOTES = 128 * 1024;

}  // namespace

IndexedLines::IndexedLines(std::string_view fileName)
    : fileName_(fileName), reader_(SOURCE_CHANNEL, fileName), offsets_{0} {
    Progress progress;
    while (true) {
        const Count wanted = std::ssize(offsets_) * linesPerNote_ - progress.Total();
        const Count skipped = reader_.SkipLines(wanted);
        progress.Advance(skipped);
        if (skipped < wanted) {
            break;
        }
        NoteOffset();
    }
    progress.Draw();
    lineCount_ = progress.Total();
    SeekNote(0);
}

void IndexedLines::SeekLine(Count number) {
    SeekNote(std::clamp<Count>((number - 1) / linesPerNote_, 0, std::ssize(offsets_) - 1));
    if (linesBehind_ + 1 < number) {
        reader_.SkipLines(number - 1 - linesBehind_);
        linesBehind_ = number - 1;
    }
}

void IndexedLines::SkipTowards(Count offset) {
    const Count note = std::ranges::upper_bound(offsets_, offset) - offsets_.begin() - 1;
    if (note * linesPerNote_ > linesBehind_) {
        SeekNote(note);
    }
}

void IndexedLines::NoteOffset() {
    if (offsets_.size() == MAX_NOTES) {
        for (std::size_t note = 0; note < MAX_NOTES / 2; ++note) {
            offsets_[note] = offsets_[2 * note];
        }
        offsets_.resize(MAX_NOTES / 2);
        linesPerNote_ *= 2;
    }
    offsets_.push_back(reader_.Offset());
}

void IndexedLines::SeekNote(Count note) {
    reader_.Seek(offsets_[static_cast<std::size_t>(note)]);
    linesBehind_ = note * linesPerNote_;
}

Count CountFileLines(std::string_view fileName) {
    return IndexedLines(fileName).LineCount();
}

}  // namespace zeilwerk
