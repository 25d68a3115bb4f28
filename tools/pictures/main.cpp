// Paints every registered picture into the folder given as the only argument.
// With --list it prints "name width height" per picture instead.
#include "PictureRegistry.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextStream>

// Checks the whole registry for repeated names, then either lists it or renders each picture at
// its registered size and saves it under its registered name. A wrong argument count returns 2;
// other failures return 1 at once, leaving pictures already written in place.
int main(int argc, char* argv[])
{
    // Must precede the QGuiApplication constructor, which picks the platform plugin; offscreen
    // needs no display. A non-empty value from the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: quillon_pictures FOLDER | --list\n";
        return 2;
    }

    // Names become file names, so a duplicate would overwrite the earlier picture.
    QSet<QString> seen;
    for (const auto& picture : PictureRegistry::Pictures()) {
        if (seen.contains(picture.name)) {
            err << "picture registered twice: " << picture.name << "\n";
            return 1;
        }
        seen.insert(picture.name);
    }

    if (args[1] == QLatin1String("--list")) {
        for (const auto& picture : PictureRegistry::Pictures())
            out << picture.name << ' ' << picture.size.width() << ' ' << picture.size.height()
                << '\n';
        return 0;
    }

    const QDir folder(args[1]);
    // Creates missing parents too, and succeeds if the folder already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }
    for (const auto& picture : PictureRegistry::Pictures()) {
        QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
        // JPEG has no alpha channel: those pictures start from white.
        const bool opaque = picture.name.endsWith(QLatin1String(".jpg"));
        image.fill(opaque ? Qt::white : Qt::transparent);
        {
            // The inner scope ends the painter before the image is saved.
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                | QPainter::SmoothPixmapTransform);
            picture.paint(painter, picture.size);
        }
        const QString path = folder.filePath(picture.name);
        // With a null format Qt goes by the file suffix; -1 means default quality.
        if (!image.save(path, nullptr, opaque ? 92 : -1)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
