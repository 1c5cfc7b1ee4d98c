/*
 * Turns keys into a selection and draws the part of the list around it. Apply sends its keys
 * through Select, which keeps the selection within the list and the visible rows around the
 * selection; Draw relies on both.
 */
#include "platform/list_box.h"

#include <algorithm>
#include <utility>

#include "platform/dialog_colours.h"
#include "platform/screen.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {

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
    DrawFrame(area_, SINGLE_LINES, Inside::Blanked);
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
    // Starts behind the selection and wraps, trying the selected item last. An empty list skips
    // the loop, and with it a modulo by zero.
    for (int distance = 1; distance <= ItemCount(); ++distance) {
        const int index = (selected_ + distance) % ItemCount();
        if (items_[index].starts_with(character)) {
            return index;
        }
    }
    return selected_;
}

void ListBox::Select(int index) {
    // In an empty list the upper bound is -1; taking the maximum last still gives 0, where
    // std::clamp would need ordered bounds.
    selected_ = std::max(std::min(index, ItemCount() - 1), 0);
    // Scrolls no further than needed: with 10 rows from item 0, selecting 12 makes item 3 the
    // first.
    firstVisible_ = std::clamp(firstVisible_, selected_ - VisibleItems() + 1, selected_);
}

void ListBox::DrawScrollBar() const {
    if (ItemCount() <= VisibleItems()) {
        return;
    }
    // With 10 rows and 28 items, item 13 gives 13 * 9 / 27 = 4, and item 27 gives 9, the bottom
    // row.
    const int thumb = selected_ * (VisibleItems() - 1) / (ItemCount() - 1);
    for (int step = 0; step < VisibleItems(); ++step) {
        screen.Locate(area_.top + 1 + step, area_.right);
        screen.Write(step == thumb ? "█"_dos : "░"_dos);
    }
}

}  // namespace zeilwerk
