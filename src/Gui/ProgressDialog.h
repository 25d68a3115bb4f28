#pragma once

#include <QDialog>

#include <memory>

class Ui_ProgressDialog;

// A sheet with a title, a message and a bar that fills at a steady pace over a number of
// seconds, for something that takes a while.
class ProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget* parent = nullptr);
    ~ProgressDialog() override;

public slots:
    void SetWindowTitle(const QString& xTitle);
    void SetMessage(const QString& xText);
    // Seconds the bar takes to fill; used from the next StartProgressTimer.
    void SetProgressMaxValue(int xMax);
    int GetProgressMaxValue();
    void StartProgressTimer();
    void StopProgressTimer();

private:
    std::unique_ptr<Ui_ProgressDialog> mForm;
};
