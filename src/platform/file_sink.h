// The sink through which a rule writes to a file.
#pragma once

#include "platform/file_writer.h"
#include "text/rule.h"

namespace zeilwerk {

/// Writes to a file and hears Esc, however much a rule makes of one piece of its source: it looks
/// at the clock every so many pieces, and after every large one.
ByteSink SinkInto(FileWriter& file);

}  // namespace zeilwerk
