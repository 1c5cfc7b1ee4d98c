/*
 * Finds lines by number by jumping to the nearest noted offset and skipping the rest. Before a
 * jump, CountOn extends the notes as far as needed and puts the reader back. The reader's offset
 * and `linesBehind_` must move together, or line numbers go wrong.
 */
#include "file_output/indexed_lines.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>

#include "dialogue/progress.h"

namespace zeilwerk {
namespace {

/// One megabyte of them.
constexpr std::size_t MAX_NOTES = 128 * 1024;

constexpr Count ALL = std::numeric_limits<Count>::max();

}  // namespace

// The first note, offset 0, exists from the start, so `offsets_.back()` is valid before a line is
// counted.
IndexedLines::IndexedLines(std::string_view fileName)
    : fileName_(fileName), reader_(SOURCE_CHANNEL, fileName), size_(reader_.Size()), offsets_{0} {
    reader_.EndAt(size_);
    if (!reader_.SurelyHoldsNoLongLine()) {
        LineCount();
    }
}

bool IndexedLines::IsEmpty() {
    CountOn(1, ALL);
    // A count not yet known is unequal to 0, so finding one line is enough.
    return lineCount_ == 0;
}

Count IndexedLines::LineCount() {
    CountOn(ALL, ALL);
    // With both bounds at ALL the counting stops at the end of the file, which sets the value.
    return *lineCount_;
}

void IndexedLines::SeekLine(Count number) {
    CountOn(number - 1, ALL);
    SeekNote(std::clamp<Count>((number - 1) / linesPerNote_, 0, std::ssize(offsets_) - 1));
    if (linesBehind_ + 1 < number) {
        reader_.SkipLines(number - 1 - linesBehind_);
        linesBehind_ = number - 1;
    }
}

void IndexedLines::SkipTowards(Count offset) {
    CountOn(ALL, offset);
    // The last note not beyond the offset: with notes at 0, 40, 90 and 130, offset 100 gives note
    // 2.
    const Count note = std::ranges::upper_bound(offsets_, offset) - offsets_.begin() - 1;
    if (note * linesPerNote_ > linesBehind_) {
        SeekNote(note);
    }
}

void IndexedLines::CountOn(Count lines, Count offset) {
    Count noted = (std::ssize(offsets_) - 1) * linesPerNote_;
    if (lineCount_ || noted >= lines || offsets_.back() > offset) {
        return;
    }
    const Count resumeOffset = reader_.Offset();
    const Count resumeLines = linesBehind_;
    reader_.Seek(offsets_.back());
    Progress progress;
    while (noted < lines && offsets_.back() <= offset) {
        const Count skipped = reader_.SkipLines(linesPerNote_);
        progress.Advance(skipped);
        noted += skipped;
        // Fewer lines than asked for mean the end: 10 lines at 4 to a note come as 4, 4 and 2.
        if (skipped < linesPerNote_) {
            lineCount_ = noted;
            break;
        }
        NoteOffset();
    }
    reader_.Seek(resumeOffset);
    linesBehind_ = resumeLines;
}

void IndexedLines::NoteOffset() {
    // Keeps notes 0, 2, 4 and so on and doubles their distance. The new offset then fits as the
    // next note, because MAX_NOTES is even.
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
    LineReader reader(SOURCE_CHANNEL, fileName);
    Progress progress;
    constexpr Count STEP = 1024;
    while (true) {
        const Count skipped = reader.SkipLines(STEP);
        progress.Advance(skipped);
        // 2500 lines come as 1024, 1024 and 452; after exactly 2048 a step of 0 ends the loop.
        if (skipped < STEP) {
            return progress.Total();
        }
    }
}

}  // namespace zeilwerk
