/*
 * Times the program's ciphers, hash, key derivation, MACs, Base64 and CRC-32C and adds the results
 * to the table as rows, with a reference figure where there is one. Measures with a portable and a
 * processor path go through AddPathRows, which runs both paths and the OpenSSL references in
 * turns; Base64 and CRC-32C build their sides themselves. The portable switch in ProcessorSupport
 * is shared state: a side made by Program sets it before each of its runs, and it is put back to
 * false after a group of such sides. Inputs use the same seeds and constants as the OpenSSL side,
 * so both work on equal bytes.
 */
#include "CryptoRows.h"
#include "CrcReference.h"
#include "OpensslReference.h"
#include "TestData.h"

#include "Utilities/Crypto/AES.h"
#include "Utilities/Crypto/Base64.h"
#include "Utilities/Crypto/Crc.h"
#include "Utilities/Crypto/HMAC.h"
#include "Utilities/Crypto/HMACKey.h"
#include "Utilities/Crypto/PBKDF2.h"
#include "Utilities/Crypto/ProcessorSupport.h"
#include "Utilities/Crypto/SHA1.h"

#include <memory>

namespace Crypto = Korvel::Utilities::Crypto;
using OpensslReference::Path;
using OpensslReference::Reference;

namespace {

const QString cSoftware = QStringLiteral("OpenSSL, software path");
const QString cScalar = QStringLiteral("OpenSSL, scalar");
const QString cExtensions = QStringLiteral("OpenSSL, processor extensions");

const std::vector<unsigned char> cKey { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
const unsigned char cIv[16] = { 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };

// Uses MiB only for whole multiples: 16777216 gives "16 MiB", while 1572864 is 1.5 MiB and gives
// "1536 KiB". The shift drops any part below one KiB.
QString Size(unsigned long bytes)
{
    if (bytes >= (1ul << 20) && bytes % (1ul << 20) == 0)
        return QStringLiteral("%1 MiB").arg(bytes >> 20);
    return QStringLiteral("%1 KiB").arg(bytes >> 10);
}

// The program's side on its portable code or on the processor's instructions.
Side Program(bool portable, double work, std::function<void()> run)
{
    return { work, [portable, run = std::move(run)] {
                // Set on every run because the interleaved sides alternate between the two
                // settings, and outside Timed so that the switch itself is not measured.
                Crypto::ProcessorSupport::SetPortable(portable);
                return Timed(run);
            } };
}

// One measure with a processor path: the program's portable code against OpenSSL's software
// path (and, with scalar, its plain scalar code), the program's processor path against OpenSSL
// with every extension; all runs interleaved.
void AddPathRows(BenchTable& table, const BenchSettings& settings, const QString& program,
    const QString& title, const QString& reference, unsigned long bytes, int batch, double work,
    const std::function<void()>& run, bool scalar)
{
    // Each side calls back into its Reference, so the references are held by pointer to keep their
    // addresses as the vector grows, and they must live until Interleaved has returned.
    std::vector<std::unique_ptr<Reference>> references;
    // The order here fixes the indexes into figures below: 0 is the program's portable code, 1 its
    // processor path, 2 OpenSSL's software path, 3 its extensions and, only with scalar, 4 its
    // scalar code. Scalar is appended last so that the other indexes hold with or without it.
    std::vector<Side> sides { Program(true, work, run), Program(false, work, run) };
    std::vector<Path> paths { Path::Software, Path::Extensions };
    if (scalar)
        paths.push_back(Path::Scalar);
    for (Path path : paths) {
        references.push_back(std::make_unique<Reference>(program, reference, path, bytes, batch));
        sides.push_back(references.back()->AsSide());
    }
    const std::vector<Figure> figures = Interleaved(settings.runs, sides);
    // With a batch the work of a run is a number of calls, so the row shows the cost of one; a
    // batch of 0 means the work is bytes, shown as throughput.
    const BenchRow::Unit unit = batch > 0 ? BenchRow::Cost : BenchRow::Throughput;
    const QString portable = title + QStringLiteral(", portable");
    const QString processor = title + QStringLiteral(", processor");
    table.Add({ portable, unit, figures[0], figures[2], cSoftware });
    if (scalar)
        table.Add({ portable, unit, figures[0], figures[4], cScalar });
    table.Add({ processor, unit, figures[1], figures[3], cExtensions });
    // Later rows such as Base64 do not set the switch themselves, so it must not be left on
    // portable.
    Crypto::ProcessorSupport::SetPortable(false);
}

} // namespace

void AddCryptoRows(BenchTable& table, const BenchSettings& settings, const QString& program)
{
    const unsigned long bulk = settings.bulkBytes;
    // The seed 16 is the one OpensslReference's Make uses for its bulk data; changing it on one
    // side alone would have the two work on different bytes.
    const std::vector<unsigned char> data = TestData::Random(bulk, 16);
    const double bytes = double(data.size());
    std::vector<unsigned char> out(data.size());

    AddPathRows(
        table, settings, program, QStringLiteral("AES-128-CBC encipher, %1").arg(Size(bulk)),
        QStringLiteral("aes-encipher"), bulk, 0, bytes,
        [&] {
            // Key and IV set-up belong to the timed run, as the OpenSSL side also makes and keys a
            // new context in every run.
            Crypto::AES aes(cKey);
            aes.SetIv(cIv, sizeof cIv);
            aes.Encipher(data, Crypto::AES::CBC);
        },
        true);
    AddPathRows(
        table, settings, program, QStringLiteral("AES-128-CBC decipher, %1").arg(Size(bulk)),
        QStringLiteral("aes-decipher"), bulk, 0, bytes,
        [&] {
            Crypto::AES aes(cKey);
            aes.SetIv(cIv, sizeof cIv);
            // The random bytes are deciphered as if they were ciphertext; the result is noise that
            // nothing reads.
            aes.Decipher(data.data(), out.data(), data.size(), Crypto::AES::CBC);
        },
        true);
    AddPathRows(
        table, settings, program, QStringLiteral("SHA-1, %1").arg(Size(bulk)),
        QStringLiteral("sha1"), bulk, 0, bytes,
        [&] {
            unsigned int digest[5];
            Crypto::SHA1(data.data(), static_cast<unsigned int>(data.size()), digest);
        },
        true);

    // The container's key: an 8-byte chip identifier, a 4-byte serial number, 1024 rounds.
    const int keyBatch = settings.quick ? 2 : 50;
    const std::vector<unsigned char> chip = TestData::ChipId();
    // The serial number 12345 (0x3039) with its high byte first; the OpenSSL side holds the same
    // four bytes.
    const std::vector<unsigned char> salt { 0, 0, 0x30, 0x39 };
    // The byte count is 0 because the "pbkdf2" reference makes its own inputs and takes only the
    // batch.
    AddPathRows(
        table, settings, program, QStringLiteral("PBKDF2-HMAC-SHA1, 1024 rounds, 16 bytes"),
        QStringLiteral("pbkdf2"), 0, keyBatch, keyBatch,
        [&] {
            unsigned char key[16];
            for (int i = 0; i < keyBatch; ++i)
                Crypto::PBKDF2_SHA1(chip, salt, 1024, key, sizeof key);
        },
        false);

    // One MAC over 64 bytes is too short to time by itself, so a run makes a whole batch and the
    // batch is its work.
    const int macBatch = settings.quick ? 100 : 100000;
    const std::vector<unsigned char> message = TestData::Random(64, 64);
    // Starts from the raw key on every message, to match the one-shot HMAC call of the "hmac"
    // reference.
    const auto mac = [&] {
        unsigned int digest[5];
        for (int i = 0; i < macBatch; ++i)
            Crypto::HMAC(message, cKey, digest);
    };
    AddPathRows(table, settings, program, QStringLiteral("HMAC-SHA1, 64-byte message"),
        QStringLiteral("hmac"), message.size(), macBatch, macBatch, mac, false);
    // Like OpenSSL's context, the key is made once: its pads are hashed once, not per message.
    const Crypto::HMACKey key(cKey);
    const auto reusedMac = [&] {
        unsigned int digest[5];
        for (int i = 0; i < macBatch; ++i)
            key.Mac(message.data(), static_cast<unsigned int>(message.size()), digest);
    };
    AddPathRows(table, settings, program,
        QStringLiteral("HMAC-SHA1, 64-byte message, OpenSSL's context reused"),
        QStringLiteral("hmac-reused"), message.size(), macBatch, macBatch, reusedMac, false);

    {
        // Encoded once ahead of the timing, as input for the decode side. That side's work is the
        // length of this text, not of the decoded bytes, which is also how the reference counts
        // it.
        const std::string text = Crypto::Base64::b64_ntop(data.data(), data.size());
        Reference encode(program, QStringLiteral("base64-encode"), Path::Extensions, bulk, 0);
        Reference decode(program, QStringLiteral("base64-decode"), Path::Extensions, bulk, 0);
        // Figures 0 and 1 are the encoding by the program and by OpenSSL, 2 and 3 the decoding.
        const std::vector<Figure> figures = Interleaved(settings.runs,
            { { bytes,
                  [&] {
                      return Timed([&] { Crypto::Base64::b64_ntop(data.data(), data.size()); });
                  } },
                encode.AsSide(),
                { double(text.size()),
                    [&] { return Timed([&] { Crypto::Base64::b64_pton(text.c_str()); }); } },
                decode.AsSide() });
        table.Add({ QStringLiteral("Base64 encode, %1").arg(Size(bulk)), BenchRow::Throughput,
            figures[0], figures[1], QStringLiteral("OpenSSL") });
        table.Add({ QStringLiteral("Base64 decode, %1").arg(Size(bulk)), BenchRow::Throughput,
            figures[2], figures[3], QStringLiteral("OpenSSL") });
    }

    const auto crc = [&] {
        Crypto::Crc32C sum;
        sum.process_bytes(data.data(), data.size());
        // The volatile store gives the checksum a use, so the compiler cannot drop the
        // calculation.
        volatile unsigned int sink = sum.checksum();
        (void)sink;
    };
    std::vector<Side> sides { Program(true, bytes, crc), Program(false, bytes, crc) };
    // CrcReference would hit an illegal instruction on a processor without SSE4.2, so its side is
    // added only after this check.
    if (CrcReferenceAvailable())
        sides.push_back({ bytes, [&] {
                             return Timed([&] {
                                 volatile unsigned int sink
                                     = CrcReference(data.data(), data.size());
                                 (void)sink;
                             });
                         } });
    const std::vector<Figure> figures = Interleaved(settings.runs, sides);
    const QString reference = QStringLiteral("crc32 instruction, plain loop");
    const QString name = QStringLiteral("CRC-32C, %1").arg(Size(bulk));
    // A third figure exists only if the reference ran, and it then serves both rows. Without it
    // the processor row is left out and the portable one stands without a reference.
    if (figures.size() > 2) {
        table.Add({ name + QStringLiteral(", portable"), BenchRow::Throughput, figures[0],
            figures[2], reference });
        table.Add({ name + QStringLiteral(", processor"), BenchRow::Throughput, figures[1],
            figures[2], reference });
    } else {
        table.Add({ name + QStringLiteral(", portable"), BenchRow::Throughput, figures[0],
            std::nullopt, QString() });
    }
    Crypto::ProcessorSupport::SetPortable(false);
}
