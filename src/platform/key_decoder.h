// Turns the bytes that a terminal or a pipe delivers into keys: UTF-8 into the code page, and the
// sequences of xterm, tmux, rxvt and the Linux console into scan codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace zeilwerk {

class KeyDecoder {
public:
    void Feed(std::string_view bytes) { pending_ += bytes; }

    /// The next key, if all its bytes have come.
    std::optional<Key> Next();

    /// Whether bytes are left that Next could not make a key of yet.
    bool HasUnfinishedKey() const { return !pending_.empty(); }

    /// Gives up waiting for the rest of the unfinished key. That is how a lone Esc is recognised.
    Key FinishKey();

private:
    std::string pending_;
    bool afterCarriageReturn_ = false;
};

}  // namespace zeilwerk
