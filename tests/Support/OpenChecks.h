#pragma once

#include "Support/MessageBoxAnswerer.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace QuillonTest {

// Runs a handheld family's open test on the instrument at the path and checks what the open
// rows of both families say: the box (answered with OK), the outcome, the texts in each log
// (%1 stands for the path), no further box and one verdict per line. The row's columns are
// "status", "box", "user" and "developer"; the caller checks the rest once this has passed.
template <class Open, class Bench> void CheckOpen(Bench& bench, const QString& path)
{
    QFETCH(int, status);
    QFETCH(QString, box);
    QFETCH(QStringList, user);
    QFETCH(QStringList, developer);
    bench.Start({ Bench::template Make<Open>() }, path);
    if (!box.isEmpty()) {
        QMessageBox* shown = MessageBoxAnswerer::WaitForBox();
        QVERIFY(shown);
        QCOMPARE(shown->text(), box);
        QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Ok));
    }
    QVERIFY(bench.WaitFinished());
    QCOMPARE(bench.Harness().status, status);
    const QString userLog = bench.Harness().UserLog();
    const QString developerLog = bench.Harness().DeveloperLog();
    for (const QString& text : user)
        QVERIFY2(userLog.contains(text), qPrintable(userLog));
    for (const QString& text : developer)
        QVERIFY2(developerLog.contains(text.contains("%1") ? text.arg(path) : text),
            qPrintable(developerLog));
    QVERIFY(!MessageBoxAnswerer::WaitForBox(0));
    // One verdict per line.
    QVERIFY2(!userLog.contains("Successful: Fail"), qPrintable(userLog));
    QVERIFY2(!developerLog.contains("Successful: Fail"), qPrintable(developerLog));
}

} // namespace QuillonTest
