#include "Gui/KorvelMessageBoxSheet.h"

#include "Gui/KorvelMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QSemaphore>
#include <QThread>
#include <memory>

namespace {
// The sheets whose box is open; GUI thread only.
QList<KorvelMessageBoxSheet*>& OpenSheets()
{
    static QList<KorvelMessageBoxSheet*> sheets;
    return sheets;
}
} // namespace

KorvelMessageBoxSheet::KorvelMessageBoxSheet(QSemaphore* done)
    : mDone(done)
{
    qRegisterMetaType<QMessageBox::StandardButton>("QMessageBox::StandardButton");
    qRegisterMetaType<QMessageBox::StandardButtons>("QMessageBox::StandardButtons");
}

KorvelMessageBoxSheet::~KorvelMessageBoxSheet()
{
    OpenSheets().removeOne(this);
}

int KorvelMessageBoxSheet::Ask(const ShowCall& show)
{
    // The GUI thread releases the semaphore from inside the sheet and may still be in both when
    // the wait returns here: the sheet goes by deleteLater on the GUI thread, and the semaphore
    // lives as long as the sheet's connections.
    Q_ASSERT_X(QThread::currentThread() != QCoreApplication::instance()->thread(), "Ask",
        "the GUI thread would wait for itself");
    auto done = std::make_shared<QSemaphore>();
    auto* sheet = new KorvelMessageBoxSheet(done.get());
    connect(sheet, &QObject::destroyed, [done] {});
    sheet->moveToThread(QCoreApplication::instance()->thread());
    QMetaObject::invokeMethod(
        sheet,
        [sheet, show] {
            show(*sheet, QApplication::activeWindow());
            if (!sheet->mBox)
                sheet->mDone->release();
        },
        Qt::QueuedConnection);
    done->acquire();
    const int answer = sheet->GetAnswer();
    sheet->deleteLater();
    return answer;
}

void KorvelMessageBoxSheet::ShowOk(QWidget* parent, const QString& title, const QString& text)
{
    Show(parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void KorvelMessageBoxSheet::Show(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    mBox = new KorvelMessageBox(parent, title, text, buttons, defaultButton, false);
    Show();
}

void KorvelMessageBoxSheet::ShowQuestion(QWidget* parent, const QString& title, const QString& text,
    const QString& xYesButton, const QString& xNoButton)
{
    mBox = new KorvelMessageBox(
        parent, title, text, QMessageBox::NoButton, QMessageBox::NoButton, false);
    QPushButton* yes = mBox->addButton(xYesButton, QMessageBox::YesRole);
    mBox->addButton(xNoButton, QMessageBox::NoRole);
    mBox->setDefaultButton(yes);
    Show();
}

void KorvelMessageBoxSheet::Show()
{
    mBox->setWindowModality(Qt::WindowModal);
    mBox->setAttribute(Qt::WA_DeleteOnClose);
    connect(mBox, &QObject::destroyed, this, &KorvelMessageBoxSheet::MsgBoxDestroyed);
    connect(mBox, &QMessageBox::buttonClicked, this, &KorvelMessageBoxSheet::Finished);
    OpenSheets().append(this);
    mBox->open();
}

void KorvelMessageBoxSheet::CloseAll()
{
    // A closed sheet leaves the list: a copy.
    const QList<KorvelMessageBoxSheet*> sheets = OpenSheets();
    for (KorvelMessageBoxSheet* sheet : sheets)
        sheet->CloseUnanswered();
}

void KorvelMessageBoxSheet::CloseUnanswered()
{
    // The asker goes on now; the box, cut off from the sheet, goes once it has closed.
    KorvelMessageBox* box = mBox;
    disconnect(box, nullptr, this, nullptr);
    box->reject();
    box->deleteLater();
    MsgBoxDestroyed(box);
}

int KorvelMessageBoxSheet::GetAnswer() const
{
    return mAnswer;
}

void KorvelMessageBoxSheet::Finished(QAbstractButton* button)
{
    if (!button || !mBox)
        return;
    mAnswer = mBox->standardButton(button);
    if (mAnswer != QMessageBox::NoButton)
        return;
    switch (mBox->buttonRole(button)) {
    case QMessageBox::YesRole:
        mAnswer = QMessageBox::Yes;
        break;
    case QMessageBox::NoRole:
        mAnswer = QMessageBox::No;
        break;
    default:
        break;
    }
}

void KorvelMessageBoxSheet::MsgBoxDestroyed(QObject*)
{
    OpenSheets().removeOne(this);
    mBox = nullptr;
    if (mDone)
        mDone->release();
}
