/*
 * Runs the OpenSSL measures, either in this process or in a child started with some processor
 * capabilities masked. Make turns a measure's name into a callable on prepared inputs plus the
 * amount of work one call does, and both processes use it. A child first prints that amount, then
 * answers each line on its standard input with the seconds of one run. The parent must read the
 * first line before it asks for runs, and closing the child's input ends it.
 */
#include "OpensslReference.h"
#include "TestData.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace OpensslReference {

namespace {

// Clears the AES and carry-less multiply bits of the first capability word and the SHA bit of
// the second.
const char cSoftwarePathCapabilities[] = "~0x200000200000000:~0x20000000";
// Clears every extension that the first word's upper half (SSE3 to AVX) and the second word
// (AVX2, SHA and later) report.
const char cScalarCapabilities[] = "~0xFFFFFFFF00000000:~0xFFFFFFFFFFFFFFFF";

// Key and IV must equal the ones in CryptoRows.cpp, or the two sides would no longer do the same
// work.
const unsigned char cKey[16] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
const unsigned char cIv[16] = { 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };

// One run of a measure and its amount: bytes for the bulk measures, calls for the batched ones.
// The callables share ownership of their inputs, which therefore outlive Make.
struct Work
{
    double work;
    std::function<void()> run;
};

// Makes, keys and frees a context on each call. With padding off the output is as long as the
// input and no final block is due, but the input must be a multiple of 16 bytes. Its length must
// also fit an int. The context is freed before a failure is thrown, so it does not leak.
void Aes(bool encipher, const std::vector<unsigned char>& in, std::vector<unsigned char>& out)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    const bool ok = EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, cKey, cIv, encipher) == 1
        && EVP_CIPHER_CTX_set_padding(context, 0) == 1
        && EVP_CipherUpdate(context, out.data(), &written, in.data(), int(in.size())) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok)
        throw std::runtime_error("OpenSSL refused AES-128-CBC");
}

// HMAC-SHA1 under one key, its context made once and started again for every message.
class ReusedHmac
{
public:
    ReusedHmac()
        : mMac(EVP_MAC_fetch(nullptr, "HMAC", nullptr), EVP_MAC_free)
        , mContext(EVP_MAC_CTX_new(mMac.get()), EVP_MAC_CTX_free)
    {
        // A writable array because the parameter constructor takes a non-const pointer; the length
        // 0 passed with it makes OpenSSL measure the string itself.
        char digest[] = "SHA1";
        const OSSL_PARAM parameters[]
            = { OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                  OSSL_PARAM_construct_end() };
        if (!mContext || EVP_MAC_init(mContext.get(), cKey, sizeof cKey, parameters) != 1)
            throw std::runtime_error("OpenSSL refused HMAC-SHA1");
    }

    void Mac(const std::vector<unsigned char>& message, unsigned char* mac)
    {
        size_t length = 0;
        // A null key restarts the context under the key given in the constructor, which spares
        // hashing the pads for each message.
        EVP_MAC_init(mContext.get(), nullptr, 0, nullptr);
        EVP_MAC_update(mContext.get(), message.data(), message.size());
        // The size passed is EVP_MAX_MD_SIZE, so the caller's buffer must be at least that large
        // although SHA-1 fills just 20 bytes.
        EVP_MAC_final(mContext.get(), mac, &length, EVP_MAX_MD_SIZE);
    }

private:
    // Declared before mContext because the context is created from it; destruction runs in
    // reverse, so the context goes first.
    std::unique_ptr<EVP_MAC, void (*)(EVP_MAC*)> mMac;
    std::unique_ptr<EVP_MAC_CTX, void (*)(EVP_MAC_CTX*)> mContext;
};

