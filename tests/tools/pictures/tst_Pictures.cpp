// The build painted every picture the windows name, at the size the widgets use.
#include <QImage>
#include <QSet>
#include <QtTest>

// Runs painted once for each row of painted_data, which pairs a file name with the size the
// picture must have. A further picture needs only a row there; the checks are the same for all.
class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void painted_data();
    void painted();
};

void tst_Pictures::painted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    QTest::newRow("main window") << "MainWindow.png" << QSize(738, 576);
    for (const char* state : { "Up", "Over", "Down", "Disabled" }) {
        // A QString, because two string literals cannot be joined with +. The state "Up" gives
        // buttonStartUp.png, and the four states make twelve rows.
        const QString s = QLatin1String(state);
        QTest::addRow("Start %s", state) << "buttonStart" + s + ".png" << QSize(39, 27);
        QTest::addRow("Help %s", state) << "buttonHelp" + s + ".png" << QSize(59, 20);
        QTest::addRow("Support %s", state) << "buttonSupport" + s + ".png" << QSize(59, 20);
    }
    QTest::newRow("pass") << "TestPass.png" << QSize(20, 20);
    QTest::newRow("fail") << "TestFail.png" << QSize(20, 20);
    QTest::newRow("about") << "About.png" << QSize(480, 410);
    QTest::newRow("icon") << "ApplicationIcon.png" << QSize(64, 64);
    QTest::newRow("caution") << "AlertCautionIcon.png" << QSize(32, 32);
    QTest::newRow("mask") << "DL_SelectorMask.png" << QSize(96, 108);
    QTest::newRow("sheet background") << "SubWindowBackground.png" << QSize(700, 380);
    QTest::newRow("Orvo button") << "NyvelCalibrateE.png" << QSize(280, 310);
    QTest::newRow("Strel printer") << "Strel_Printer.png" << QSize(88, 88);
    QTest::newRow("Strel feed") << "Strel_Feed.png" << QSize(88, 88);
    // The test chart, 18 by 12 centimetres at 40 pixels a centimetre.
    QTest::newRow("Strel test chart") << "Strel_Testchart.png" << QSize(720, 480);
    // Four dials in two housings make eight rows, from DabloSubstrateWhite.png to
    // DabloAmbientBlack.png.
    for (const char* dial : { "Substrate", "WhiteTile", "Projector", "Ambient" }) {
        for (const char* housing : { "White", "Black" })
            QTest::addRow("Dablo %s %s", dial, housing)
                << QStringLiteral("Dablo%1%2.png").arg(QLatin1String(dial), QLatin1String(housing))
                << QSize(280, 310);
    }
    QTest::newRow("Dablo target") << "DabloCircleTarget.png" << QSize(40, 40);
    for (const char* tile : { "DL_Orvo2", "DL_Travo2", "DL_Travo2_Orvo2", "DL_DabloBlack",
             "DL_Strel", "DL_Glimo2", "DL_Orvo3" })
        QTest::newRow(tile) << QString::fromLatin1(tile) + ".png" << QSize(86, 86);
}

void tst_Pictures::painted()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    // The constructor loads the file at once and leaves a null image when that fails, whether the
    // file is absent or cannot be decoded.
    const QImage image(QStringLiteral(QUILLON_SHARE_DIR "/Images/") + name);
    QVERIFY2(!image.isNull(), qPrintable(name + " is missing"));
    QCOMPARE(image.size(), size);

    // A drawing, not a blank: many different colours and visible pixels.
    QSet<QRgb> colours;
    int visible = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // pixel returns an ARGB value whatever format the image is stored in; without an alpha
            // channel the alpha is 255, so such a pixel counts as visible.
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            visible += qAlpha(pixel) > 0;
        }
    }
    QVERIFY2(colours.size() >= 16, qPrintable(QString::number(colours.size())));
    // More than a quarter of the pixels must not be fully transparent: a 20 by 20 picture has 400,
    // so at least 101.
    QVERIFY(visible > image.width() * image.height() / 4);
}

QTEST_GUILESS_MAIN(tst_Pictures)
#include "tst_Pictures.moc"
