/*
 * Supplies the wording of the Travo's white transfer. The constructor fills a WhiteTransferTexts
 * through Texts() and passes it to TableWhiteTransfer, none of whose methods is overridden here.
 * Titles are pairs of a translated text and the same text in plain English, so a change of wording
 * has to be made in both. Translation happens while the object is constructed, so a language
 * installed later does not change these texts.
 */
#include "Travo/TravoWhiteTransfer.h"

#include "Travo/TravoSuiteWhiteTransfer.h"

TravoWhiteTransfer::TravoWhiteTransfer(NyvelSuite* suite)
    : TableWhiteTransfer(tr("Travo White Transfer"), "Travo White Transfer", suite, Texts())
{
}

// Static because the constructor calls it for the base class's arguments, when no base object
// exists yet.
WhiteTransferTexts TravoWhiteTransfer::Texts()
{
    // Fields are set by name, so one added to WhiteTransferTexts and forgotten here still
    // compiles.
    WhiteTransferTexts texts;
    texts.connection = { tr("Connection", "Name of test"), "Connection" };
    texts.multipleTables
        = { tr("Multiple Travo instruments connected"), "Multiple Travo instruments connected" };
    texts.onlyOneTable = tr("Plugin only one Travo");
    texts.connectStandalone = { tr("Connect Orvo as standalone instrument", "Name of test"),
        "Connect Orvo as standalone instrument" };
    texts.unplugFromTable
        = tr("Unplug your Orvo from the Travo and connect it directly to the computer or USB hub.");
    texts.connectDirectly = tr("Connect the Orvo directly to the computer or USB hub. Don't plugin "
                               "the Orvo to the Travo.");
    texts.calibration = { tr("Orvo Calibration"), "Orvo Calibration" };
    texts.placeOnTile
        = tr("Please make sure the Orvo instrument is placed properly on the matching "
             "white tile.\nThen press the measurement button on the instrument.");
    texts.calibrating = tr("Calibrating...", "while instrument is calibrating");
    texts.measureWhite = { tr("Measure Travo White Reference"), "Measure Travo White Reference" };
    // The blank lines separate the three actions: set the height, place the Orvo, press its
    // button.
    texts.measureWhiteHelp = tr(
        "Turn the height adjustment wheel of the Travo clockwise, until the white reference "
        "is flat on the base plate.\n\nPlace the Orvo on the Travo white base (parallel to "
        "the back end of the base plate).\n\nPress the Orvo button to measure the white base.");
    texts.measuring = tr("Measuring...", "while instrument is measuring");
    texts.tooDark
        = { tr("Travo White Reference is too dark."), "Travo White Reference is too dark." };
    texts.insertIntoTable
        = { tr("Insert Orvo into Travo", "Name of test"), "Insert Orvo into Travo" };
    // %1 takes the Orvo's serial number and %2 the table's; a translation may swap their order but
    // must keep both.
    texts.insertHelp = tr("Disconnect the Orvo with serial number %1 and connect it to the Travo "
                          "with serial number %2.");
    texts.saveWhiteBase
        = { tr("Save new White Base in Travo", "Name of test"), "Save new White Base in Travo" };
    texts.invalidSpectrum = tr("The measured white spectrum is not valid.");
    texts.aborted = tr("Aborted", "test aborted");
    texts.disconnected = { tr("Orvo disconnected"), "Orvo disconnected" };
    return texts;
}
