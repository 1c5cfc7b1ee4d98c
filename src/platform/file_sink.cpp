/*
 * Hands each piece of output to the file writer and, after 64 pieces or a single one of 64 KiB,
 * lets the program refresh the screen and notice Esc.
 */
#include "platform/file_sink.h"

#include <cstddef>

#include "platform/keyboard.h"

namespace zeilwerk {
namespace {

constexpr int PIECES_BETWEEN_CHECKS = 64;
constexpr std::size_t LARGE_PIECE = 64 * 1024;

}  // namespace

ByteSink SinkInto(FileWriter& file) {
    // The writer is held by reference and must outlive the sink.
    return [&file, pieces = 0](std::string_view piece) mutable {
        file.Write(piece);
        if (++pieces == PIECES_BETWEEN_CHECKS || piece.size() >= LARGE_PIECE) {
            pieces = 0;
            StayResponsive();
        }
    };
}

}  // namespace zeilwerk
