// The points where the two editions ask differently. The interactive edition reads one raw key,
// which nothing records, and X mostly gives up; the macro edition asks a question whose answer a
// macro records and replays, or only waits on the status line.
#pragma once

#include <functional>

namespace zeilwerk {

/// Any key but X goes on.
inline bool IsNotX(char key) {
    return key != 'X';
}

struct EditionQuestion {
    std::function<void()> keyPrompt;              ///< shown before the raw key is read
    std::function<bool(char)> judgeKey = IsNotX;  ///< the key in capitals; it may echo it
    std::function<bool()> recorded;               ///< the macro edition's question
};

bool AskByEdition(const EditionQuestion& question);

/// The macro edition's side of a pause: the status line waits for any key, and the tool goes on.
bool ContinueOnStatusLine();

}  // namespace zeilwerk
