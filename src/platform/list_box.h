// A framed, scrolling list of the file-open dialog.
#pragma once

#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/key.h"

namespace zeilwerk {

class ListBox {
public:
    explicit ListBox(const Area& area) : area_(area) {}

    void SetItems(std::vector<std::string> items);
    bool IsEmpty() const { return items_.empty(); }
    const std::string& Selected() const { return items_[selected_]; }

    /// Arrows, page keys, Home and End move the selection; a character moves it to the next item
    /// that begins with it.
    void Apply(Key key);

    /// With the focus, the selection is shown in reverse and the cursor is left on it.
    void Draw(bool hasFocus) const;

private:
    int VisibleItems() const { return area_.bottom - area_.top - 1; }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    int NextBeginningWith(char character) const;
    void Select(int index);
    void DrawScrollBar() const;

    Area area_;
    std::vector<std::string> items_;
    int selected_ = 0;
    int firstVisible_ = 0;
};

}  // namespace zeilwerk
