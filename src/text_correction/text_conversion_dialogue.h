// Items 1 to 4 of the text-manipulation menu: the questions and the pass that they share.
#pragma once

#include "dialogue/questions.h"
#include "text_correction/text_conversion_options.h"

namespace zeilwerk {

/// Asks from the cursor's row on, and returns what the user said to the options. On yes the
/// conversion has run; no is the wish to choose anew from the menu.
Answer RunTextConversion(ConversionMode mode);

}  // namespace zeilwerk
