/*
 * Encrypts and decrypts streams with a key stream of AES-encrypted block counters and checks them
 * with an HMAC. A header step calls setUpKeys, which derives the keys from password and salt and
 * creates FCryptCtx; the block calls advance its key stream and HMAC together, and a trailer step
 * takes the code and drops the context. Blocks must therefore pass in stream order between a
 * header and a trailer step. Failures travel as exceptions from require and become false in
 * falseOnError, but EncryptBlock and DecryptBlock throw when called directly.
 */
#include "core/AesLib.h"

#include <QIODevice>
#include <QMessageAuthenticationCode>
#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace {

constexpr qsizetype MaxPasswordSize = 128;
constexpr qsizetype VerifierSize = 2;
// Part of the format, like the verifier size: with another count the keys of existing streams
// would no longer match.
constexpr int KeyIterations = 1000;
constexpr int BlockSize = 16;

int chooseMode(int wanted, qsizetype passwordSize)
{
    if (wanted >= 1 && wanted <= 3)
        return wanted;
    // A password of 20 bytes gives mode 1, one of 40 bytes mode 2 and one of 48 bytes mode 3.
    return passwordSize < 32 ? 1 : passwordSize < 48 ? 2 : 3;
}

const uchar* bytesOf(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar*>(bytes.data());
}

uchar* writable(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

void wipe(QByteArray& secret)
{
    OPENSSL_cleanse(secret.data(), secret.size());
}

void require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("The cipher stream failed");
}

void writeAll(QIODevice& device, QByteArrayView bytes)
{
    require(device.write(bytes.data(), bytes.size()) == bytes.size());
}

bool nextBytesAre(QIODevice& device, const QByteArray& expected)
{
    const QByteArray found = device.read(expected.size());
    return found.size() == expected.size() && CRYPTO_memcmp(found.data(), expected.data(), expected.size()) == 0;
}

