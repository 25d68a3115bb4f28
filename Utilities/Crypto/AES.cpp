/*
 * Expands an AES key and enciphers or deciphers whole blocks, with hex text helpers around that. A
 * constructor checks the key length and has expandKey fill the round keys in the forms both
 * engines need. The Encipher and Decipher overloads end in crypt, which hands the blocks either to
 * AesInstructions or to the table rounds defined here, run by BlockModes. Both engines get mIv as
 * a writable pointer, so a call can change the start value of the next one: the order of calls on
 * an object matters, and they should not run at the same time.
 */
#include "Utilities/Crypto/AES.h"

#include "Utilities/Crypto/AesInstructions.h"
#include "Utilities/Crypto/BlockModes.h"
#include "Utilities/Crypto/ProcessorSupport.h"
#include "Utilities/System/KorvelException.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace Korvel::Utilities::Crypto {

// The portable rounds' tables and both boxes in one object, so that the rounds reach all of them
// from one address.
struct AES::Tables
{
    // The round's column for a byte in row 0, written twice: the four bytes from offset
    // (4 - r) & 3 on are its column for a byte in row r. One table in place of four keeps the
    // lookups in fewer cache lines.
    using RoundTable = unsigned char[256][8];

    // SubBytes and MixColumns in one lookup. Byte 0 has the box value 0x63, so its entry is c6 63
    // 63 a5 twice; offset 3 gives a5 c6 63 63, the column for row 1.
    RoundTable forward;
    RoundTable inverse;
    // The plain boxes serve the last round, which has no column mixing.
    unsigned char box[256];
    unsigned char inverseBox[256];
};

