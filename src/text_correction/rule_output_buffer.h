// The reused buffer of a rule that writes byte by byte. The rule asks for room once, for the worst
// case, and so spares its inner loop every test of the length.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zeilwerk {

class RuleOutputBuffer {
public:
    /// Where to write at most so many bytes. What was written before is given up.
    char* Start(std::size_t most) {
        if (bytes_.size() < most) {
            bytes_.resize(most);
        }
        return bytes_.data();
    }

    /// What has been written since the start.
    std::string_view UpTo(const char* end) const { return {bytes_.data(), end}; }

private:
    std::vector<char> bytes_;
};

}  // namespace zeilwerk
