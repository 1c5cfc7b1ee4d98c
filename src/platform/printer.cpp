/*
 * Appends text to the printer's file byte by byte: Write and WriteLine both pass through Put,
 * which decides where lines end. The column and the CR flag outlast a call, so a text may be split
 * anywhere, even between CR and LF. Opening, writing and closing run inside OnPrinter, which turns
 * all but one run-time error into the device fault.
 */
#include "platform/printer.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/drives.h"

namespace zeilwerk {
namespace {

constexpr int LINE_WIDTH = 255;
constexpr std::string_view DEFAULT_PRINTER_FILE = "DRUCKER.PRN";

HostPath PrinterPath() {
    const char* const setting = std::getenv("ZEILWERK_PRINTER");
    return setting != nullptr && *setting != '\0' ? setting : HostPathOf(DEFAULT_PRINTER_FILE);
}

/// Reports a failure as the printer's, unless it is the refusal to print into an input.
template <typename Operation>
auto OnPrinter(Operation operation) {
    try {
        return operation();
    } catch (const RunTimeError& error) {
        if (error.Number() == ERROR_FILE_ALREADY_OPEN) {
            throw;
        }
        throw RunTimeError(ERROR_DEVICE_FAULT);
    }
}

}  // namespace

void RequireSafePrintout(std::span<const std::string> otherOutputs) {
    RequireSafeOutputs(otherOutputs, std::array{PrinterPath()});
}

Printer::Printer()
    : device_(
          OnPrinter([] { return FileWriter::AppendingToHostPath(FreeChannel(), PrinterPath()); })) {
}

void Printer::Write(std::string_view text) {
    OnPrinter([&] {
        for (const char byte : text) {
            Put(byte);
        }
    });
}

void Printer::WriteLine(std::string_view text) {
    Write(text);
    Write(LINE_END);
}

void Printer::Close() {
    OnPrinter([this] { device_.Close(); });
}

void Printer::Put(char byte) {
    // The flag is renewed for every byte. An LF right behind a CR is dropped, since the CR has
    // already written both.
    if (std::exchange(afterCarriageReturn_, byte == CR) && byte == LF) {
        return;
    }
    if (byte != CR) {
        device_.Write(byte);
    }
    // Control codes are written but take no column.
    if (byte == CR || (!IsControlCode(byte) && ++column_ == LINE_WIDTH)) {
        device_.Write(LINE_END);
        column_ = 0;
    }
}

}  // namespace zeilwerk