namespace {

constexpr int cWrongKeyLength = 0x1002004;
constexpr int cBadKeyDigit = 0x1002005;
constexpr int cBadIv = 0x1002006;
constexpr int cBadHexText = 0x1002007;
constexpr int cBadDataLength = 0x1002008;

// The message is empty, so the code alone tells a caller what went wrong.
[[noreturn]] void Fail(int code)
{
    throw KorvelException(code, std::string());
}

// Accepts both cases: 'b' and 'B' give 11. The result -1 must be tested before the digit is used.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Pairs of digits, high digit first; false for a character that is not a digit.
bool DecodeHex(const char* text, size_t length, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    // A single digit left at the end would be ignored, so the callers refuse odd lengths first.
    for (size_t i = 0; i + 1 < length; i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        // "3f" gives 3 * 16 + 15 = 63.
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

// The three AES key sizes, 128, 192 and 256 bits.
bool IsKeyLength(size_t bytes)
{
    return bytes == 16 || bytes == 24 || bytes == 32;
}

// Columns are words with row 0 in the low byte, so that on a little-endian processor a column
// loads and stores as one move.
std::uint32_t Word(const unsigned char* bytes)
{
    return qFromLittleEndian<std::uint32_t>(bytes);
}

void PutWord(std::uint32_t word, unsigned char* bytes)
{
    qToLittleEndian(word, bytes);
}

std::uint32_t ColumnWord(const AES::word32_t& column)
{
    return Word(column.data());
}

// Row 0 is the low byte: row 1 of 0x44332211 is 0x22.
std::size_t Byte(std::uint32_t word, int row)
{
    return (word >> (8 * row)) & 0xFF;
}

// One round: row r of column c goes to column c - step * r (ShiftRows, or InvShiftRows with
// step 3) through the table. Taken column by column, so that each column's register is free
// once its four bytes are out.
template <int step>
[[gnu::always_inline]] inline AES::state_t Round(
    const AES::state_t& s, const AES::Tables::RoundTable& table, const std::uint32_t* key)
{
    // Starting from the round key saves a separate key step, as the order of XORs does not matter.
    AES::state_t next { key[0], key[1], key[2], key[3] };
    // The mask wraps the column: with step 1, row 1 of column 0 goes to (0 - 1) & 3 = 3, with step
    // 3 to (0 - 3) & 3 = 1. The four bytes read end at offset 6 at most, inside the 8-byte entry.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            next[(c - step * r) & 3] ^= Word(table[Byte(s[c], r)] + ((4 - r) & 3));
    return next;
}

// The last round, which only substitutes.
template <int step>
[[gnu::always_inline]] inline AES::state_t LastRound(
    const AES::state_t& s, const unsigned char* box, const std::uint32_t* key)
{
    AES::state_t next { key[0], key[1], key[2], key[3] };
    // Each box value is shifted back into the row it came from, since nothing mixes the rows here.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            next[(c - step * r) & 3] ^= std::uint32_t(box[Byte(s[c], r)]) << (8 * r);
    return next;
}

// The rounds on the tables: the cipher with its round keys, the inverse cipher (step 3 in
// ShiftRows) with its own. The number of rounds is a constant, which keeps the blocks in
// registers through the round loop; n blocks go through each round together, so that their
// table lookups overlap.
template <unsigned int rounds> class TableEngine
{
public:
    using Block = AES::state_t;
    // The number of blocks this engine offers to take through the rounds together.
    static constexpr std::size_t cLanes = 2;

    // Stores addresses, not copies: the round keys and tables must outlive the engine.
    TableEngine(
        const std::uint32_t* keys, const std::uint32_t* inverseKeys, const AES::Tables& tables)
        : mKeys(keys)
        , mInverseKeys(inverseKeys)
        , mTables(tables)
    {
    }

    static Block Load(const unsigned char* bytes)
    {
        return { Word(bytes), Word(bytes + 4), Word(bytes + 8), Word(bytes + 12) };
    }

    static void Store(const Block& block, unsigned char* bytes)
    {
        for (int c = 0; c < 4; ++c)
            PutWord(block[c], bytes + 4 * c);
    }

    static Block Xor(const Block& a, const Block& b)
    {
        return { a[0] ^ b[0], a[1] ^ b[1], a[2] ^ b[2], a[3] ^ b[3] };
    }

    // Step, round keys, table and box are chosen together, because a mixture of the two directions
    // would give neither cipher.
    template <bool encipher, std::size_t n> [[gnu::always_inline]] void Rounds(Block* blocks) const
    {
        if constexpr (encipher)
            Run<1, n>(blocks, mKeys, mTables.forward, mTables.box);
        else
            Run<3, n>(blocks, mInverseKeys, mTables.inverse, mTables.inverseBox);
    }

private:
    template <int step, std::size_t n>
    [[gnu::always_inline]] static void Run(Block* blocks, const std::uint32_t* key,
        const AES::Tables::RoundTable& table, const unsigned char* box)
    {
        // The first key is added before any round. With 10 rounds this uses words 0 to 3, the loop
        // below words 4 to 39 and the last round words 40 to 43.
        for (std::size_t b = 0; b < n; ++b)
            blocks[b] = Xor(blocks[b], { key[0], key[1], key[2], key[3] });
        for (unsigned int round = 1; round < rounds; ++round)
            for (std::size_t b = 0; b < n; ++b)
                blocks[b] = Round<step>(blocks[b], table, key + 4 * round);
        for (std::size_t b = 0; b < n; ++b)
            blocks[b] = LastRound<step>(blocks[b], box, key + 4 * rounds);
    }

    // Both point to 4 * (rounds + 1) words, 44 for 10 rounds.
    const std::uint32_t* mKeys;
    const std::uint32_t* mInverseKeys;
    const AES::Tables& mTables;
};

// The modes on the tables for the key's number of rounds.
template <unsigned int rounds>
void TableCrypt(const std::uint32_t* keys, const std::uint32_t* inverseKeys, AES::CipherMode mode,
    bool encipher, const unsigned char* in, unsigned char* out, std::size_t blocks,
    unsigned char* iv, const AES::Tables& tables)
{
    // The engine is a temporary for this one call; iv is passed on writable for the chained modes.
    BlockModes<TableEngine<rounds>>::Crypt(
        TableEngine<rounds>(keys, inverseKeys, tables), mode, encipher, in, out, blocks, iv);
}

} // namespace

// clang-format off
const unsigned char AES::sbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};
// clang-format on

// clang-format off
const unsigned char AES::sboxinv[256] = {
    0x52, 0x09, 0x6a, 0xd5, 0x30, 0x36, 0xa5, 0x38, 0xbf, 0x40, 0xa3, 0x9e, 0x81, 0xf3, 0xd7, 0xfb,
    0x7c, 0xe3, 0x39, 0x82, 0x9b, 0x2f, 0xff, 0x87, 0x34, 0x8e, 0x43, 0x44, 0xc4, 0xde, 0xe9, 0xcb,
    0x54, 0x7b, 0x94, 0x32, 0xa6, 0xc2, 0x23, 0x3d, 0xee, 0x4c, 0x95, 0x0b, 0x42, 0xfa, 0xc3, 0x4e,
    0x08, 0x2e, 0xa1, 0x66, 0x28, 0xd9, 0x24, 0xb2, 0x76, 0x5b, 0xa2, 0x49, 0x6d, 0x8b, 0xd1, 0x25,
    0x72, 0xf8, 0xf6, 0x64, 0x86, 0x68, 0x98, 0x16, 0xd4, 0xa4, 0x5c, 0xcc, 0x5d, 0x65, 0xb6, 0x92,
    0x6c, 0x70, 0x48, 0x50, 0xfd, 0xed, 0xb9, 0xda, 0x5e, 0x15, 0x46, 0x57, 0xa7, 0x8d, 0x9d, 0x84,
    0x90, 0xd8, 0xab, 0x00, 0x8c, 0xbc, 0xd3, 0x0a, 0xf7, 0xe4, 0x58, 0x05, 0xb8, 0xb3, 0x45, 0x06,
    0xd0, 0x2c, 0x1e, 0x8f, 0xca, 0x3f, 0x0f, 0x02, 0xc1, 0xaf, 0xbd, 0x03, 0x01, 0x13, 0x8a, 0x6b,
    0x3a, 0x91, 0x11, 0x41, 0x4f, 0x67, 0xdc, 0xea, 0x97, 0xf2, 0xcf, 0xce, 0xf0, 0xb4, 0xe6, 0x73,
    0x96, 0xac, 0x74, 0x22, 0xe7, 0xad, 0x35, 0x85, 0xe2, 0xf9, 0x37, 0xe8, 0x1c, 0x75, 0xdf, 0x6e,
    0x47, 0xf1, 0x1a, 0x71, 0x1d, 0x29, 0xc5, 0x89, 0x6f, 0xb7, 0x62, 0x0e, 0xaa, 0x18, 0xbe, 0x1b,
    0xfc, 0x56, 0x3e, 0x4b, 0xc6, 0xd2, 0x79, 0x20, 0x9a, 0xdb, 0xc0, 0xfe, 0x78, 0xcd, 0x5a, 0xf4,
    0x1f, 0xdd, 0xa8, 0x33, 0x88, 0x07, 0xc7, 0x31, 0xb1, 0x12, 0x10, 0x59, 0x27, 0x80, 0xec, 0x5f,
    0x60, 0x51, 0x7f, 0xa9, 0x19, 0xb5, 0x4a, 0x0d, 0x2d, 0xe5, 0x7a, 0x9f, 0x93, 0xc9, 0x9c, 0xef,
    0xa0, 0xe0, 0x3b, 0x4d, 0xae, 0x2a, 0xf5, 0xb0, 0xc8, 0xeb, 0xbb, 0x3c, 0x83, 0x53, 0x99, 0x61,
    0x17, 0x2b, 0x04, 0x7e, 0xba, 0x77, 0xd6, 0x26, 0xe1, 0x69, 0x14, 0x63, 0x55, 0x21, 0x0c, 0x7d,
};
// clang-format on

const unsigned int AES::rcon[11]
    = { 0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36 };

// Hex output is lower case, while input may be in either case.
const char AES::charBase[17] = "0123456789abcdef";

AES::AES(const std::vector<unsigned char>& key)
    : AES(key.data(), static_cast<int>(key.size()))
{
}

// The length counts bytes. It is checked first because expandKey derives the size of everything
// else from it.
AES::AES(const unsigned char* key, int length)
{
    if (length < 0 || !IsKeyLength(static_cast<size_t>(length)))
        Fail(cWrongKeyLength);
    expandKey(key, length);
}

AES::AES(const unsigned int* key, int wordCount)
{
    if (wordCount < 0 || !IsKeyLength(static_cast<size_t>(wordCount) * 4))
        Fail(cWrongKeyLength);
    std::vector<unsigned char> bytes(static_cast<size_t>(wordCount) * 4);
    // Takes the words as they lie in memory: on a little-endian processor 0x03020100 supplies the
    // key bytes 00 01 02 03.
    std::memcpy(bytes.data(), key, bytes.size());
    expandKey(bytes.data(), static_cast<int>(bytes.size()));
}

AES::AES(const char* hexKey)
{
    // Throws for a bad length or digit, so expandKey sees only complete keys.
    const std::vector<unsigned char> key = keyHex2Arr(hexKey);
    expandKey(key.data(), static_cast<int>(key.size()));
}

std::vector<unsigned char> AES::Encipher(
    const std::vector<unsigned char>& data, CipherMode mode) const
{
    // Empty data is an error here; the pointer overload has no such check.
    if (data.empty())
        Fail(cBadDataLength);
    return Encipher(data.data(), data.size(), mode);
}

std::vector<unsigned char> AES::Encipher(
    const unsigned char* data, unsigned long length, CipherMode mode) const
{
    // Nothing is padded here: the output is as long as the input, and crypt refuses a length that
    // is not a whole number of blocks.
    std::vector<unsigned char> out(length);
    crypt(data, out.data(), length, mode, true);
    return out;
}

std::vector<unsigned char> AES::Encipher(const std::string& text, CipherMode mode) const
{
    if (text.empty())
        Fail(cBadDataLength);
    std::vector<unsigned char> data(text.begin(), text.end());
    // Rounds up to whole 16-byte blocks with zero bytes: 5 becomes (5 + 15) / 16 * 16 = 16, 16
    // stays 16 and 17 becomes 32. The original length is not stored anywhere.
    data.resize((data.size() + cBlockSize - 1) / cBlockSize * cBlockSize, 0);
    return Encipher(data, mode);
}

std::string AES::EncipherToHexString(
    const unsigned char* data, unsigned long length, CipherMode mode) const
{
    return vector2hex(Encipher(data, length, mode));
}

std::string AES::EncipherHexToHex(const std::string& hexText, CipherMode mode) const
{
    // hex2msg returns a string, so the padding overload is chosen: "0102" is filled up to one
    // block and gives 32 digits.
    return vector2hex(Encipher(hex2msg(hexText), mode));
}

std::vector<unsigned char> AES::Decipher(
    const std::vector<unsigned char>& data, CipherMode mode) const
{
    // Sized before the call, because the pointer overload writes straight into it.
    std::vector<unsigned char> out(data.size());
    Decipher(data.data(), out.data(), data.size(), mode);
    return out;
}

void AES::Decipher(
    const unsigned char* in, unsigned char* out, unsigned long length, CipherMode mode) const
{
    crypt(in, out, length, mode, false);
}

std::string AES::DecipherString(const std::vector<unsigned char>& data, CipherMode mode) const
{
    const std::vector<unsigned char> plain = Decipher(data, mode);
    // Zero bytes added as padding by Encipher stay in the text; its size is that of the data.
    return std::string(plain.begin(), plain.end());
}

std::string AES::DecipherHexToHex(const std::string& hexText, CipherMode mode)
{
    // Goes through a vector, not a string, so nothing is padded: the text must decode to whole
    // blocks.
    return vector2hex(Decipher(hex2vector(hexText), mode));
}

void AES::SetIv(const unsigned char* iv, int length)
{
    // Too short is an error, while bytes beyond the first block are ignored.
    if (length < cBlockSize)
        Fail(cBadIv);
    std::memcpy(mIv.data(), iv, cBlockSize);
}

void AES::SetIv(const std::string& iv)
{
    // Takes the characters themselves as bytes. An IV written as hex digits belongs in
    // SetIvFromHexString, otherwise its first 16 characters would become the IV.
    SetIv(reinterpret_cast<const unsigned char*>(iv.data()), static_cast<int>(iv.size()));
}

void AES::SetIvFromHexString(const std::string& hexIv)
{
    SetIv(hex2msg(hexIv));
}

std::string AES::GetKeyAsHexString() const
{
    // The schedule begins with the key itself, so its first mNk words are the key.
    return keyArr2Hex(mExpandedKey, mNk);
}

std::string AES::GetExpandedKeyAsHexString() const
{
    // A 16-byte key gives 44 words and so 352 digits.
    return keyArr2Hex(mExpandedKey, mExpandedKey.size());
}

void AES::expandKey(const unsigned char* key, int length)
{
    // Key lengths of 16, 24 and 32 bytes give 4, 6 and 8 words, 10, 12 and 14 rounds and 44, 52
    // and 60 round key words.
    mNk = static_cast<unsigned int>(length) / 4;
    mNr = mNk + 6;
    const unsigned int total = (mNr + 1) * 4;
    mExpandedKey.assign(total, word32_t {});
    // Decided once per object; crypt relies on it, because the inverse key bytes are filled only
    // when it is set.
    mProcessorAes = ProcessorSupport::UsesAes();
    // The processor path expands 16-byte keys only; longer ones are expanded portably even if the
    // processor runs the rounds. Each branch then copies its result into the other form, so
    // mExpandedKey and mKeyBytes agree.
    if (mProcessorAes && mNk == 4) {
        AesInstructions::ExpandKey128(key, mKeyBytes.data());
        for (unsigned int i = 0; i < total; ++i)
            std::memcpy(mExpandedKey[i].data(), mKeyBytes.data() + 4 * i, 4);
    } else {
        expandKeyPortably(key);
        for (unsigned int i = 0; i < total; ++i)
            std::memcpy(mKeyBytes.data() + 4 * i, mExpandedKey[i].data(), 4);
    }
    // Must follow the expansion, since it reads mKeyBytes.
    if (mProcessorAes)
        AesInstructions::InverseKeys(mKeyBytes.data(), mNr, mInverseKeyBytes.data());

    // The inverse cipher takes the round keys in reverse order, the inner ones mixed by
    // InvMixColumns.
    for (unsigned int i = 0; i < total; ++i)
        mRoundKeys[i] = ColumnWord(mExpandedKey[i]);
    // Mixing is linear, so a mixed key can be added after the table lookup, which already contains
    // InvMixColumns. With 10 rounds, round 0 takes words 40 to 43 unmixed, round 1 words 36 to 39
    // mixed, and round 10 words 0 to 3 unmixed.
    for (unsigned int round = 0; round <= mNr; ++round) {
        for (unsigned int c = 0; c < 4; ++c) {
            // A copy, because mExpandedKey must stay unmixed for the hex output.
            word32_t column = mExpandedKey[(mNr - round) * 4 + c];
            if (round > 0 && round < mNr)
                invMixColumn(column);
            mInverseRoundKeys[round * 4 + c] = ColumnWord(column);
        }
    }
}

// Needs mNk, mNr and the size of mExpandedKey set by expandKey. The key fills the first mNk words;
// each later word is the one mNk places before it XORed with temp, made from its direct
// predecessor.
void AES::expandKeyPortably(const unsigned char* key)
{
    const unsigned int total = (mNr + 1) * 4;
    for (unsigned int i = 0; i < mNk; ++i)
        std::memcpy(mExpandedKey[i].data(), key + 4 * i, 4);
    for (unsigned int i = mNk; i < total; ++i) {

        word32_t temp = mExpandedKey[i - 1];
        if (i % mNk == 0) {
            // RotWord, SubWord, then the round constant.
            temp = { subByte(temp[1]), subByte(temp[2]), subByte(temp[3]), subByte(temp[0]) };
            // The index runs from 1, as i starts at mNk, to 10 for word 40 of a 16-byte key, the
            // last entry of rcon.
            temp[0] ^= static_cast<unsigned char>(rcon[i / mNk] & 0xFF);
        } else if (mNk > 6 && i % mNk == 4) {
            // Applies to 32-byte keys only: words 12, 20, 28 and so on get an extra substitution
            // without rotation or constant.
            for (unsigned char& byte : temp)
                byte = subByte(byte);
        }
        for (int b = 0; b < 4; ++b)
            mExpandedKey[i][b] = mExpandedKey[i - mNk][b] ^ temp[b];
    }
}

const AES::Tables& AES::tables()
{
    // Built on the first call, by one thread even if several arrive together, and then shared by
    // all objects. crypt asks for it only on the portable path.
    static const Tables made = [] {
        Tables tables {};
        for (int value = 0; value < 256; ++value) {
            // With the other rows zero, mixing yields just this byte's share of a column; the
            // rounds XOR four such shares together.
            word32_t forward { subByte(static_cast<unsigned char>(value)), 0, 0, 0 };
            mixColumn(forward);
            word32_t inverse { invSubByte(static_cast<unsigned char>(value)), 0, 0, 0 };
            invMixColumn(inverse);
            for (int half = 0; half < 8; half += 4) {
                std::memcpy(tables.forward[value] + half, forward.data(), 4);
                std::memcpy(tables.inverse[value] + half, inverse.data(), 4);
            }
        }
        std::memcpy(tables.box, sbox, sizeof sbox);
        std::memcpy(tables.inverseBox, sboxinv, sizeof sboxinv);
        return tables;
    }();
    return made;
}

// Checks the length before anything is read or the chain changes: a length that is not a
// whole number of blocks would read past the end of the input.
void AES::crypt(const unsigned char* in, unsigned char* out, unsigned long length, CipherMode mode,
    bool encipher) const
{
    if (length % cBlockSize != 0)
        Fail(cBadDataLength);
    const std::size_t blocks = length / cBlockSize;
    // Uses the byte form of the round keys, the table rounds below the word form.
    if (mProcessorAes) {
        AesInstructions::Crypt(mKeyBytes.data(), mInverseKeyBytes.data(), mNr, mode, encipher, in,
            out, blocks, mIv.data());
        return;
    }
    // Turns the run-time number of rounds into the template's constant. The constructors admit
    // three key sizes, so what is neither 10 nor 12 is 14.
    const auto run = mNr == 10 ? TableCrypt<10> : mNr == 12 ? TableCrypt<12> : TableCrypt<14>;
    run(mRoundKeys.data(), mInverseRoundKeys.data(), mode, encipher, in, out, blocks, mIv.data(),
        tables());
}

unsigned char AES::subByte(unsigned char value)
{
    return sbox[value];
}

void AES::mixColumn(word32_t& column)
{
    // The old column must be kept, since each new byte depends on all four old ones. db 13 53 45
    // becomes 8e 4d a1 bc; its first byte is ad ^ 35 ^ 53 ^ 45.
    const word32_t a = column;
    column[0] = gmul(a[0], 2) ^ gmul(a[1], 3) ^ a[2] ^ a[3];
    column[1] = a[0] ^ gmul(a[1], 2) ^ gmul(a[2], 3) ^ a[3];
    column[2] = a[0] ^ a[1] ^ gmul(a[2], 2) ^ gmul(a[3], 3);
    column[3] = gmul(a[0], 3) ^ a[1] ^ a[2] ^ gmul(a[3], 2);
}

unsigned char AES::invSubByte(unsigned char value)
{
    return sboxinv[value];
}

// Undoes mixColumn: 8e 4d a1 bc becomes db 13 53 45 again.
void AES::invMixColumn(word32_t& column)
{
    const word32_t a = column;
    column[0] = gmul(a[0], 0x0e) ^ gmul(a[1], 0x0b) ^ gmul(a[2], 0x0d) ^ gmul(a[3], 0x09);
    column[1] = gmul(a[0], 0x09) ^ gmul(a[1], 0x0e) ^ gmul(a[2], 0x0b) ^ gmul(a[3], 0x0d);
    column[2] = gmul(a[0], 0x0d) ^ gmul(a[1], 0x09) ^ gmul(a[2], 0x0e) ^ gmul(a[3], 0x0b);
    column[3] = gmul(a[0], 0x0b) ^ gmul(a[1], 0x0d) ^ gmul(a[2], 0x09) ^ gmul(a[3], 0x0e);
}

// Multiplies in the AES byte field by shifting and adding, where adding is XOR. For 0x80 times 3,
// bit 0 adds 0x80, doubling overflows and leaves 0x1b, and bit 1 adds that: 0x9b.
unsigned char AES::gmul(unsigned char a, unsigned char b)
{
    unsigned char product = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (b & 1)
            product ^= a;
        // Read before the shift drops the top bit; the overflow is then reduced with 0x1b.
        const bool carry = a & 0x80;
        a = static_cast<unsigned char>(a << 1);
        if (carry)
            a ^= 0x1b;
        b >>= 1;
    }
    return product;
}

