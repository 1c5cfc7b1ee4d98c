// Stands in for an edition of the program where the tests compare two builds: it answers its keys
// with a screen and a file that name the edition, so that two builds differ where their editions
// do. Some are built to differ from their edition in one thing only: what they show, their exit
// code, or a file they leave behind as well.
#include <cstdio>

#ifndef SHOWN
#define SHOWN EDITION
#endif
#ifndef EXIT_CODE
#define EXIT_CODE 0
#endif

int main() {
    std::size_t keys = 0;
    while (std::getchar() != EOF) {
        ++keys;
    }
    std::printf("%s, %zu keys\n", SHOWN, keys);
    if (FILE* const file = std::fopen("EDITION.TXT", "w")) {
        std::fputs(EDITION, file);
        std::fclose(file);
    }
#ifdef LEFT_BEHIND
    if (FILE* const file = std::fopen(LEFT_BEHIND, "w")) {
        std::fclose(file);
    }
#endif
    return EXIT_CODE;
}
