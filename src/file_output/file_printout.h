// The printouts of the file output. Each prints a prepared file under the name of its source.
#pragma once

#include <string_view>

#include "file_output/output_formatter.h"

namespace zeilwerk {

/// Prints a formatted text, between a title and a form feed if the user wants them.
void PrintFormattedFile(std::string_view fileName, const OutputFormat& format);

/// Tells how many lines the text from a binary file has, and prints it if the user agrees.
void PrintExtractedFile(std::string_view fileName);

}  // namespace zeilwerk
