#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

inline bool isAsciiBlank(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

/// The bytes without the ASCII blanks at their ends.
inline QByteArrayView trimmedAscii(QByteArrayView bytes)
{
    // A blank is no byte above a space.
    if (bytes.isEmpty() || (uchar(bytes.front()) > ' ' && uchar(bytes.back()) > ' ')) [[likely]]
        return bytes;
    while (!bytes.isEmpty() && isAsciiBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isAsciiBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

/// The header lines of a settings document, in its order, with their names chained by a mark of each, so that a search
/// for a section looks at little more than the headers of its name; and the kinds of line end that the document has.
struct IniHeaders {
    static constexpr quint32 UnknownMark = 0xFFFFFFFF; ///< Of a name that must be read to be known.

    std::vector<quint32> starts;   ///< Of each line, less the steps of 4 GiB before it.
    std::vector<qsizetype> steps;  ///< The first header past each step of 4 GiB, in a file that large.
    std::vector<quint32> chains;   ///< Of each header, 1 + the one before it in its chain, or 0.
    std::vector<quint32> lasts;    ///< Of each chain, 1 + its last header, or 0.
    std::vector<qsizetype> unread; ///< The headers whose name must be read to be known.
    bool hasCrLineFeed = false;
    bool hasBareLineFeed = false;

    qsizetype count() const { return qsizetype(starts.size()); }
    qsizetype startOf(qsizetype header) const;

    /// Of its size and its first and last eight bytes, the same for two ASCII names that differ only in case.
    static quint32 nameMark(QByteArrayView name);

    bool operator==(const IniHeaders&) const = default;
};

/// Where the header line of a bracket begins when a blank or a byte outside ASCII comes just before the bracket, or
/// nothing when something else than blanks does.
using IniHeaderStart = std::function<std::optional<qsizetype>(qsizetype bracket)>;

/// The ways to look at the bytes: all find the same.
enum class IniScan {
    Bytes,    ///< One at a time.
    Blocks16, ///< Sixteen at a time, on a processor with SSE2; twice as wide saves under a millisecond on 10 MB.
};

/// The fastest way that this processor has.
IniScan fastestIniScan();

/// Finds the header lines of bytes that are empty or end with a line feed. A header is a bracket with nothing but
/// blanks before it on its line, and the first bracket of a line is the only one that can be one. The marks of a line
/// are ASCII, and no byte of a longer character is ASCII in either encoding of the document, so bytes are looked at
/// without being decoded.
IniHeaders findIniHeaders(QByteArrayView bytes, const IniHeaderStart& headerStart, IniScan scan = fastestIniScan());

} // namespace platform
