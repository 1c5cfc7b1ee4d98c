#include "platform/list_box.h"

#include <algorithm>
#include <utility>

#include "platform/screen.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

constexpr int DIALOG_FOREGROUND = 0;
constexpr int DIALOG_BACKGROUND = 7;

}  // namespace

void UseDialogColours(bool reverse) {
    screen.SetForeground(reverse ? DIALOG_BACKGROUND : DIALOG_FOREGROUND);
    screen.SetBackground(reverse ? DIALOG_FOREGROUND : DIALOG_BACKGROUND);
}

void DrawFramedArea(const Area& area, std::string_view lines) {
    const auto drawRow = [&area](int row, char left, char middle, char right) {
        screen.Locate(row, area.left);
        screen.Write(left + Repeat(area.right - area.left - 1, middle) + right);
    };
    drawRow(area.top, lines[0], lines[4], lines[1]);
    for (int row = area.top + 1; row < area.bottom; ++row) {
        drawRow(row, lines[5], BLANK, lines[5]);
    }
    drawRow(area.bottom, lines[2], lines[4], lines[3]);
}

void ListBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    selected_ = 0;
    firstVisible_ = 0;
}

void ListBox::Apply(Key key) {
    switch (key.scanCode) {
    case ScanCode::Up:
        return Select(selected_ - 1);
    case ScanCode::Down:
        return Select(selected_ + 1);
    case ScanCode::PageUp:
        return Select(selected_ - VisibleItems());
    case ScanCode::PageDown:
        return Select(selected_ + VisibleItems());
    case ScanCode::Home:
        return Select(0);
    case ScanCode::End:
        return Select(ItemCount() - 1);
    default:
        return Select(NextBeginningWith(ToUpper(key.character)));
    }
}

void ListBox::Draw(bool hasFocus) const {
    UseDialogColours();
    DrawFramedArea(area_, "┌┐└┘─│"_dos);
    DrawScrollBar();
    const int width = area_.right - area_.left - 2;
    const int end = std::min(firstVisible_ + VisibleItems(), ItemCount());
    for (int index = firstVisible_; index < end; ++index) {
        UseDialogColours(hasFocus && index == selected_);
        screen.Locate(area_.top + 1 + index - firstVisible_, area_.left + 1);
        screen.Write(BLANK + CutOrPad(items_[index], width));
    }
    screen.Locate(area_.top + 1 + selected_ - firstVisible_, area_.left + 1);
}

int ListBox::NextBeginningWith(char character) const {
    for (int distance = 1; distance <= ItemCount(); ++distance) {
        const int index = (selected_ + distance) % ItemCount();
        if (items_[index].starts_with(character)) {
            return index;
        }
    }
    return selected_;
}

void ListBox::Select(int index) {
    selected_ = std::max(std::min(index, ItemCount() - 1), 0);
    firstVisible_ = std::clamp(firstVisible_, selected_ - VisibleItems() + 1, selected_);
}

void ListBox::DrawScrollBar() const {
    if (ItemCount() <= VisibleItems()) {
        return;
    }
    const int thumb = selected_ * (VisibleItems() - 1) / (ItemCount() - 1);
    for (int step = 0; step < VisibleItems(); ++step) {
        screen.Locate(area_.top + 1 + step, area_.right);
        screen.Write(step == thumb ? "█"_dos : "░"_dos);
    }
}

}  // namespace zeilwerk
