#pragma once

#include <QString>

// The resources folder (pictures, catalogues, pages) lies beside the program's bin/ folder and
// is the working directory from start-up on; these name what lies in it.
QString ResourcesFolder();
// Absolute path of a picture of the "Images" folder.
QString ImagePath(const QString& xName);
// Absolute path of the catalogues' folder.
QString TranslationsFolder();
