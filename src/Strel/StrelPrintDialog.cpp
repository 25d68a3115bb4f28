/*
 * Shows a sheet with two pages: the first offers to print the test chart or skip that, the second
 * waits for the chart to be inserted while a timed bar runs. A successful print and a skip both
 * switch the stack to the second page, and that switch is what starts the bar. Page change, ticks
 * and closing are all reported to the outside through the one StateChange signal.
 */
#include "Strel/StrelPrintDialog.h"

#include "Core/ResourcePaths.h"
#include "Gui/KorvelMessageBox.h"
#include "Gui/TimedBar.h"
#include "Strel/StrelChartPrint.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const QColor cTextColour(0, 54, 136, 255);
const QRect cPicture(80, 57, 88, 88);
const QRect cHeading(190, 57, 484, 88);
const QRect cText(80, 166, 562, 100);
constexpr int cButtonWidth = 174;
constexpr int cButtonHeight = 32;
constexpr int cButtonTop = 332;

QWidget* Page(QWidget* parent)
{
    auto* page = new QWidget(parent);
    QPalette palette = page->palette();
    // Set on the page so that the labels created on it inherit the text colour.
    palette.setColor(QPalette::WindowText, cTextColour);
    page->setPalette(palette);
    return page;
}

QLabel* Label(QWidget* page, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new QLabel(page);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

void Picture(QWidget* page, const QString& name)
{
    Label(page, cPicture, Qt::AlignBottom)->setPixmap(QPixmap(ImagePath(name)));
}

} // namespace

StrelPrintDialog::StrelPrintDialog(QWidget* parent)
    : QDialog(parent, Qt::Sheet)
{
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    setWindowTitle(tr("Print test chart"));

    const QPixmap background(ImagePath(QStringLiteral("SubWindowBackground.png")));
    auto* backgroundLabel = new QLabel(this);
    backgroundLabel->setPixmap(background);
    backgroundLabel->setGeometry(0, 0, background.width(), background.height());
    // Has to precede the building of the pages, because the Cancel button is centred from the
    // sheet's width.
    setFixedSize(background.size());

    mStack = new QStackedWidget(this);
    mStack->setGeometry(backgroundLabel->geometry());
    // The order of adding fixes the indices used elsewhere: 0 is the print page, 1 the insert
    // page.
    mStack->addWidget(setupPrintWidget());
    mStack->addWidget(setupWait4InsertChartWidget());
    mStack->setCurrentIndex(0);
    // Connected once built, so building emits no state.
    connect(this, &QDialog::finished, this, &StrelPrintDialog::Finished);
    connect(mStack, &QStackedWidget::currentChanged, this, &StrelPrintDialog::StackChanged);
}

StrelPrintDialog::~StrelPrintDialog()
{
    // Deleted here, while the printer it points to still exists; mPrinter is destroyed only after
    // this body. Deleting it also takes it out of the sheet's children, so it is not deleted
    // twice.
    delete mPrintDialog;
}

QWidget* StrelPrintDialog::setupPrintWidget()
{
    QWidget* page = Page(mStack);
    Picture(page, QStringLiteral("Strel_Printer.png"));
    Label(page, cHeading, Qt::AlignBottom)->setText(tr("<h2>Print test chart</h2>", "dlg title"));
    Label(page, cText, Qt::AlignLeft | Qt::AlignVCenter)
        ->setText(tr("%1 requires a special test chart for the further test steps.\nIf you already "
                     "printed the chart, you can skip this step.",
            "%1=Quillon")
                      .arg(QStringLiteral("Quillon")));
    mPrintButton = new QPushButton(tr("Print"), page);
    mPrintButton->setGeometry(378, cButtonTop, cButtonWidth, cButtonHeight);
    mPrintButton->setDefault(true);
    connect(mPrintButton, &QPushButton::clicked, this, &StrelPrintDialog::PrintButton_clicked);
    mSkipButton = new QPushButton(tr("Skip"), page);
    mSkipButton->setGeometry(194, cButtonTop, cButtonWidth, cButtonHeight);
    connect(mSkipButton, &QPushButton::clicked, this, &StrelPrintDialog::SkipButton_clicked);
    return page;
}

