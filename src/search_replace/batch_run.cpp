#include "search_replace/batch_run.h"

namespace zeilwerk {

BatchResult RunCommandLine(std::string_view /*commandLine*/) {
    return BatchResult::GoOnToMenu;
}

}  // namespace zeilwerk
