// The questions that several line tools ask alike.
#pragma once

#include <optional>
#include <string_view>

namespace zeilwerk {

/// Prints a prompt on the cursor's row and takes a number, brought into 0 to `highest`.
int AskNumberUpTo(int highest, int column, std::string_view prompt);

struct LineColumnSpan {
    int first;
    int last;

    int Width() const { return last - first + 1; }
};

/// Asks for two columns and puts them in order. Nothing as soon as one of them is 0.
std::optional<LineColumnSpan> AskLineColumnSpan(int column, std::string_view firstPrompt,
                                                std::string_view lastPrompt);

/// Repeats a span in red, with what will happen to its characters.
void AnnounceLineColumnSpan(int column, const LineColumnSpan& span, std::string_view ending);

}  // namespace zeilwerk