std::vector<unsigned char> AES::keyHex2Arr(const char* hexKey)
{
    // A null pointer counts as empty and fails by its length, before any digit is read. Valid keys
    // have 32, 48 or 64 digits.
    const size_t length = hexKey ? std::strlen(hexKey) : 0;
    if (length % 2 != 0 || !IsKeyLength(length / 2))
        Fail(cWrongKeyLength);
    std::vector<unsigned char> key;
    if (!DecodeHex(hexKey, length, key))
        Fail(cBadKeyDigit);
    return key;
}

// count is in words and must not exceed words.size(); each word gives 8 digits.
std::string AES::keyArr2Hex(const std::vector<word32_t>& words, size_t count)
{
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i < count; ++i)
        bytes.insert(bytes.end(), words[i].begin(), words[i].end());
    return vector2hex(bytes);
}

std::string AES::vector2hex(const std::vector<unsigned char>& bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        // High digit first, as DecodeHex expects it: 0x3f gives "3f".
        text.push_back(charBase[byte >> 4]);
        text.push_back(charBase[byte & 0x0F]);
    }
    return text;
}

// The string holds raw bytes and may contain zeros, so use its size and not a terminator. Empty
// text fails with cBadIv here, with cBadDataLength in hex2vector.
std::string AES::hex2msg(const std::string& hexText)
{
    if (hexText.empty())
        Fail(cBadIv);
    std::vector<unsigned char> bytes;
    if (hexText.size() % 2 != 0 || !DecodeHex(hexText.data(), hexText.size(), bytes))
        Fail(cBadHexText);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<unsigned char> AES::hex2vector(const std::string& hexText)
{
    if (hexText.empty())
        Fail(cBadDataLength);
    std::vector<unsigned char> bytes;
    // The odd length must be caught here, as DecodeHex would drop the last digit silently.
    if (hexText.size() % 2 != 0 || !DecodeHex(hexText.data(), hexText.size(), bytes))
        Fail(cBadHexText);
    return bytes;
}

} // namespace Korvel::Utilities::Crypto
