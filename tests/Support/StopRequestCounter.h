#pragma once

#include "Tests/StopRequestEvent.h"

#include <QEvent>
#include <QWidget>

namespace QuillonTest {

// Stands in for the main window under a test's sheet: counts the stop requests posted to it.
class StopRequestCounter : public QWidget
{
public:
    int stopRequests = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == Quillon::StopRequestEvent)
            ++stopRequests;
        return QWidget::event(e);
    }
};

} // namespace QuillonTest
