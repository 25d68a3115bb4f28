#pragma once

#include <QString>

// What a table family's white transfer shows and logs: each family fills it with its own
// texts, translated in its own context. Each pair is the user's text and the developer's.
struct WhiteTransferTexts
{
    struct Pair
    {
        QString user;
        QString developer;
    };

    Pair connection;
    Pair multipleTables;
    QString onlyOneTable;
    Pair connectStandalone;
    QString unplugFromTable;
    QString connectDirectly;
    Pair calibration;
    QString placeOnTile;
    QString calibrating;
    Pair measureWhite;
    QString measureWhiteHelp;
    QString measuring;
    Pair tooDark;
    Pair insertIntoTable;
    QString insertHelp;
    Pair saveWhiteBase;
    QString invalidSpectrum;
    QString aborted;
    Pair disconnected;
};
