#pragma once

// Password-based encryption of streams in the WinZip AES format: a salt and a password verifier, the data in counter
// mode, and a ten-byte HMAC-SHA1 code. A stream operation answers false instead of throwing.

#include <QByteArray>

#include <functional>
#include <memory>
#include <span>

class QIODevice;

enum TFileAction {
    acNone,
    acCopy,
    acCompress,
    acUnCompress,
    acEncrypt,
    acDecrypt,
    acVerify,
    acAddVerify,
    acFtpWrite,
    acFtpRead,
    acScan,
};

using TFileProgressEvent = std::function<void(TFileAction action, qint64 bytesDone, bool speedLimit)>;

/// The keys and the cipher state of one stream at a time.
class TCrypt {
public:
    /// The mode is 1, 2 or 3 for keys of 128, 192 or 256 bits; any other lets the password's length choose.
    TCrypt(const QByteArray& Password, int AMode, qsizetype ABufSize);
    virtual ~TCrypt();
    Q_DISABLE_COPY_MOVE(TCrypt)

    int KeyMode() const { return FMode; }
    /// Takes a mode as the constructor does; it holds from the next header step on.
    void setKeyMode(int mode);
    qsizetype GetHeaderSize() const;
    static constexpr qsizetype GetTrailerSize() { return 10; }

    // Work in place on pieces of any size, after a header step.
    void EncryptBlock(std::span<char> Buffer);
    void DecryptBlock(std::span<char> Buffer);

protected:
    qsizetype saltSize() const;

    /// Starts a stream; returns its password verifier.
    QByteArray setUpKeys(const QByteArray& salt);

    /// Ends a stream.
    QByteArray authenticationCode();

    QByteArray CBuffer;

private:
    class Context;

    QByteArray FPwd;
    int FMode;
    std::unique_ptr<Context> FCryptCtx;
};

/// Encrypts and decrypts whole streams.
class TEncryption : public TCrypt {
public:
    using TCrypt::TCrypt;

    bool EncryptStream(QIODevice& sSource, QIODevice& sDest, bool SpeedLimit = false);

    /// SLength is the length of the whole encrypted stream. Without a destination the stream is only verified.
    /// What was written before a failure stays: the caller must discard it.
    bool DecryptStream(QIODevice& sSource, QIODevice* sDest, qint64 SLength, bool SpeedLimit = false);

    bool WriteHeader(QIODevice& sDest);
    bool WriteTrailer(QIODevice& sDest);

    /// False for a wrong password.
    bool ReadHeader(QIODevice& sSource);

    /// False for data that was changed.
    bool ReadTrailer(QIODevice& sSource);

    TFileProgressEvent OnProgress;

private:
    void report(TFileAction action, qint64 bytesDone, bool speedLimit) const;
};
