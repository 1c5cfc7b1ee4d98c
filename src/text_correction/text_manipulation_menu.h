// Second-menu item 1: the menu of case conversions, punctuation, repeats, brackets and patching.
#pragma once

namespace zeilwerk {

/// Serves one item. The extraction of readable text is only asked for, by leaving
/// CONTEXT_EXTRACT_TEXT for the caller.
void RunTextManipulationMenu();

}  // namespace zeilwerk
