// The hex dump: any file, a page at a time, with every byte in the colours of its class.
#pragma once

namespace zeilwerk {

/// Explains the colours, asks for the file and pages it until the user leaves.
void ShowHexDump();

}  // namespace zeilwerk
