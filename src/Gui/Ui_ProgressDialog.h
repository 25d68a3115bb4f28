#pragma once

class QDialog;
class QLabel;
class QProgressBar;
class QVBoxLayout;

// The progress dialog's form: a word-wrapped message above a progress bar.
class Ui_ProgressDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* message = nullptr;
    QProgressBar* progressBar = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
