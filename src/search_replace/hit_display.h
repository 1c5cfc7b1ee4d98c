// The foot of the screen during a pass with typed terms: a hit in its line, its term and its
// replacement, each cut to its rows however long it is.
#pragma once

#include "search_replace/typed_terms.h"

namespace zeilwerk {

inline constexpr int FIRST_HIT_ROW = 20;

/// What becomes of the hits: all are replaced, each is asked about, or none is replaced any more.
enum class Verification { Off, Ask, Stopped };

void ShowHit(const TermHit& hit, Verification verification);

enum class HitVerdict { Replace, Keep, Stop };

/// Asks about the hit on display. This is an input point.
HitVerdict AskAboutHit();

}  // namespace zeilwerk
