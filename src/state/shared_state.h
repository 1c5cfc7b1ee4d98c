// The one record of state that menus and tools share for the whole run, and the channels that they
// use by convention.
#pragma once

#include <string>

#include "platform/files.h"
#include "state/colours.h"

namespace zeilwerk {

/// What one routine asks of another, or reports to it.
enum CallContext {
    CONTEXT_NONE = 0,
    CONTEXT_EXTRACT_TEXT = 17,
    CONTEXT_BINARY_TO_ASCII = 19,
    CONTEXT_CONVERT_FOR_REPLACE = 50,
    CONTEXT_EXPRESS_VIEW = 77,
    CONTEXT_CONVERSION_DONE = 99,
    CONTEXT_WORD_LIST_UNSORTED = 100,
    CONTEXT_VIEW_NUMBERED = 101,
    CONTEXT_VIEW_NUMBERED_CODES = 102,
    CONTEXT_VIEW_CODES = 103,
};

enum MacroMode { MACRO_OFF = 0, MACRO_REPLAY = 1, MACRO_FAILED = 2, MACRO_RECORD = 9 };

inline constexpr int MONOCHROME_SCREEN = 0;
inline constexpr int COLOUR_SCREEN = 1;
inline constexpr int SOUND_OFF = 0;
inline constexpr int SOUND_ON = 1;
/// Left in either mode by a command-line switch, for start-up to serve.
inline constexpr int SWITCH_OFF_REQUEST = 3;

/// An empty file name means none, or cancelled.
struct SharedState {
    CallContext callContext = CONTEXT_NONE;
    int colourMode = COLOUR_SCREEN;
    MacroMode macroMode = MACRO_OFF;
    int soundMode = SOUND_ON;
    std::string copyFileName;
    std::string sourceFileName;
    ScreenColours screenColours;
    std::string auxFileName;
    std::string wordListFileName;
    std::string macroFileName;
};

inline SharedState shared;

inline bool IsMonochrome() {
    return shared.colourMode == MONOCHROME_SCREEN;
}

inline constexpr Channel SOURCE_CHANNEL{1};
inline constexpr Channel COPY_CHANNEL{2};
inline constexpr Channel EXTRA_CHANNEL{3};
inline constexpr Channel MACRO_CHANNEL{4};

}  // namespace zeilwerk
