/*
 * Settles the interface language at start-up. The saved setting, or else the system's first
 * language, names the catalogue to load, and the code that catalogue gives for itself goes back
 * into the settings for the next start.
 */
#include "Core/Translation.h"

#include "Core/ResourcePaths.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

//: eg. de, en, es, fr, it, ja, pt, zh_CN, zh_TW
const char* const language_locale[2] = { QT_TRANSLATE_NOOP("Language", "My locale"),
    "eg. de, en, es, fr, it, ja, pt, zh_CN, zh_TW" };
//: translate to own language, eg. English, Francais, Deutsch
const char* const language_string[2] = { QT_TRANSLATE_NOOP("Language", "My language"),
    "translate to own language, eg. English, Francais, Deutsch" };

QString SystemLanguage(const QStringList& xUiLanguages)
{
    if (xUiLanguages.isEmpty())
        return QStringLiteral("en");
    // QLocale turns a tag such as "de-DE" into "de_DE", the spelling with an underscore that the
    // catalogue names use.
    const QString name = QLocale(xUiLanguages.first()).name();
    if (name.compare(QLatin1String("zh_HK"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("zh_TW");
    return name;
}

bool LoadCatalogue(QTranslator& xTranslator, const QString& xLanguage)
{
    return xTranslator.load(QStringLiteral("Quillon_") + xLanguage, TranslationsFolder());
}

QString CatalogueText(const QTranslator& xTranslator, const char* const xEntry[2])
{
    const QString text = xTranslator.translate("Language", xEntry[0]);
    return text == QLatin1String(xEntry[0]) ? QString() : text;
}

void InstallTranslation(QTranslator* xTranslator, QApplication*)
{
    QDir::setCurrent(ResourcesFolder());
    QSettings settings;
    const QString requested
        = settings
              .value(QStringLiteral("language"), SystemLanguage(QLocale::system().uiLanguages()))
              .toString();
    // The application keeps only the pointer, so the caller's translator has to outlive its use.
    if (LoadCatalogue(*xTranslator, requested))
        QCoreApplication::installTranslator(xTranslator);
    // With "de_AT" requested and only a "de" catalogue present, the fallback loads that one and
    // its own code is saved. When nothing loads, the translator is empty and "en" is saved.
    QString code = CatalogueText(*xTranslator, language_locale);
    if (code.isEmpty())
        code = QStringLiteral("en");
    settings.setValue(QStringLiteral("language"), code);
}
