/*
 * Locks the calling process into its current directory, with limits on file size and running time,
 * and reads a pipe to its end for the process outside.
 */
#include "confinement.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace zeilwerk::fuzz {
namespace {

constexpr unsigned PATIENCE_SECONDS = 60;
constexpr rlim_t LARGEST_FILE = 4 << 20;

std::string Failed(const char* call) {
    return std::string(call) + ": " + std::strerror(errno);
}

}  // namespace

std::string ConfineToCurrentDirectory() {
    // Without root, a new user namespace supplies the right to call chroot.
    if (geteuid() != 0 && unshare(CLONE_NEWUSER) != 0) {
        return Failed("unshare");
    }
    if (chroot(".") != 0) {
        return Failed("chroot");
    }
    if (chdir("/") != 0) {
        return Failed("chdir");
    }
    const rlimit limit{LARGEST_FILE, LARGEST_FILE};
    // This limit and the alarm both outlast an exec, so they also bind the program started
    // afterwards.
    setrlimit(RLIMIT_FSIZE, &limit);
    alarm(PATIENCE_SECONDS);
    return {};
}

std::string ReadUntilClosed(int end) {
    std::string bytes;
    std::array<char, 4096> piece{};
    for (ssize_t length = 0; (length = read(end, piece.data(), piece.size())) > 0;) {
        bytes.append(piece.data(), static_cast<std::size_t>(length));
    }
    close(end);
    return bytes;
}

}  // namespace zeilwerk::fuzz
