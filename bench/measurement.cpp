/*
 * Times a shell command from before the fork until the child has been collected, and takes its
 * exit code and peak memory from the same wait. The child writes either to a pseudo-terminal,
 * which the parent empties meanwhile, or to a file. Digests of files and work in a separate child
 * complete the helpers.
 */
#include "measurement.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace zeilwerk::bench {
namespace {

void RedirectToFile(const std::string& outputFile) {
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), STDOUT_FILENO);
}

void Drain(int terminal) {
    std::array<char, 4096> bytes{};
    // The reading must go on until the other side closes, as a command blocks once the terminal's
    // buffer is full.
    while (read(terminal, bytes.data(), bytes.size()) > 0) {
    }
    close(terminal);
}

}  // namespace

Measurement Measure(const std::string& command, bool onTerminal, const std::string& outputFile) {
    const auto start = std::chrono::steady_clock::now();
    int terminal = -1;
    winsize window{.ws_row = 25, .ws_col = 80};
    const pid_t child = onTerminal ? forkpty(&terminal, nullptr, nullptr, &window) : fork();
    if (child == 0) {
        if (!onTerminal) {
            RedirectToFile(outputFile);
        }
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    if (onTerminal) {
        Drain(terminal);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    // Linux gives ru_maxrss in kilobytes. A command killed by a signal yields -1.
    return {time.count(), static_cast<double>(usage.ru_maxrss) / 1024,
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::uint64_t Digest(const std::string& fileName, std::uint64_t digest) {
    constexpr std::uint64_t PRIME = 0x100000001B3;
    std::ifstream file(fileName, std::ios::binary);
    std::array<char, 64 * 1024> bytes{};
    // A short last block sets the fail bit: of 70000 bytes the second read gets 4464, which gcount
    // still reports.
    while (file.read(bytes.data(), bytes.size()) || file.gcount() > 0) {
        for (std::streamsize index = 0; index < file.gcount(); ++index) {
            // Without the cast, a negative char would be sign-extended and flip the upper bits
            // too.
            digest = (digest ^ static_cast<unsigned char>(bytes[index])) * PRIME;
        }
    }
    return digest;
}

void RunApart(const std::function<void()>& work) {
    if (fork() == 0) {
        work();
        _exit(EXIT_SUCCESS);
    }
    wait(nullptr);
}

}  // namespace zeilwerk::bench
