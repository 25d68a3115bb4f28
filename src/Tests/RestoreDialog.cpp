/*
 * Builds the restore sheet and carries the user's input to the waiting test. A long enough serial
 * number enables the Restore button, which opens a file dialog; the chosen file is read into
 * restoreData and only then is the wait woken, so the test finds the data ready. Cancelling takes
 * the other path and posts a stop request to the parent. The sheet itself stays open after a file
 * was chosen, so another one can follow.
 */
#include "Tests/RestoreDialog.h"

#include "Core/ResourcePaths.h"
#include "Tests/StopRequestEvent.h"
#include "Tests/TestWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Matches the lower bound of the validator's pattern in the constructor; change both together.
constexpr int cMinimumSerialLength = 6;

} // namespace

RestoreDialog::RestoreDialog(QWidget* parent, std::shared_ptr<TestWait> wait)
    : QDialog(parent, Qt::Sheet)
    , continueWait(wait ? std::move(wait) : std::make_shared<TestWait>())
{
    // The image sets the fixed size of the sheet, and the widgets below are placed at absolute
    // positions on it, so a background of another size needs new coordinates.
    const QPixmap background(ImagePath(QStringLiteral("SubWindowBackground.png")));
    auto* backgroundLabel = new QLabel(this);
    backgroundLabel->setPixmap(background);
    backgroundLabel->setGeometry(0, 0, background.width(), background.height());
    setFixedSize(background.size());
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    setWindowTitle(tr("Restore"));

    QPalette textPalette = palette();
    textPalette.setColor(QPalette::WindowText, QColor(0, 54, 136));
    QPalette fieldPalette = palette();
    fieldPalette.setColor(QPalette::Base, QColor(229, 229, 227));
    fieldPalette.setColor(QPalette::Text, QColor(0, 54, 136));

    auto* warningLabel = new QLabel(this);
    warningLabel->setGeometry(80, 57, 54, 54);
    warningLabel->setPixmap(QPixmap(ImagePath(QStringLiteral("warning.png"))));

    auto* messageLabel = new QLabel(this);
    messageLabel->setGeometry(158, 57, 484, 169);
    messageLabel->setPalette(textPalette);
    messageLabel->setAlignment(Qt::AlignTop);
    messageLabel->setWordWrap(true);
    messageLabel->setText(
        tr("Please close all other applications before starting the Restore process.\nMake sure "
           "that the Orvo is connected correctly.\nDo not disconnect your Orvo during the restore "
           "process!"));

    auto* serialLabel = new QLabel(this);
    serialLabel->setGeometry(80, 166, 562, 17);
    serialLabel->setPalette(textPalette);
    serialLabel->setText(tr("Enter the Orvo serial number here:"));

    serialEdit = new QLineEdit(this);
    serialEdit->setGeometry(80, 188, 218, 22);
    serialEdit->setPalette(fieldPalette);
    // The validator refuses letters and an eleventh digit while typing, but lets a number that is
    // still too short stand as unfinished input. The length check in SerialNumberChanged is
    // therefore still needed.
    serialEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{6,10}")), serialEdit));

    restoreButton = new QPushButton(tr("Restore"), this);
    restoreButton->setGeometry(378, 332, 174, 32);
    restoreButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setGeometry(194, 332, 174, 32);

    setTabOrder(serialEdit, restoreButton);
    setTabOrder(restoreButton, cancelButton);

    connect(serialEdit, &QLineEdit::textChanged, this, &RestoreDialog::SerialNumberChanged);
    connect(restoreButton, &QPushButton::clicked, this, &RestoreDialog::RestoreButton_clicked);
    // Closing a visible QDialog rejects it, so Cancel, the Escape key and the window's close
    // button all end in Rejected.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(this, &QDialog::rejected, this, &RestoreDialog::Rejected);

    // No textChanged comes for the initially empty field, so this call puts the button into its
    // disabled state.
    SerialNumberChanged(QString());
}

RestoreDialog::~RestoreDialog() = default;

void RestoreDialog::SetWindowTitle(const QString& xTitle)
{
    setWindowTitle(xTitle);
}

QString RestoreDialog::GetSerialNumber() const
{
    return serialEdit->text();
}

// Empty until a file was read, and again from the moment a new file dialog is opened.
QByteArray RestoreDialog::GetRestoreData() const
{
    return restoreData;
}

const std::shared_ptr<TestWait>& RestoreDialog::GetContinueWait() const
{
    return continueWait;
}

void RestoreDialog::SerialNumberChanged(QString)
{
    // Reads the field instead of the argument, so the constructor's call works the same way. Five
    // digits leave the button disabled, six enable it.
    restoreButton->setEnabled(serialEdit->text().size() >= cMinimumSerialLength);
}

void RestoreDialog::RestoreButton_clicked()
{
    WaitForRestoreFile();
}

void RestoreDialog::WaitForRestoreFile()
{
    // Drops the data of an earlier choice, so that a failed read now cannot hand out the old file.
    restoreData.clear();
    auto* fileDialog = new QFileDialog(this);
    fileDialog->setWindowFlag(Qt::Sheet);
    fileDialog->setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog->setFileMode(QFileDialog::ExistingFile);
    fileDialog->setDefaultSuffix(QStringLiteral("dump"));
    fileDialog->setNameFilter(tr("Nyvel Restore File (*.dump)"));
    // Each press makes a new file dialog; without this they would pile up as children of the sheet
    // until it is destroyed.
    fileDialog->setAttribute(Qt::WA_DeleteOnClose);
    // A cancelled file dialog calls nothing: the test keeps waiting.
    connect(fileDialog, &QFileDialog::fileSelected, this, &RestoreDialog::OpenRestoreFile);
    // Returns at once; the choice arrives later through fileSelected.
    fileDialog->open();
}

void RestoreDialog::OpenRestoreFile(QString xFileName)
{
    // The size is checked before reading, so an oversized file is never loaded; one of exactly
    // MaximumFileSize bytes still is. Whatever fails here leaves restoreData empty.
    if (!xFileName.isNull()) {
        QFile file(xFileName);
        if (file.open(QIODevice::ReadOnly) && file.size() <= MaximumFileSize)
            restoreData = file.readAll();
    }
    // Also an unreadable file ends the wait: the restore library then answers the empty data.
    continueWait->ChooseFile();
}

// The event is queued and then belongs to Qt, so the parent handles it after this slot has
// returned. Without a parent no stop is posted.
void RestoreDialog::Rejected()
{
    // The stop reaches the test's Abort, which ends its wait.
    if (parent())
        QCoreApplication::postEvent(parent(), new QEvent(Quillon::StopRequestEvent));
}
