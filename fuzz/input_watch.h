// Sits between the program and its console, and sees whether a file that was chosen as a source
// changes before the tool is back at a menu. It relies on nothing that the file layer promises.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/directory.h"

namespace zeilwerk::fuzz {

class InputWatch final : public Console {
public:
    explicit InputWatch(Console& host) : host_(host) {}

    bool AllIntact();

    bool RefreshDue() override;
    void Show(const Screen& contents) override { host_.Show(contents); }
    std::optional<Key> PressedKey() override { return host_.PressedKey(); }
    Key NextKey(const Screen& contents) override;
    void Sound(std::span<const Tone> tones) override { host_.Sound(tones); }

private:
    void Look();

    Console& host_;
    std::map<HostPath, std::string> watched_;
    std::string lastSourceName_;
    bool intact_ = true;
};

}  // namespace zeilwerk::fuzz
