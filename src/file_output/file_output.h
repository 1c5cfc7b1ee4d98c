// The two roads by which a source reaches the screen, the printer or a new file. Only a run that
// comes to its end deletes its temporary files, and it deletes no others.
#pragma once

namespace zeilwerk {

enum class OutputDevice { Screen, Printer, NewFile };

/// Asks for the format, and formats `sourceFileName`.
void OutputTextFile(OutputDevice device);

/// Extracts the readable text of `sourceFileName`.
void OutputBinaryFile(OutputDevice device);

}  // namespace zeilwerk
