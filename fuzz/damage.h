// Makes trials by damaging sound runs. Blind chance would rarely get past a tool's first question.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "trial.h"

namespace zeilwerk::fuzz {

/// A run in pieces: the lines of a macro file, or single keys.
using Script = std::vector<std::string>;

class Damage {
public:
    explicit Damage(unsigned seed) : random_(seed) {}

    Trial OfMacro(const std::vector<Script>& macros);
    Trial OfKeys(const std::vector<Script>& runs, Edition edition);

private:
    std::size_t Below(std::size_t limit) { return random_() % limit; }

    template <typename Choices>
    const auto& OneOf(const Choices& choices) {
        return choices[Below(std::size(choices))];
    }

    std::string Bytes(std::size_t length);
    std::string OddAnswer();
    std::string OddKeys();
    Script Damaged(const std::vector<Script>& scripts, std::string (Damage::*oddPiece)());
    std::string ArbitraryContents(std::string sound);
    FileSet ArbitraryFiles();

    std::mt19937 random_;
};

}  // namespace zeilwerk::fuzz
