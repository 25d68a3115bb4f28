/*
 * Creates the form's widgets as children of the dialog, which therefore deletes them, and then
 * fills in their texts.
 */
#include "Gui/Ui_ProgressDialog.h"

#include "Gui/TimedBar.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

void Ui_ProgressDialog::setupUi(QDialog* dialog)
{
    // A name that the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName("ProgressDialog");
    dialog->resize(400, 140);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName("verticalLayout");
    message = new QLabel(dialog);
    message->setObjectName("message");
    message->setWordWrap(true);
    verticalLayout->addWidget(message);
    progressBar = new TimedBar(dialog);
    progressBar->setObjectName("progressBar");
    progressBar->setValue(24);
    verticalLayout->addWidget(progressBar);

    retranslateUi(dialog);
    // This matches slots to widgets by object name, so it has to follow the setObjectName calls.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_ProgressDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ProgressDialog", "Progress", nullptr));
    // A repeated call overwrites the title and message set since setupUi.
    message->setText(QCoreApplication::translate("ProgressDialog", "TextLabel", nullptr));
}
