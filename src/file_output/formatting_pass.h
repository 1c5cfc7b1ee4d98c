// The pass that formats a file into another, with its progress on the status line.
#pragma once

#include <functional>
#include <string_view>

#include "file_output/output_formatter.h"

namespace zeilwerk {

/// Returns the last line of the range; if that was unlimited, the last one that was read to its
/// end. `beforeCopy` comes once the source is open and before the target is created.
Count FormatFileForOutput(std::string_view sourceName, std::string_view targetName,
                          OutputFormat format, const std::function<void()>& beforeCopy = {});

}  // namespace zeilwerk
