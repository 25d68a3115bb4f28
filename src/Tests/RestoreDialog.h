#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <memory>

class QLineEdit;
class QPushButton;
class TestWait;

// The sheet of the emergency restore: asks for the Orvo's serial number and, on Restore, for
// the restore file, which it reads whole; each chosen file wakes the waiting test.
class RestoreDialog : public QDialog
{
    Q_OBJECT

public:
    // A restore file is a few kilobytes; a file beyond this is not one and is not read.
    static constexpr qint64 MaximumFileSize = 16 * 1024 * 1024;

    // Chosen files reach the given wait (a wait of its own when none is given).
    explicit RestoreDialog(QWidget* parent, std::shared_ptr<TestWait> wait = {});
    ~RestoreDialog() override;

    void SetWindowTitle(const QString& xTitle);
    QString GetSerialNumber() const;
    QByteArray GetRestoreData() const;
    const std::shared_ptr<TestWait>& GetContinueWait() const;

public Q_SLOTS:
    void SerialNumberChanged(QString xText);
    void RestoreButton_clicked();
    void WaitForRestoreFile();
    void OpenRestoreFile(QString xFileName);
    void Rejected();

private:
    QLineEdit* serialEdit;
    QPushButton* restoreButton;
    QPushButton* cancelButton;
    std::shared_ptr<TestWait> continueWait;
    QByteArray restoreData;
};
