#include "confinement.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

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
    setrlimit(RLIMIT_FSIZE, &limit);
    alarm(PATIENCE_SECONDS);
    return {};
}

}  // namespace zeilwerk::fuzz
