/*
 * Converts between a restore file's bytes and its serial number and memory image. The header holds
 * the magic, the version at byte 8, the serial number at 10 and the image's length at 14, all
 * numbers big-endian; the image follows, then a CRC-32. ToBytes and FromBytes spell out the same
 * offsets and must be changed together.
 */
#include "Sdk/OrvoRestore/RestoreFile.h"

#include <QtEndian>

#include <boost/crc.hpp>

#include <cstring>

namespace Korvel::Sdk::OrvoRestore {

namespace {

// Leaves out the terminating zero of the text, which is not part of the file.
constexpr int cMagicSize = sizeof RestoreFile::Magic - 1;

} // namespace

std::uint32_t RestoreFile::Crc32(const char* data, int size)
{
    boost::crc_32_type crc;
    crc.process_bytes(data, static_cast<std::size_t>(size));
    return crc.checksum();
}

QByteArray RestoreFile::ToBytes() const
{
    QByteArray bytes(HeaderSize + image.size() + CrcSize, '\0');
    uchar* out = reinterpret_cast<uchar*>(bytes.data());
    std::memcpy(out, Magic, cMagicSize);
    qToBigEndian<quint16>(Version, out + 8);
    qToBigEndian<quint32>(serialNumber, out + 10);
    qToBigEndian<quint32>(static_cast<quint32>(image.size()), out + 14);
    std::memcpy(out + HeaderSize, image.constData(), static_cast<std::size_t>(image.size()));
    // The checksum covers header and image but not itself, so it is computed last, when all bytes
    // before it are in place.
    const int sealed = HeaderSize + image.size();
    qToBigEndian<quint32>(Crc32(bytes.constData(), sealed), out + sealed);
    return bytes;
}

std::optional<RestoreFile> RestoreFile::FromBytes(const QByteArray& bytes, QByteArray* reason)
{
    const auto refuse = [reason](const char* why) {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    // Guarantees that the header reads below stay inside the data and that the subtraction for the
    // length cannot go negative. An empty image still passes.
    if (bytes.size() < HeaderSize + CrcSize)
        return refuse("the file is too short for a restore file");
    const uchar* in = reinterpret_cast<const uchar*>(bytes.constData());
    if (std::memcmp(in, Magic, cMagicSize) != 0)
        return refuse("the file is no restore file");
    // Tested before length and checksum, so a file of another version is reported as such and not
    // as damaged.
    if (qFromBigEndian<quint16>(in + 8) != Version)
        return refuse("the restore file's version is unknown");
    const quint32 length = qFromBigEndian<quint32>(in + 14);
    // Compared without adding to the length, which could wrap.
    if (length != static_cast<quint32>(bytes.size() - HeaderSize - CrcSize))
        return refuse("the restore file's length does not match its image");
    const int sealed = bytes.size() - CrcSize;
    if (qFromBigEndian<quint32>(in + sealed) != Crc32(bytes.constData(), sealed))
        return refuse("the restore file's checksum does not match");
    // Filled only after every check, so a caller gets a whole file or none.
    RestoreFile file;
    file.serialNumber = qFromBigEndian<quint32>(in + 10);
    file.image = bytes.mid(HeaderSize, static_cast<int>(length));
    return file;
}

} // namespace Korvel::Sdk::OrvoRestore
