#include "platform/printer.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using PrinterDevice = Sandbox;

TEST_F(PrinterDevice, AppendsWithLineFeedsAndBreaksLongLines) {
    WriteFile("DRUCKER.PRN", "old");
    Printer printer;
    printer.Write("a\rb\r");
    printer.WriteLine("\nc\nd");
    printer.Write(std::string(256, 'x'));
    printer.Close();
    EXPECT_EQ(ReadFile("DRUCKER.PRN"), "olda\r\nb\r\nc\nd\r\n" + std::string(255, 'x') + "\r\nx");
}

TEST_F(PrinterDevice, EveryFailureIsThePrinters) {
    for (const char* const device : {"no/such/directory", "/dev/full"}) {
        setenv("ZEILWERK_PRINTER", device, 1);
        const auto print = [] {
            Printer printer;
            printer.WriteLine("x");
            printer.Close();
        };
        EXPECT_EQ(ErrorOf(print), 25) << device;
    }
}

}  // namespace
}  // namespace zeilwerk
