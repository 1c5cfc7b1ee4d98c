// Stands in for an edition of the program where the tests compare two builds: it answers its keys
// with a screen and a file that name the edition, so that two builds differ where their editions
// do.
#include <cstdio>

int main() {
    std::size_t keys = 0;
    while (std::getchar() != EOF) {
        ++keys;
    }
    std::printf("%s, %zu keys\n", EDITION, keys);
    if (FILE* const file = std::fopen("EDITION.TXT", "w")) {
        std::fputs(EDITION, file);
        std::fclose(file);
    }
    return 0;
}
