// Where a rule that can make much of little hands its output, piece by piece, so that it needs no
// memory for it.
#pragma once

#include <functional>
#include <string_view>

namespace zeilwerk {

using ByteSink = std::function<void(std::string_view)>;

}  // namespace zeilwerk
