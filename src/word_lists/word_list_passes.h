// The three passes of a word-list run, each with its screen: scanning, sorting and counting.
#pragma once

#include "word_lists/word_list_options.h"
#include "word_lists/word_scanner.h"

namespace zeilwerk {

/// Writes the accepted words of the source to the word-list file, in the order of the source.
WordStatistics ScanWords(const WordListOptions& options);

void SortWordList();

/// Writes the word-record file from the sorted word list; returns how many different words it has.
/// The cursor stays on the row of the progress bar.
Count CountEqualWords(const WordListOptions& options, Count totalWordCount);

}  // namespace zeilwerk
