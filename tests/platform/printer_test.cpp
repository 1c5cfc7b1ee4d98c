#include "platform/printer.h"

#include <array>
#include <cstdlib>
#include <string>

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

TEST_F(PrinterDevice, IsCheckedBesideTheOtherOutputsOfARun) {
    const auto errorBeside = [](std::string name) {
        return ErrorOf([&] { RequireSafePrintout(std::array{name}); });
    };
    EXPECT_EQ(errorBeside("C:\\drucker.prn"), 55);  // to be created
    EXPECT_EQ(errorBeside("NEU.ASC"), 0);
    setenv("ZEILWERK_PRINTER", "ausgabe", 1);
    EXPECT_EQ(errorBeside("AUSGABE"), 55);
    WriteFile("ausgabe", "");
    EXPECT_EQ(errorBeside("Ausgabe"), 55);
    EXPECT_EQ(errorBeside("DRUCKER.PRN"), 0);
    ProtectInput("AUSGABE");
    EXPECT_EQ(ErrorOf([] { RequireSafePrintout(); }), 55);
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
