// A file split into numbered parts: by lines, by size or behind a mark.
#pragma once

namespace zeilwerk {

/// Overwrites the parts that it writes, and leaves higher ones alone. If the source is one of those
/// that it would write, it fails with error 55 before any file changes.
void SplitFileIntoParts();

}  // namespace zeilwerk
