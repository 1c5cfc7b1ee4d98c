// The printer: bytes appended to the file or device that ZEILWERK_PRINTER names, by default
// DRUCKER.PRN. Every CR gets its LF, and a line is broken at 255 characters. Whatever goes wrong
// with it is error 25.
#pragma once

#include <string_view>

#include "platform/file_writer.h"

namespace zeilwerk {

class Printer {
public:
    Printer();

    void Write(std::string_view text);
    void WriteLine(std::string_view text = {});

    /// Ends the printout; call it before any message of success.
    void Close();

private:
    void Put(char byte);

    FileWriter device_;
    int column_ = 0;
    bool afterCarriageReturn_ = false;
};

}  // namespace zeilwerk
