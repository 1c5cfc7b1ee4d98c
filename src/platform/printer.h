// The printer: bytes appended to the file or device that ZEILWERK_PRINTER names, by default
// DRUCKER.PRN. Every CR gets its LF, and a line is broken at 255 characters. Whatever goes wrong
// with it is error 25.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/file_writer.h"

namespace zeilwerk {

/// The check of RequireSafeOutputs for a run that prints beside these files, made before the first
/// of them is created: a printout never goes into one of them or into an input, so no earlier
/// printout is lost with them.
void RequireSafePrintout(std::span<const std::string> otherOutputs = {});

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
