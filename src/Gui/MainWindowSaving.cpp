/*
 * Saves the log in two steps: one SaveLogFile() opens a dialog and returns at once, and the chosen
 * name then reaches the overload that writes the file. mCloseAfterSave carries a pending close
 * across that gap.
 */
#include "Gui/MainWindow.h"

#include "Gui/KorvelMessageBox.h"
#include "Gui/LogFileName.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

// The window's saving of the log.

QString MainWindow::DefaultLogFileName() const
{
    const QString title = mLogger.GetUserTitle();
    return LogFileName::Default(title.isEmpty() ? windowTitle() : title, QDate::currentDate());
}

void MainWindow::SaveLogFile()
{
    // Before the first save the user's home, not the working directory (the resources).
    const QString folder
        = QSettings().value(QStringLiteral("savePath"), QDir::homePath()).toString();
    auto* dialog = new QFileDialog(this);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("log"));
    dialog->setNameFilter(tr("Log (*.log)"));
    dialog->setDirectory(folder);
    dialog->selectFile(DefaultLogFileName());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Cancelling drops the pending close; otherwise a later, ordinary save would close the window.
    connect(dialog, &QFileDialog::rejected, this, [this] { mCloseAfterSave = false; });
    connect(dialog, &QFileDialog::fileSelected, this,
        qOverload<const QString&>(&MainWindow::SaveLogFile));
    dialog->open();
}

void MainWindow::SaveLogFile(const QString& fileName)
{
    // Copied and cleared before the early returns, so an empty name or a failed write leaves no
    // close pending.
    const bool closeAfterSave = mCloseAfterSave;
    mCloseAfterSave = false;
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!mLogger.Save(file)) {
        KorvelMessageBox box(this, tr("The log could not be saved"),
            tr("%1 could not be written: %2")
                .arg(QDir::toNativeSeparators(fileName), file.errorString()),
            QMessageBox::Ok, QMessageBox::Ok, true);
        box.exec();
        return;
    }
    QSettings().setValue(
        QStringLiteral("savePath"), QFileInfo(fileName).absoluteDir().absolutePath());
    // Nothing new is left to save; Log() enables the action again when text arrives outside a run.
    mSaveLogAction->setEnabled(false);
    if (closeAfterSave)
        close();
}
