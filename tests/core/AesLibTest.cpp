/*
 * Checks zip AES encryption both ways: fixed streams from another tool must decrypt to Plain, and
 * streams made here must decrypt again. The helpers run TEncryption over memory buffers and turn a
 * failed decryption into nullopt, which an empty plaintext can't be mistaken for.
 */
#include "core/AesLib.h"

#include "support/Printers.h"

#include <QBuffer>

#include <gmock/gmock.h>

namespace {

const QByteArray Plain = "주문 1건: fried chicken, 18000 won, to be paid by card";

// The entries of archives made with: bsdtar --format zip --options zip:compression=store,zip:encryption=aes<bits>
const QByteArray Aes128 = QByteArray::fromHex(
    "9e3323d63c11dddf3e28a846286c950ec6b33b18b68a7e8227c28209cd19ec72adced1166912f86ebe0bd0738ba106497ab76d309a4a2922"
    "a685f3a596b9d50124a6d923fa7d54808623e33072");
const QByteArray Aes256 = QByteArray::fromHex(
    "568d2bd4c441e3380060bfb3a145f2448484abe19cc7cfdf179b1bc62a1b519d662d0598452ad7e33d07f5851832cbb4f2af9b5b402f1ee0"
    "3141a998596605f5a0f560b7eb96f3f7199d0ba9464f8ddccb89188702");

// DecryptStream is told of `missingBytes` more than the source holds: 100 on the 85 bytes of
// Aes256 claims 185, as for a truncated entry.
std::optional<QByteArray> decrypt(QByteArray stream, const QByteArray& password, int mode, qint64 missingBytes = 0)
{
    QBuffer source(&stream);
    QBuffer plain;
    source.open(QIODevice::ReadOnly);
    plain.open(QIODevice::WriteOnly);
    const bool ok = TEncryption(password, mode, 7).DecryptStream(source, &plain, stream.size() + missingBytes);
    return ok ? std::optional(plain.data()) : std::nullopt;
}

QByteArray encrypt(QByteArray plain, const QByteArray& password)
{
    QBuffer source(&plain);
    QBuffer stream;
    source.open(QIODevice::ReadOnly);
    stream.open(QIODevice::WriteOnly);
    EXPECT_TRUE(TEncryption(password, 0, 8).EncryptStream(source, stream));
    return stream.data();
}

} // namespace

TEST(AesLib, DecryptsWhatAnotherToolMade)
{
    EXPECT_EQ(decrypt(Aes128, "secret", 0), Plain);
    // Mode 0 would take the key size from the password's length, and "secret" is too short for 256
    // bits.
    EXPECT_EQ(decrypt(Aes256, "secret", 3), Plain);
}

TEST(AesLib, RefusesAWrongPasswordAChangedByteAndAShortStream)
{
    EXPECT_EQ(decrypt(Aes256, "Secret", 3), std::nullopt);
    EXPECT_EQ(decrypt(Aes256, "secret", 3, 100), std::nullopt);
    // One flipped bit per byte reaches the salt, the password check, the ciphertext and the
    // authentication code in turn.
    for (qsizetype index = 0; index < Aes128.size(); ++index) {
        QByteArray changed = Aes128;
        changed[index] = static_cast<char>(changed[index] ^ 1);
        EXPECT_EQ(decrypt(changed, "secret", 1), std::nullopt) << index;
    }
}

TEST(AesLib, OneObjectServesStreamsOfDifferentKeySizes)
{
    TEncryption cipher("secret", 1, 64);
    for (auto [mode, stream] : {std::pair{3, Aes256}, {1, Aes128}}) {
        QBuffer source(&stream);
        source.open(QIODevice::ReadOnly);
        cipher.setKeyMode(mode);
        EXPECT_TRUE(cipher.DecryptStream(source, nullptr, stream.size())) << mode;
    }
}

TEST(AesLib, ThePasswordsLengthChoosesTheKeySize)
{
    // The overhead is the salt (8, 12 or 16 bytes), 2 bytes of password check and 10 of
    // authentication code: 8 + 2 + 10 = 20 for 128 bits.
    for (const auto& [length, overhead] : {std::pair{31, 20}, {32, 24}, {52, 28}}) {
        const QByteArray password(length, 'p');
        for (const QByteArray& plain : {QByteArray(), QByteArray(16, 'x'), Plain}) {
            const QByteArray stream = encrypt(plain, password);
            EXPECT_EQ(stream.size(), plain.size() + overhead);
            EXPECT_EQ(decrypt(stream, password, 0), plain);
        }
    }
    // Password bytes past the 128th make no difference.
    EXPECT_EQ(decrypt(encrypt(Plain, QByteArray(200, 'p')), QByteArray(128, 'p'), 0), Plain);
    // The salt must be fresh each time, or equal passwords would repeat the keystream.
    EXPECT_NE(encrypt(Plain, "p"), encrypt(Plain, "p"));
}
