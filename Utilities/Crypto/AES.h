#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Utilities::Crypto {

// The AES block cipher with a 128-, 192- or 256-bit key in four modes of operation. The object
// keeps the chaining value (the initialisation vector) and carries it from call to call, so one
// object serves one thread at a time. Every failure throws KorvelException with a code of
// 0x1002004 to 0x1002008 and an empty message.
class AES
{
public:
    // One column of a block: 4 bytes.
    using word32_t = std::array<unsigned char, 4>;
    // One 16-byte block as four columns, each a word with row 0 as its least significant byte;
    // byte i stands in column i / 4, row i % 4.
    using state_t = std::array<std::uint32_t, 4>;

    enum CipherMode { ECB = 0, CBC = 1, CFB = 2, OFB = 3 };

    explicit AES(const std::vector<unsigned char>& key);
    AES(const unsigned char* key, int length);
    AES(const unsigned int* key, int wordCount);
    // Hexadecimal key text: 32, 48 or 64 digits.
    explicit AES(const char* hexKey);

    // Data lengths must be multiples of 16 bytes; the vector and string forms refuse empty data.
    std::vector<unsigned char> Encipher(
        const std::vector<unsigned char>& data, CipherMode mode) const;
    std::vector<unsigned char> Encipher(
        const unsigned char* data, unsigned long length, CipherMode mode) const;
    // The text filled up with zero bytes to the next multiple of 16.
    std::vector<unsigned char> Encipher(const std::string& text, CipherMode mode) const;
    std::string EncipherToHexString(
        const unsigned char* data, unsigned long length, CipherMode mode) const;
    std::string EncipherHexToHex(const std::string& hexText, CipherMode mode) const;

    std::vector<unsigned char> Decipher(
        const std::vector<unsigned char>& data, CipherMode mode) const;
    void Decipher(
        const unsigned char* in, unsigned char* out, unsigned long length, CipherMode mode) const;
    std::string DecipherString(const std::vector<unsigned char>& data, CipherMode mode) const;
    std::string DecipherHexToHex(const std::string& hexText, CipherMode mode);

    // The first 16 bytes become the initialisation vector and start a new chain.
    void SetIv(const unsigned char* iv, int length);
    void SetIv(const std::string& iv);
    void SetIvFromHexString(const std::string& hexIv);

    std::string GetKeyAsHexString() const;
    std::string GetExpandedKeyAsHexString() const;

private:
    static constexpr int cBlockSize = 16;

    // With the processor's AES instructions where ProcessorSupport allows them, and for a
    // 128-bit key the schedule on them too.
    void expandKey(const unsigned char* key, int length);
    void expandKeyPortably(const unsigned char* key);
    // The portable rounds run on whole columns through tables that merge SubBytes, ShiftRows
    // and MixColumns; deciphering uses the equivalent inverse cipher with its own round keys.
    void crypt(const unsigned char* in, unsigned char* out, unsigned long length, CipherMode mode,
        bool encipher) const;

    static unsigned char subByte(unsigned char value);
    static void mixColumn(word32_t& column);
    static unsigned char invSubByte(unsigned char value);
    static void invMixColumn(word32_t& column);
    static unsigned char gmul(unsigned char a, unsigned char b);

public:
    // The portable rounds' tables, made once for all objects.
    struct Tables;

private:
    static const Tables& tables();

    static std::vector<unsigned char> keyHex2Arr(const char* hexKey);
    static std::string keyArr2Hex(const std::vector<word32_t>& words, size_t count);
    static std::string vector2hex(const std::vector<unsigned char>& bytes);
    static std::string hex2msg(const std::string& hexText);
    static std::vector<unsigned char> hex2vector(const std::string& hexText);

    static const unsigned char sbox[256];
    static const unsigned char sboxinv[256];
    static const unsigned int rcon[11];
    static const char charBase[17];

    unsigned int mNk = 0;
    unsigned int mNr = 0;
    std::vector<word32_t> mExpandedKey;
    // The key schedule as column words, and its form for the inverse cipher.
    std::array<std::uint32_t, 60> mRoundKeys {};
    std::array<std::uint32_t, 60> mInverseRoundKeys {};
    // The same as bytes, as the AES instructions take them.
    bool mProcessorAes = false;
    std::array<unsigned char, 240> mKeyBytes {};
    std::array<unsigned char, 240> mInverseKeyBytes {};
    mutable std::array<unsigned char, cBlockSize> mIv {};
};

} // namespace Korvel::Utilities::Crypto
