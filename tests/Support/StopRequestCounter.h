#pragma once

#include <QEvent>
#include <QWidget>

namespace QuillonTest {

// Stands in for the main window under a test's sheet: counts the stop requests posted to it.
class StopRequestCounter : public QWidget
{
public:
    static constexpr int StopRequestEvent = 1005;
    int stopRequests = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Type(StopRequestEvent))
            ++stopRequests;
        return QWidget::event(e);
    }
};

} // namespace QuillonTest
