// German-like text from a fixed seed, so that every run measures the same bytes.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "row.h"

namespace zeilwerk::bench {

inline constexpr std::size_t MEGABYTE = 1024 * 1024;

/// So many different words, the same ones each time; the text uses the first most often.
std::vector<std::string> Vocabulary(std::size_t size);

/// Lines of about 35 bytes with CR LF, with some indentation, punctuation and divided words.
void WriteSampleText(std::ostream& output, std::size_t bytes);

/// TEXT.TXT: 32 MB of that.
Input SampleText();

/// The yardstick of most tools that work line by line.
inline const std::string STRIP_INDENTATION = "sed 's/^ *//' TEXT.TXT";

}  // namespace zeilwerk::bench
