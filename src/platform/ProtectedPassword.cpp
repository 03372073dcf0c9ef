#include "platform/ProtectedPassword.h"

#include "platform/IoError.h"
#include "platform/UserKey.h"

#include <openssl/evp.h>

#include <memory>

// A protected password is the prefix, then in Base64 the nonce, the AES-256-GCM cipher text and its tag.

namespace platform {
namespace {

constexpr QLatin1String Prefix("protected1:");
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

uchar* unsignedData(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

/// Transforms the data in place. Encrypting writes the tag; decrypting checks it.
bool runCipher(Direction direction, QByteArray key, QByteArray nonce, QByteArray& data, QByteArray& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const auto passTag = [&](int request) { return EVP_CIPHER_CTX_ctrl(cipher, request, TagSize, tag.data()) == 1; };
    uchar* bytes = unsignedData(data);
    int written = 0;

    return cipher
           && EVP_CipherInit(cipher, EVP_aes_256_gcm(), unsignedData(key), unsignedData(nonce), int(direction)) == 1
           && EVP_CipherUpdate(cipher, bytes, &written, bytes, int(data.size())) == 1
           && (direction == Direction::Encrypt || passTag(EVP_CTRL_GCM_SET_TAG))
           && EVP_CipherFinal(cipher, bytes + written, &written) == 1
           && (direction == Direction::Decrypt || passTag(EVP_CTRL_GCM_GET_TAG));
}

} // namespace

QString protectPassword(const QString& password)
{
    if (password.isEmpty())
        return {};

    const QByteArray nonce = randomBytes(NonceSize);
    QByteArray data = password.toUtf8();
    QByteArray tag(TagSize, '\0');
    if (!runCipher(Direction::Encrypt, userKey(), nonce, data, tag))
        throw IoError("Cannot protect the password.");
    return Prefix + QString::fromLatin1((nonce + data + tag).toBase64());
}

bool isProtectedPassword(const QString& stored)
{
    return stored.startsWith(Prefix);
}

std::optional<QString> unprotectPassword(const QString& stored)
{
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(Prefix.size()).toLatin1());
    if (!isProtectedPassword(stored) || sealed.size() <= NonceSize + TagSize)
        return std::nullopt;

    for (const KeyStore store : {KeyStore::File, KeyStore::KeyRing}) {
        const auto key = storedUserKey(store);
        QByteArray data = sealed.sliced(NonceSize).chopped(TagSize);
        QByteArray tag = sealed.last(TagSize);
        if (key && runCipher(Direction::Decrypt, *key, sealed.first(NonceSize), data, tag))
            return QString::fromUtf8(data);
    }
    return std::nullopt;
}

} // namespace platform