// The inputs are made here, the same as the program's side makes them.
Work Make(const QString& name, unsigned long bytes, int batch)
{
    if (name == QLatin1String("pbkdf2")) {
        const auto chip = std::make_shared<std::vector<unsigned char>>(TestData::ChipId());
        return { double(batch), [chip, batch] {
                    const unsigned char salt[4] = { 0, 0, 0x30, 0x39 };
                    unsigned char key[16];
                    for (int i = 0; i < batch; ++i)
                        PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(chip->data()),
                            int(chip->size()), salt, sizeof salt, 1024, sizeof key, key);
                } };
    }
    if (name == QLatin1String("hmac") || name == QLatin1String("hmac-reused")) {
        const auto message
            = std::make_shared<std::vector<unsigned char>>(TestData::Random(bytes, 64));
        if (name == QLatin1String("hmac"))
            return { double(batch), [message, batch] {
                        unsigned char mac[EVP_MAX_MD_SIZE];
                        unsigned int length = 0;
                        for (int i = 0; i < batch; ++i)
                            HMAC(EVP_sha1(), cKey, sizeof cKey, message->data(), message->size(),
                                mac, &length);
                    } };
        const auto hmac = std::make_shared<ReusedHmac>();
        return { double(batch), [message, hmac, batch] {
                    unsigned char mac[EVP_MAX_MD_SIZE];
                    for (int i = 0; i < batch; ++i)
                        hmac->Mac(*message, mac);
                } };
    }
    const auto data = std::make_shared<std::vector<unsigned char>>(TestData::Random(bytes, 16));
    // One buffer size for ciphers, digest and Base64. For 16 MiB it is 5592405 * 4 + 16 = 22369636
    // bytes, enough for the 22369624 characters of Base64 and the terminating zero that
    // EVP_EncodeBlock adds.
    const auto out = std::make_shared<std::vector<unsigned char>>(data->size() / 3 * 4 + 16);
    const double size = double(data->size());
    if (name == QLatin1String("aes-encipher"))
        return { size, [data, out] { Aes(true, *data, *out); } };
    if (name == QLatin1String("aes-decipher"))
        return { size, [data, out] { Aes(false, *data, *out); } };
    if (name == QLatin1String("sha1"))
        return { size, [data, out] {
                    unsigned int length = 0;
                    EVP_Digest(
                        data->data(), data->size(), out->data(), &length, EVP_sha1(), nullptr);
                } };
    if (name == QLatin1String("base64-encode"))
        return { size,
            [data, out] { EVP_EncodeBlock(out->data(), data->data(), int(data->size())); } };
    if (name == QLatin1String("base64-decode")) {
        // The 5 extra bytes hold a last partial group of four characters and the terminating zero.
        // The resize then cuts the text to the length returned, which leaves the zero out, and all
        // this happens before any timing.
        const auto text = std::make_shared<std::vector<unsigned char>>(data->size() / 3 * 4 + 5);
        text->resize(size_t(EVP_EncodeBlock(text->data(), data->data(), int(data->size()))));
        return { double(text->size()),
            [text, out] { EVP_DecodeBlock(out->data(), text->data(), int(text->size())); } };
    }
    throw std::runtime_error("unknown reference " + name.toStdString());
}

} // namespace

Reference::Reference(
    const QString& program, const QString& name, Path path, unsigned long bytes, int batch)
{
    // No child is needed here: the inputs are made at once and Run times the work directly.
    if (path == Path::Extensions) {
        Work work = Make(name, bytes, batch);
        mWork = work.work;
        mLocal = std::move(work.run);
        return;
    }
    mChild = std::make_unique<QProcess>();
    // Setting a process environment replaces the inherited one, so it starts as a copy of this
    // process's and must be set before the start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OPENSSL_ia32cap"),
        QLatin1String(path == Path::Software ? cSoftwarePathCapabilities : cScalarCapabilities));
    mChild->setProcessEnvironment(environment);
    // Passes the child's error output through and keeps its standard output for the answers alone.
    mChild->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // RunChild reads the last three arguments by position: name, bytes, batch.
    mChild->start(program,
        { QStringLiteral("--reference"), name, QString::number(bytes), QString::number(batch) });
    if (!mChild->waitForStarted(-1))
        throw std::runtime_error("the reference process did not start");
    // The child's first answer is the work of a run.
    mWork = Answer();
}

Reference::~Reference()
{
    // End of input stops the child's read loop. Waiting for its exit matters because destroying a
    // QProcess that still runs kills the process.
    if (mChild) {
        mChild->closeWriteChannel();
        mChild->waitForFinished(-1);
    }
}

Side Reference::AsSide()
{
    // The side holds a pointer to this object, which must outlive it.
    return { mWork, [this] { return Run(); } };
}

double Reference::Run()
{
    // A child times its own run, so the trip through the pipes is not part of the figure on either
    // path.
    if (!mChild)
        return Timed(mLocal);
    mChild->write("run\n");
    return Answer();
}

double Reference::Answer()
{
    // Output can arrive in pieces, so this waits for a whole line. There is no timeout; a failed
    // wait means that no further answer will come.
    while (!mChild->canReadLine())
        if (!mChild->waitForReadyRead(-1))
            throw std::runtime_error("the reference process ended");
    return mChild->readLine().trimmed().toDouble();
}

int RunChild(const QStringList& arguments)
{
    if (arguments.size() != 3)
        return 2;
    const Work work = Make(arguments[0], arguments[1].toULong(), arguments[2].toInt());
    // 17 significant digits carry a double through text unchanged. The flush is needed because
    // output to a pipe is buffered, and the parent would wait for this line forever.
    std::printf("%.17g\n", work.work);
    std::fflush(stdout);
    std::string request;
    // Any line counts as a request, its text is not looked at; the loop ends when the parent
    // closes the pipe.
    while (std::getline(std::cin, request)) {
        std::printf("%.9f\n", Timed(work.run));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace OpensslReference
