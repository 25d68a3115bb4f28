#pragma once

class QDialog;
class QLabel;
class QVBoxLayout;
class TimedBar;

// The progress dialog's form: a word-wrapped message above a progress bar.
class Ui_ProgressDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* message = nullptr;
    TimedBar* progressBar = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
