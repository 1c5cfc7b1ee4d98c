// The interactive edition.
#include "main/program.h"

int main(int argc, char* argv[]) {
    return zeilwerk::RunOnHost(zeilwerk::Edition::Interactive, argc, argv);
}
