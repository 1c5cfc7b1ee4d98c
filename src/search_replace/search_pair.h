// What is searched for and what takes its place: a pair that was typed, or an entry of a list.
#pragma once

#include <string>

namespace zeilwerk {

struct SearchPair {
    std::string term;
    std::string replacement;  ///< an empty one deletes the hit
};

}  // namespace zeilwerk
