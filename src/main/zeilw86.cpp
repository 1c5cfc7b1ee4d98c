// The interactive edition under the name that it bears for the smallest PCs.
#include "main/program.h"

int main(int argc, char* argv[]) {
    return zeilwerk::RunOnHost(zeilwerk::Edition::Interactive, argc, argv);
}
