// The command line of the interactive edition: a batch search and replace, or a switch.
#pragma once

#include <string_view>

namespace zeilwerk {

enum class BatchResult { Finished, GoOnToMenu };

/// A batch run asks nothing and, once finished, leaves its report on the screen. A switch is left
/// as SWITCH_OFF_REQUEST in its mode, for start-up to serve.
BatchResult RunCommandLine(std::string_view commandLine);

}  // namespace zeilwerk
