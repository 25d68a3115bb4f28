/*
 * Gives the shared white transfer the Travo 3's wording, from finding a single table to saving its
 * new white base. Texts() builds the whole set first, and the base class receives it together with
 * the suite. The white transfer suite's header is included here because the class's own header
 * gets only a forward declaration of it, through Travo3Table; including it there would make the
 * two headers include each other.
 */
#include "Travo3/Travo3WhiteTransfer.h"

#include "Travo3/Travo3SuiteWhiteTransfer.h"

Travo3WhiteTransfer::Travo3WhiteTransfer(Orvo3Suite* suite)
    : TableWhiteTransfer(tr("Travo 3 White Transfer"), "Travo 3 White Transfer", suite, Texts())
{
}

// Runs before the base class is constructed, so it can use no member of the object.
WhiteTransferTexts Travo3WhiteTransfer::Texts()
{
    WhiteTransferTexts texts;
    texts.connection = { tr("Connection", "Name of test"), "Connection" };
    // The second string stays untranslated; keep it the same as the source text of the first.
    texts.multipleTables = { tr("Multiple Travo 3 instruments connected"),
        "Multiple Travo 3 instruments connected" };
    texts.onlyOneTable = tr("Plugin only one Travo 3");
    texts.connectStandalone = { tr("Connect Orvo as standalone instrument", "Name of test"),
        "Connect Orvo as standalone instrument" };
    texts.unplugFromTable = tr(
        "Unplug your Orvo from the Travo 3 and connect it directly to the computer or USB hub.");
    texts.connectDirectly = tr("Connect the Orvo directly to the computer or USB hub. Don't plugin "
                               "the Orvo to the Travo 3.");
    texts.calibration = { tr("Orvo Calibration"), "Orvo Calibration" };
    texts.placeOnTile
        = tr("Please make sure the Orvo instrument is placed properly on the matching "
             "white tile.\nThen press the measurement button on the instrument.");
    // The class is part of the key that tr looks up, so texts shared with TravoWhiteTransfer need
    // a translation of their own here.
    texts.calibrating = tr("Calibrating...", "while instrument is calibrating");
    texts.measureWhite
        = { tr("Measure Travo 3 White Reference"), "Measure Travo 3 White Reference" };
    texts.measureWhiteHelp
        = tr("Turn the height adjustment wheel of the Travo 3 clockwise, until the white "
             "reference is flat on the base plate.\n\nPlace the Orvo 3 on the Travo 3 white base "
             "(parallel to the backend of the base plate).\n\nPress the Orvo 3 button to measure "
             "the white base.");
    texts.measuring = tr("Measuring...", "while instrument is measuring");
    texts.tooDark
        = { tr("Travo 3 White Reference is too dark."), "Travo 3 White Reference is too dark." };
    texts.insertIntoTable
        = { tr("Insert Orvo into Travo 3", "Name of test"), "Insert Orvo into Travo 3" };
    // With serial numbers 17 and 42 filled in for %1 and %2, the user is told to connect Orvo 17
    // to Travo 42.
    texts.insertHelp = tr("Disconnect the Orvo with serial number %1 and connect it to the "
                          "Travo 3 with serial number %2.");
    texts.saveWhiteBase = { tr("Save new White Base in Travo 3", "Name of test"),
        "Save new White Base in Travo 3" };
    texts.invalidSpectrum = tr("The measured white spectrum is not valid.");
    texts.aborted = tr("Aborted", "test aborted");
    // The instrument of this table is the Orvo 3, for the user and in the developer's log.
    texts.disconnected = { tr("Orvo 3 disconnected"), "Orvo 3 disconnected" };
    return texts;
}
