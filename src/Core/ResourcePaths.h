#pragma once

#include <QString>

// The resources folder (pictures, catalogues, pages) lies beside the program's bin/ folder;
// every resource is named by its absolute path in it, whatever the working directory is.
QString ResourcesFolder();
// Absolute path of an entry of the resources folder, such as "support.html".
QString ResourcePath(const QString& xRelative);
// Absolute path of a picture of the "Images" folder.
QString ImagePath(const QString& xName);
// Absolute path of the catalogues' folder.
QString TranslationsFolder();
// Tests only: resources from another folder; an empty folder restores the one beside bin/.
void OverrideResourcesFolder(const QString& xFolder);
