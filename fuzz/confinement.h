// Shuts a run into its scratch folder, so that whatever a damaged trial does stays there: it sees
// and writes nothing beyond the folder, no file it writes grows beyond 4 MB, and it is stopped
// after a minute.
#pragma once

#include <string>

namespace zeilwerk::fuzz {

/// Confines the calling process to the current directory. That takes root, or else user
/// namespaces, in one of which the process is root of its own. Returns what stood in the way, or
/// nothing once it is confined.
std::string ConfineToCurrentDirectory();

/// What a confined run writes into the reading end of a pipe, until every writer has closed it;
/// the end is closed then.
std::string ReadUntilClosed(int end);

}  // namespace zeilwerk::fuzz
