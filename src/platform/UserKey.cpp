/*
 * Finds the secret key behind the user's protected passwords, or makes one at first use. A lookup
 * starts with the key file and goes on to the key ring; a new key goes into the ring if that
 * reports no entry and accepts the write, otherwise into the file. Wherever it comes from, a
 * stored value passes the same size check before it counts as a key.
 */
#include "platform/UserKey.h"

#include "platform/Files.h"
#include "platform/IoError.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/rand.h>
#include <qt6keychain/keychain.h>

namespace platform {
namespace {

constexpr auto KeyRingService = "HULPLOR";
constexpr auto KeyRingEntry = "password-key";

QString keyFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/HULPLOR/password.key";
}

// A value of another size, such as the empty one left by a failed read, counts as no key.
std::optional<QByteArray> asKey(const QByteArray& bytes)
{
    return bytes.size() == UserKeySize ? std::optional(bytes) : std::nullopt;
}

// Turns the asynchronous job into a blocking call with a local event loop. The callers keep their
// jobs on the stack and read them afterwards, so the job must not delete itself.
QKeychain::Error run(QKeychain::Job& job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.setKey(KeyRingEntry);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

/// Makes the key only when the ring says that it has none: a locked ring may hold one that is still needed.
std::optional<QByteArray> keyFromRingOrNew()
{
    QKeychain::ReadPasswordJob read(KeyRingService);
    if (run(read) != QKeychain::EntryNotFound)
        return asKey(read.binaryData());

    const QByteArray key = randomBytes(UserKeySize);
    QKeychain::WritePasswordJob write(KeyRingService);
    write.setBinaryData(key);
    return run(write) == QKeychain::NoError ? std::optional(key) : std::nullopt;
}

QByteArray newKeyInFile()
{
    const QByteArray key = randomBytes(UserKeySize);
    QFile file(keyFilePath());
    QDir().mkpath(QFileInfo(file).absolutePath());
    // NewOnly refuses an existing file, so one without a valid key has to go first. Creating it
    // anew also lets the permissions apply from the start.
    file.remove();
    if (!file.open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) || file.write(key) < 0 || !file.flush())
        throw IoError("Cannot keep the password key: " + file.errorString());
    return key;
}

} // namespace

std::optional<QByteArray> storedUserKey(KeyStore store)
{
    if (store == KeyStore::File)
        return asKey(readFile(keyFilePath()).value_or(QByteArray()));

    QKeychain::ReadPasswordJob read(KeyRingService);
    run(read);
    return asKey(read.binaryData());
}

QByteArray userKey()
{
    // The file goes first, so a key that once had to be put there stays in use even if the ring
    // answers later.
    if (const auto key = storedUserKey(KeyStore::File))
        return *key;
    if (const auto key = keyFromRingOrNew())
        return *key;
    return newKeyInFile();
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<uchar*>(bytes.data()), int(count)) != 1)
        throw IoError("The random generator failed.");
    return bytes;
}

} // namespace platform
