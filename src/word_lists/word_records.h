// The word-record file: one record of 34 bytes for each different word, in sorted order. A record
// is the count in four bytes, the lowest first, and the word in its field.
#pragma once

#include <string>
#include <string_view>

#include "platform/byte_reader.h"
#include "platform/file_writer.h"

namespace zeilwerk {

inline constexpr std::string_view WORD_RECORD_FILE_NAME = "ZEI-WRK.TMP";

struct WordCountRecord {
    Count count;
    std::string_view word;  ///< cut or padded to its field
};

/// Creates the file from the words of a sorted list.
class WordRecordWriter {
public:
    explicit WordRecordWriter(Channel channel) : file_(channel, WORD_RECORD_FILE_NAME) {}

    void Add(std::string_view word);

    /// Completes the file; returns how many different words it holds.
    Count Close();

private:
    void EndRun();

    FileWriter file_;
    std::string previousLine_;
    Count runCount_ = 0;
    Count distinctWordCount_ = 0;
};

class WordRecordReader {
public:
    explicit WordRecordReader(Channel channel);

    Count RecordCount() const { return wordRecordCount_; }

    /// The record with a number from 1, valid until the next read.
    WordCountRecord Read(Count number);

private:
    ByteReader file_;
    Count wordRecordCount_;
    std::string_view block_;
};

}  // namespace zeilwerk
