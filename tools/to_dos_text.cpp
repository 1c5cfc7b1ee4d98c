// A build step: turns a UTF-8 text into code page 437 with CR LF.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "text/code_page.h"

int main(int argc, char* argv[]) {
    using namespace zeilwerk;
    if (argc != 3) {
        std::cerr << "usage: to_dos_text SOURCE TARGET\n";
        return EXIT_FAILURE;
    }
    std::ifstream source(argv[1]);
    // Binary mode keeps the stream from translating the line ends written below.
    std::ofstream target(argv[2], std::ios::binary);
    for (std::string line; std::getline(source, line);) {
        const std::string converted = FromUtf8(line);
        // A character that does not survive the way there and back stops the build step.
        if (ToUtf8(converted) != line) {
            std::cerr << argv[1] << ": not in code page 437: " << line << '\n';
            return EXIT_FAILURE;
        }
        target << converted << LINE_END;
    }
    target.close();
    // Closing first flushes the target, so its state covers the last write.
    return source.eof() && target ? EXIT_SUCCESS : EXIT_FAILURE;
}
