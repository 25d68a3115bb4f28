#pragma once

#include <QWidget>

namespace QuillonTest {

// The sheet of that type that a test shows over the window; null while none is visible.
template <class Sheet> Sheet* VisibleSheet(QWidget& window)
{
    for (auto* sheet : window.findChildren<Sheet*>())
        if (sheet->isVisible())
            return sheet;
    return nullptr;
}

} // namespace QuillonTest
