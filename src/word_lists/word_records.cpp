/*
 * Turns runs of equal lines into records of one size and reads them back by number. The writer
 * holds a line back until a different one or the close ends its run, so equal words must arrive
 * next to each other. The reader answers from the block in memory where it can.
 */
#include "word_lists/word_records.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>

#include "text/trimming.h"
#include "word_lists/word_list_options.h"

namespace zeilwerk {
namespace {

constexpr int COUNT_SIZE = 4;
constexpr int RECORD_SIZE = COUNT_SIZE + WORD_FIELD_WIDTH;
constexpr Count HIGHEST_COUNT = std::numeric_limits<std::int32_t>::max();

WordCountRecord Decode(std::string_view record) {
    Count count = 0;
    for (int at = 0; at < COUNT_SIZE; ++at) {
        // The bytes 44, 1, 0, 0 give 44 + 1 * 256 = 300.
        count |= Count{Code(record[at])} << (at * CHAR_BIT);
    }
    return {count, record.substr(COUNT_SIZE, WORD_FIELD_WIDTH)};
}

}  // namespace

void WordRecordWriter::Add(std::string_view word) {
    if (word != previousLine_) {
        EndRun();
        previousLine_ = word;
    }
    ++runCount_;
}

Count WordRecordWriter::Close() {
    EndRun();
    file_.Close();
    return distinctWordCount_;
}

void WordRecordWriter::EndRun() {
    // Empty before the first word, so a list without words makes no record.
    if (!previousLine_.empty()) {
        const Count count = std::min(runCount_, HIGHEST_COUNT);
        for (int at = 0; at < COUNT_SIZE; ++at) {
            file_.Write(static_cast<char>(count >> (at * CHAR_BIT)));
        }
        previousLine_.resize(WORD_FIELD_WIDTH, BLANK);
        file_.Write(previousLine_);
        ++distinctWordCount_;
    }
    runCount_ = 0;
}

WordRecordReader::WordRecordReader(Channel channel)
    : file_(channel, WORD_RECORD_FILE_NAME), wordRecordCount_(file_.Size() / RECORD_SIZE) {}

WordCountRecord WordRecordReader::Read(Count number) {
    const Count offset = (number - 1) * RECORD_SIZE;
    const Count blockStart = file_.Offset() - Length(block_);
    // A record that the end of the block cuts does not count as present; it is read again from its
    // own start. Before the first read the block is empty, which fails this test too.
    if (offset >= blockStart && offset + RECORD_SIZE <= file_.Offset()) {
        return Decode(block_.substr(static_cast<std::size_t>(offset - blockStart)));
    }
    file_.Seek(offset);
    block_ = file_.ReadBlock();
    if (Length(block_) < RECORD_SIZE) {
        throw RunTimeError(ERROR_DEVICE_IO);
    }
    return Decode(block_);
}

}  // namespace zeilwerk
