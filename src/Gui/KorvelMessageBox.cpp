/*
 * Sets up a window-modal message box with a scaled icon, on which a caution mark can be drawn, and
 * a minimum width. The width comes from a spacer in the box's own grid layout, because QMessageBox
 * sizes itself by its layout.
 */
#include "Gui/KorvelMessageBox.h"

#include "Core/ResourcePaths.h"

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QSpacerItem>

namespace {
const char* const ApplicationIcon = "ApplicationIcon.png";
const char* const CautionMark = "AlertCautionIcon.png";

QPixmap Picture(const char* xName)
{
    return QPixmap(ImagePath(QString::fromLatin1(xName)));
}
} // namespace

KorvelMessageBox::KorvelMessageBox(QWidget* xParent, const QString& xText,
    const QString& xInformativeText, QMessageBox::StandardButtons xButtons,
    QMessageBox::StandardButton xDefaultButton, bool xCaution)
    : QMessageBox(xParent)
{
    setText(xText);
    setInformativeText(xInformativeText);
    SetIconPixmap(Picture(ApplicationIcon), xCaution);
    setStandardButtons(xButtons);
    setDefaultButton(xDefaultButton);
    setWindowModality(Qt::WindowModal);
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // The spacer has no height and spans all columns in a new row below the others, so it
        // widens the box without moving its contents.
        grid->addItem(
            new QSpacerItem(MinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
}

KorvelMessageBox::~KorvelMessageBox() = default;

void KorvelMessageBox::SetIconPixmap(const QPixmap& xPicture, bool xCaution)
{
    QPixmap picture;
    // The longer side becomes 64: a picture of 128 by 64 ends as 64 by 32. A null picture stays
    // null and gets no mark.
    if (!xPicture.isNull())
        picture
            = xPicture.scaled(IconSize, IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPixmap mark = xCaution ? Picture(CautionMark) : QPixmap();
    if (!picture.isNull() && !mark.isNull()) {
        // The painter lives only in this block, so it has finished with the picture before the box
        // takes it.
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, mark);
    }
    setIconPixmap(picture);
    // Setting the picture lays the box out anew, so the minimum width goes in after it.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addItem(
            new QSpacerItem(MinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
}
