// The macro edition, which records a run and replays it.
#include "main/program.h"

int main(int argc, char* argv[]) {
    return zeilwerk::RunOnHost(zeilwerk::Edition::Macro, argc, argv);
}
