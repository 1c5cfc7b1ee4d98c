// The sorted words with their counts as a table, in its layouts for a file and for the printer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "word_lists/word_list_options.h"
#include "word_lists/word_records.h"

namespace zeilwerk {

enum class TableMedium { File, Printer };

std::vector<std::string> FrequencyTableHeader(TableMedium medium, std::string_view sourceName,
                                              const WordListOptions& options);
std::string FrequencyTableRow(TableMedium medium, Count number, const WordCountRecord& record);
std::string FrequencyTableEnd(TableMedium medium);

}  // namespace zeilwerk
