// The colour table, and inks: the names by which screens ask it for a colour. Rewriting the table
// turns the whole program monochrome.
#pragma once

namespace zeilwerk {

struct ScreenColours {
    int colourWhite = 7;
    int colourBlack = 0;
    int colourBlue = 1;
    int colourGreen = 2;
    int colourCyan = 3;
    int colourBlink = 16;
    int colourMagenta = 5;
    int colourBrown = 6;
    int colourBright = 8;
    int colourBrightWhite = 15;
    int colourRed = 4;
};

inline constexpr ScreenColours MONOCHROME_COLOURS{.colourBlue = 0,
                                                  .colourGreen = 0,
                                                  .colourCyan = 0,
                                                  .colourMagenta = 7,
                                                  .colourBrown = 7,
                                                  .colourRed = 7};

struct Ink {
    int ScreenColours::*field;
    bool bright = false;
    bool blinking = false;

    /// The PC's colour number that this ink has in a table.
    constexpr int In(const ScreenColours& table) const {
        return table.*field + (bright ? table.colourBright : 0) +
               (blinking ? table.colourBlink : 0);
    }
};

constexpr Ink Bright(Ink ink) {
    return {ink.field, true, ink.blinking};
}

constexpr Ink Blinking(Ink ink) {
    return {ink.field, ink.bright, true};
}

inline constexpr Ink BLACK{&ScreenColours::colourBlack};
inline constexpr Ink BLUE{&ScreenColours::colourBlue};
inline constexpr Ink GREEN{&ScreenColours::colourGreen};
inline constexpr Ink CYAN{&ScreenColours::colourCyan};
inline constexpr Ink RED{&ScreenColours::colourRed};
inline constexpr Ink MAGENTA{&ScreenColours::colourMagenta};
inline constexpr Ink BROWN{&ScreenColours::colourBrown};
inline constexpr Ink WHITE{&ScreenColours::colourWhite};
inline constexpr Ink BRIGHT_WHITE{&ScreenColours::colourBrightWhite};
inline constexpr Ink YELLOW = Bright(BROWN);

}  // namespace zeilwerk
