#pragma once

#include <QString>
#include <QStringList>

class QApplication;
class QTranslator;

// Each catalogue translates these two texts of the context "Language" to its own language code
// and to the name of its language; a pair of source text and translator comment.
extern const char* const language_locale[2];
extern const char* const language_string[2];

// The locale name of the first of the system's languages ("zh_HK" read as "zh_TW"), or "en"
// when the system names none.
QString SystemLanguage(const QStringList& xUiLanguages);
// Loads "Quillon_" + xLanguage from the catalogues' folder, with the loader's fallback from
// a language with a country to the bare language.
bool LoadCatalogue(QTranslator& xTranslator, const QString& xLanguage);
// What a catalogue says of itself: its translation of the entry, empty when it has none.
QString CatalogueText(const QTranslator& xTranslator, const char* const xEntry[2]);

// Makes the resources folder the working directory, installs the catalogue of the saved
// language (default: the system's) and saves the code of the catalogue installed, or "en".
void InstallTranslation(QTranslator* xTranslator, QApplication* xApplication);
