// The numbered run-time error. Nothing in the program returns a failure: it throws one of these,
// and the program-wide handler turns the number into a message.
#pragma once

#include <exception>

namespace zeilwerk {

enum ErrorNumber : int {
    ERROR_ILLEGAL_ARGUMENT = 5,
    ERROR_OVERFLOW = 6,
    ERROR_OUT_OF_MEMORY = 7,
    ERROR_DEVICE_FAULT = 25,
    ERROR_FILE_NOT_FOUND = 53,
    ERROR_FILE_ALREADY_OPEN = 55,
    ERROR_DEVICE_IO = 57,
    ERROR_DISK_FULL = 61,
    ERROR_BAD_FILE_NAME = 64,
    ERROR_TOO_MANY_FILES = 67,
    ERROR_PERMISSION_DENIED = 70,
    ERROR_DISK_NOT_READY = 71,
    ERROR_PATH_FILE_ACCESS = 75,
    ERROR_PATH_NOT_FOUND = 76,
};

class RunTimeError : public std::exception {
public:
    explicit RunTimeError(int number) : number_(number) {}

    int Number() const { return number_; }
    const char* what() const noexcept override { return "run-time error"; }

private:
    int number_;
};

}  // namespace zeilwerk
