/*
 * Implements the C interface on top of UpdateChecker: initialising stores the feed address, and
 * each check hands it to a new checker that deletes itself.
 */
#include "Zephel.h"

#include "UpdateChecker.h"
#include "ZephelControl.h"

#include <QCoreApplication>
#include <QString>

namespace {

QString& FeedAddress()
{
    static QString sAddress;
    return sAddress;
}

} // namespace

extern "C" int ZephelInitialize(const ZephelParameters* parameters)
{
    // The size must match exactly, and it is tested before the address is read.
    if (!parameters || parameters->size != sizeof(ZephelParameters) || !parameters->feedAddress)
        return -1;
    Korvel::Sdk::Zephel::UpdateChecker::Record().feedAddress = parameters->feedAddress;
    // Checks use this copy; the record keeps the raw pointer.
    FeedAddress() = QString::fromUtf8(parameters->feedAddress);
    return 0;
}

extern "C" void ZephelCheckForUpdates(int notify)
{
    Korvel::Sdk::Zephel::UpdateChecker::Record().lastNotify = notify;
    auto* checker = new Korvel::Sdk::Zephel::UpdateChecker(FeedAddress(), notify != 0);
    checker->Start();
}

namespace Korvel::Sdk::Zephel {

CheckRecord LastCheck()
{
    return UpdateChecker::Record();
}

} // namespace Korvel::Sdk::Zephel