QWidget* StrelPrintDialog::setupWait4InsertChartWidget()
{
    QWidget* page = Page(mStack);
    Picture(page, QStringLiteral("Strel_Feed.png"));
    Label(page, cHeading, Qt::AlignBottom)->setText(tr("<h2>Insert test chart</h2>", "dlg title"));
    Label(page, cText, Qt::AlignTop)
        ->setText(tr("Please insert the test chart into the device now."));
    mProgressBar = new TimedBar(page);
    mProgressBar->setGeometry(80, 260, 562, 44);
    // The same constant is the bound in SecondPassed, so the bar's length and the time-out stay in
    // step.
    mProgressBar->SetSeconds(cInsertSeconds);
    connect(mProgressBar, &TimedBar::SecondPassed, this, &StrelPrintDialog::SecondPassed);
    mCancelButton = new QPushButton(tr("Cancel", "button name"), page);
    mCancelButton->setGeometry(
        width() / 2 - cButtonWidth / 2, cButtonTop, cButtonWidth, cButtonHeight);
    // Rejecting ends the sheet through QDialog::finished, so a cancel also passes through
    // Finished, which stops the bar.
    connect(mCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    return page;
}

void StrelPrintDialog::PrintButton_clicked()
{
    // A dialog left from an earlier try goes before its printer is replaced below, as it still
    // refers to that printer.
    delete mPrintDialog;
    mPrintDialog = nullptr;
    mPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Coordinates from the paper's corner, not from the printable area.
    mPrinter->setFullPage(true);
    mPrintDialog = new QPrintDialog(mPrinter.get(), this);
    mPrintDialog->setWindowModality(Qt::WindowModal);
    connect(mPrintDialog, &QDialog::finished, this, &StrelPrintDialog::PrinterFinished);
    // Returns at once; the user's choice arrives later in PrinterFinished, so the printer has to
    // outlive this method.
    mPrintDialog->open();
}

void StrelPrintDialog::SkipButton_clicked()
{
    // Takes the same route as a successful print: the page change triggers StackChanged.
    mStack->setCurrentIndex(1);
}

void StrelPrintDialog::PrinterFinished(int result)
{
    // Cancelling the print dialog leaves the first page showing, so the user can print again or
    // skip.
    if (result != QDialog::Accepted || !mPrinter)
        return;
    switch (StrelChartPrint::Print(*mPrinter)) {
    case StrelChartPrint::Result::Printed:
        // Emits currentChanged, through which StackChanged starts the wait.
        mStack->setCurrentIndex(1);
        return;
    // Both failures stay on the first page, where Print and Skip remain available for another try.
    case StrelChartPrint::Result::ChartNotDrawn:
        ShowPrintFailure(tr("The test chart could not be drawn. Please try again, or skip "
                            "printing if you have the chart already."));
        return;
    case StrelChartPrint::Result::PrinterNotReady:
        ShowPrintFailure(tr("The printer could not be used. Please choose another printer, or "
                            "skip printing if you have the chart already."));
        return;
    }
}

void StrelPrintDialog::ShowPrintFailure(const QString& text)
{
    auto* box = new KorvelMessageBox(
        this, tr("The test chart was not printed"), text, QMessageBox::Ok, QMessageBox::Ok, true);
    // The box is opened without blocking and no pointer to it is kept, so it deletes itself when
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void StrelPrintDialog::StackChanged(int current)
{
    // Only the insert page has a wait to start.
    if (current != 1)
        return;
    // Emitted before the bar starts, so a listener learns of the page before it hears of any tick.
    Q_EMIT StateChange(cInsertPageShown);
    mProgressBar->Start();
}

void StrelPrintDialog::Finished(int result)
{
    // Once the sheet is closed no tick may turn its result into a time-out or a step.
    mProgressBar->Stop();
    // The dialog's own result code travels through the same signal as the page and progress
    // states.
    Q_EMIT StateChange(result);
}

void StrelPrintDialog::SecondPassed(int seconds)
{
    // The tick that equals cInsertSeconds still counts as progress; the first one beyond it
    // reports the time-out. The sheet is not closed here.
    Q_EMIT StateChange(seconds <= cInsertSeconds ? cProgressStep : cTimeout);
}
