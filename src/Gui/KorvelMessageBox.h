#pragma once

#include <QMessageBox>

class QPixmap;

// The program's message box: application icon, main and informative text, window-modal, never
// narrower than the minimum width.
class KorvelMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    KorvelMessageBox(QWidget* xParent, const QString& xText, const QString& xInformativeText,
        QMessageBox::StandardButtons xButtons, QMessageBox::StandardButton xDefaultButton,
        bool xCaution);
    ~KorvelMessageBox() override;

    void SetIconPixmap(const QPixmap& xPicture, bool xCaution);

    static constexpr int MinimumWidth = 366;
    static constexpr int IconSize = 64;
};
