#pragma once

#include <QByteArray>
#include <QString>

#include <mutex>
#include <string>

namespace Korvel::Sdk::OrvoRestore {

// What the restore library does behind its two C functions: checks the restore file and the
// instrument, then writes the image into the Orvo's memory through the Orvo SDK.
class OrvoRestorer
{
public:
    static OrvoRestorer& Instance();

    // The arguments as the C function has them.
    int Restore(
        const char* serialNumber, const unsigned char* data, int size, const char* devicePath);
    const char* Text(const char* key);

private:
    int Fail(int code, const QString& text);

    std::mutex mMutex;
    std::string mLastError;
    std::string mAnswer;
};

} // namespace Korvel::Sdk::OrvoRestore
