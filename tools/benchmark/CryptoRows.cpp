#include "CryptoRows.h"
#include "OpensslReference.h"
#include "TestData.h"

#include "Utilities/Crypto/AES.h"
#include "Utilities/Crypto/Base64.h"
#include "Utilities/Crypto/Crc.h"
#include "Utilities/Crypto/HMAC.h"
#include "Utilities/Crypto/PBKDF2.h"
#include "Utilities/Crypto/SHA1.h"

namespace Crypto = Korvel::Utilities::Crypto;

namespace {

const QString cSoftware = QStringLiteral("OpenSSL, software path");
const QString cExtensions = QStringLiteral("OpenSSL, processor extensions");

const std::vector<unsigned char> cKey { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
const unsigned char cIv[16] = { 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };

QString Size(unsigned long bytes)
{
    if (bytes >= (1ul << 20) && bytes % (1ul << 20) == 0)
        return QStringLiteral("%1 MiB").arg(bytes >> 20);
    return QStringLiteral("%1 KiB").arg(bytes >> 10);
}

// The program's figure against OpenSSL's software path and against OpenSSL with every
// extension of the processor, in two rows.
void AddBulkRows(BenchTable& table, const BenchSettings& settings, const QString& program,
    const QString& title, const QString& reference, const Figure& project,
    const std::vector<unsigned char>& data)
{
    const QString name = QStringLiteral("%1, %2").arg(title, Size(data.size()));
    table.Add({ name, BenchRow::Throughput, project,
        OpensslReference::SoftwarePath(program, reference, data.size(), settings.runs),
        cSoftware });
    table.Add({ name, BenchRow::Throughput, project,
        OpensslReference::Bulk(reference, data, settings.runs), cExtensions });
}

} // namespace

void AddCryptoRows(BenchTable& table, const BenchSettings& settings, const QString& program)
{
    const int runs = settings.runs;
    const std::vector<unsigned char> data = TestData::Random(settings.bulkBytes, 16);
    const double bytes = double(data.size());

    const Figure encipher = Measure(runs, bytes, [&] {
        Crypto::AES aes(cKey);
        aes.SetIv(cIv, sizeof cIv);
        aes.Encipher(data, Crypto::AES::CBC);
    });
    AddBulkRows(table, settings, program, QStringLiteral("AES-128-CBC encipher"),
        QStringLiteral("aes-encipher"), encipher, data);
    const Figure decipher = Measure(runs, bytes, [&] {
        Crypto::AES aes(cKey);
        aes.SetIv(cIv, sizeof cIv);
        aes.Decipher(data, Crypto::AES::CBC);
    });
    AddBulkRows(table, settings, program, QStringLiteral("AES-128-CBC decipher"),
        QStringLiteral("aes-decipher"), decipher, data);
    const Figure sha1 = Measure(runs, bytes, [&] {
        unsigned int digest[5];
        Crypto::SHA1(data.data(), static_cast<unsigned int>(data.size()), digest);
    });
    AddBulkRows(
        table, settings, program, QStringLiteral("SHA-1"), QStringLiteral("sha1"), sha1, data);

    // The container's key: an 8-byte chip identifier, a 4-byte serial number, 1024 rounds.
    const int keyBatch = settings.quick ? 2 : 50;
    const std::vector<unsigned char> chip = TestData::ChipId();
    const std::vector<unsigned char> salt { 0, 0, 0x30, 0x39 };
    table.Add({ QStringLiteral("PBKDF2-HMAC-SHA1, 1024 rounds, 16 bytes"), BenchRow::Cost,
        Measure(runs, keyBatch,
            [&] {
                unsigned char key[16];
                for (int i = 0; i < keyBatch; ++i)
                    Crypto::PBKDF2_SHA1(chip, salt, 1024, key, sizeof key);
            }),
        OpensslReference::Pbkdf2(runs, keyBatch), QStringLiteral("OpenSSL") });

    const int macBatch = settings.quick ? 100 : 100000;
    const std::vector<unsigned char> message = TestData::Random(64, 64);
    table.Add({ QStringLiteral("HMAC-SHA1, 64-byte message"), BenchRow::Cost,
        Measure(runs, macBatch,
            [&] {
                unsigned int mac[5];
                for (int i = 0; i < macBatch; ++i)
                    Crypto::HMAC(message, cKey, mac);
            }),
        OpensslReference::Hmac(message, runs, macBatch), QStringLiteral("OpenSSL") });

    table.Add({ QStringLiteral("Base64 encode, %1").arg(Size(data.size())), BenchRow::Throughput,
        Measure(runs, bytes, [&] { Crypto::Base64::b64_ntop(data.data(), data.size()); }),
        OpensslReference::Base64Encode(data, runs), QStringLiteral("OpenSSL") });
    const std::string text = Crypto::Base64::b64_ntop(data.data(), data.size());
    table.Add({ QStringLiteral("Base64 decode, %1").arg(Size(data.size())), BenchRow::Throughput,
        Measure(runs, double(text.size()), [&] { Crypto::Base64::b64_pton(text.c_str()); }),
        OpensslReference::Base64Decode(text, runs), QStringLiteral("OpenSSL") });

    table.Add({ QStringLiteral("CRC-32C, %1").arg(Size(data.size())), BenchRow::Throughput,
        Measure(runs, bytes,
            [&] {
                Crypto::Crc32C crc;
                crc.process_bytes(data.data(), data.size());
                volatile unsigned int sink = crc.checksum();
                (void)sink;
            }),
        std::nullopt, QString() });
}