/// Runs a step that answers by itself, and answers false for it when it throws.
template <class Step>
bool falseOnError(Step step)
{
    try {
        return step();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

/// The key stream and the HMAC. The format counts its blocks little-endian, which OpenSSL's counter mode does not.
class TCrypt::Context {
public:
    Context(QByteArrayView cipherKey, QByteArrayView macKey)
        : mac(QCryptographicHash::Sha1, macKey.toByteArray())
    {
        const EVP_CIPHER* cipher = EVP_get_cipherbyname(qPrintable(QString("aes-%1-ecb").arg(cipherKey.size() * 8)));
        require(m_aes && EVP_EncryptInit_ex(m_aes.get(), cipher, nullptr, bytesOf(cipherKey), nullptr) == 1);
    }

    void applyKeyStream(std::span<char> bytes)
    {
        for (char& byte : bytes) {
            if (m_used == BlockSize)
                nextBlock();
            byte = static_cast<char>(byte ^ m_keyStream[m_used++]);
        }
    }

    QMessageAuthenticationCode mac;

private:
    void nextBlock()
    {
        std::array<uchar, BlockSize> counter{};
        // Counted up before use, so the first counter block is a 1 followed by fifteen zero bytes.
        qToLittleEndian(++m_blockNumber, counter.data());
        int written = 0;
        require(EVP_EncryptUpdate(m_aes.get(), m_keyStream.data(), &written, counter.data(), BlockSize) == 1);
        m_used = 0;
    }

    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> m_aes{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    std::array<uchar, BlockSize> m_keyStream{};
    quint64 m_blockNumber = 0;
    // Starts as used up, so the first byte makes the first block. The position lasts between
    // calls, which lets a piece end inside a block.
    int m_used = BlockSize;
};

// FMode is computed from FPwd, so FPwd must stay declared before it. The buffer holds at least one
// byte, since with none the loop of EncryptStream would not end.
TCrypt::TCrypt(const QByteArray& Password, int AMode, qsizetype ABufSize)
    : CBuffer(std::max<qsizetype>(1, ABufSize), '\0')
    , FPwd(Password.left(MaxPasswordSize))
    , FMode(chooseMode(AMode, FPwd.size()))
{
}

TCrypt::~TCrypt()
{
    wipe(FPwd);
    wipe(CBuffer);
}

void TCrypt::setKeyMode(int mode)
{
    FMode = chooseMode(mode, FPwd.size());
}

qsizetype TCrypt::GetHeaderSize() const
{
    return saltSize() + VerifierSize;
}

// The HMAC covers the encrypted bytes, so they are added after the key stream is applied here and
// before it in DecryptBlock.
void TCrypt::EncryptBlock(std::span<char> Buffer)
{
    require(FCryptCtx != nullptr);
    FCryptCtx->applyKeyStream(Buffer);
    FCryptCtx->mac.addData(Buffer.data(), std::ssize(Buffer));
}

void TCrypt::DecryptBlock(std::span<char> Buffer)
{
    require(FCryptCtx != nullptr);
    FCryptCtx->mac.addData(Buffer.data(), std::ssize(Buffer));
    FCryptCtx->applyKeyStream(Buffer);
}

qsizetype TCrypt::saltSize() const
{
    return 4 * (FMode + 1);
}

// The derived bytes are split into cipher key, HMAC key and verifier. Mode 3 has a 16-byte salt
// and derives 32 + 32 + 2 = 66 bytes.
QByteArray TCrypt::setUpKeys(const QByteArray& salt)
{
    const qsizetype keySize = 2 * saltSize();
    QByteArray derived(2 * keySize + VerifierSize, '\0');
    require(PKCS5_PBKDF2_HMAC_SHA1(FPwd.constData(), int(FPwd.size()), bytesOf(salt), int(salt.size()), KeyIterations,
                                   int(derived.size()), writable(derived))
            == 1);

    const QByteArrayView keys = derived;
    FCryptCtx = std::make_unique<Context>(keys.first(keySize), keys.sliced(keySize, keySize));
    const QByteArray verifier = derived.last(VerifierSize);
    // The context and the verifier have taken what they need by now; wiping earlier would spoil
    // the keys, which are only views into these bytes.
    wipe(derived);
    return verifier;
}

QByteArray TCrypt::authenticationCode()
{
    require(FCryptCtx != nullptr);
    return std::exchange(FCryptCtx, nullptr)->mac.result().first(GetTrailerSize());
}

bool TEncryption::EncryptStream(QIODevice& sSource, QIODevice& sDest, bool SpeedLimit)
{
    return WriteHeader(sDest) && falseOnError([&] {
               qint64 done = 0;
               // A read that does not fill the buffer ends the loop, so the source must deliver
               // full pieces until its end. An empty source still gets a header and a trailer.
               for (qint64 count = CBuffer.size(); count == CBuffer.size();) {
                   count = sSource.read(CBuffer.data(), CBuffer.size());
                   require(count >= 0);
                   report(acEncrypt, done += count, SpeedLimit);
                   EncryptBlock(std::span(CBuffer.data(), count));
                   writeAll(sDest, QByteArrayView(CBuffer).first(count));
               }
               return WriteTrailer(sDest);
           });
}

bool TEncryption::DecryptStream(QIODevice& sSource, QIODevice* sDest, qint64 SLength, bool SpeedLimit)
{
    return ReadHeader(sSource) && falseOnError([&] {
               // With mode 3 and an SLength of 128, 128 - 18 - 10 leaves 100 data bytes. The reads
               // are capped there so that the trailer is left for ReadTrailer.
               const qint64 dataSize = SLength - GetHeaderSize() - GetTrailerSize();
               for (qint64 done = 0; done < dataSize;) {
                   const qint64 count = sSource.read(CBuffer.data(), std::min<qint64>(CBuffer.size(), dataSize - done));
                   require(count > 0);
                   report(acDecrypt, done += count, SpeedLimit);
                   DecryptBlock(std::span(CBuffer.data(), count));
                   if (sDest)
                       writeAll(*sDest, QByteArrayView(CBuffer).first(count));
               }
               return ReadTrailer(sSource);
           });
}

bool TEncryption::WriteHeader(QIODevice& sDest)
{
    return falseOnError([&] {
        QByteArray salt(saltSize(), '\0');
        // Each stream needs a salt of its own: the block counter starts anew, so the same keys
        // would repeat the key stream.
        require(RAND_bytes(writable(salt), int(salt.size())) == 1);
        writeAll(sDest, salt + setUpKeys(salt));
        return true;
    });
}

bool TEncryption::WriteTrailer(QIODevice& sDest)
{
    return falseOnError([&] { return sDest.write(authenticationCode()) == GetTrailerSize(); });
}

bool TEncryption::ReadHeader(QIODevice& sSource)
{
    // The salt is read first, because the expected verifier is derived from it. Two bytes let a
    // wrong password pass about once in 65,536 times; ReadTrailer then fails.
    return falseOnError([&] { return nextBytesAre(sSource, setUpKeys(sSource.read(saltSize()))); });
}

bool TEncryption::ReadTrailer(QIODevice& sSource)
{
    return falseOnError([&] { return nextBytesAre(sSource, authenticationCode()); });
}

void TEncryption::report(TFileAction action, qint64 bytesDone, bool speedLimit) const
{
    if (OnProgress)
        OnProgress(action, bytesDone, speedLimit);
}
