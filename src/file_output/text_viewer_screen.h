// What the text viewer draws: its frame, a page of lines, a hit and the ruler.
#pragma once

#include "file_output/browse_position.h"
#include "file_output/indexed_lines.h"
#include "file_output/text_viewer.h"
#include "file_output/viewer_search.h"

namespace zeilwerk {

/// Clears the screen. The title names the source, also when a temporary file stands in for it.
void DrawTextViewerFrame();

/// The page and the list of keys.
void DrawTextViewerPage(IndexedLines& lines, Count topLine, DisplayMode mode);

/// Marks a hit in the page's first line.
void MarkViewerHit(const ViewerHit& hit);

/// Takes away the list of keys and the last notice of a limit.
void ClearTextViewerFoot();

void ShowBrowseLimit(BrowsePosition::Limit limit);
void DrawColumnRuler();

}  // namespace zeilwerk
