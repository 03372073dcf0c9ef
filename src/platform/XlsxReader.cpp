/*
 * Reads the first sheet of a workbook into a rectangle of texts. The ZIP archive is opened, the
 * shared texts are loaded, and the workbook's relations lead to the sheet's document, whose cells
 * are then visited in one pass. Cells are gathered in a map by row number, since rows may be
 * missing or out of order, and the gaps are filled at the end. One XML reader is passed down from
 * the visitor to the text functions, each of which leaves it at the end of the element it was
 * given. Damage found on the way ends the reading with an IoError.
 */
#include "platform/Xlsx.h"

#include "platform/IoError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace platform {
namespace {

constexpr int MaxRows = 1'048'576;
constexpr int MaxColumns = 16'384;

[[noreturn]] void refuse(const QString& reason)
{
    throw IoError("Not a readable workbook: " + reason);
}

/// The ZIP archive of XML documents that a workbook is.
class Package {
public:
    // The archive is only read, so it is released with zip_discard, which closes it without
    // writing.
    explicit Package(const QString& path)
        : m_archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr), zip_discard)
    {
        if (!m_archive)
            refuse(path);
    }

    /// Calls `visit` at the start of each element of the document; `visit` may read on into that element.
    void forEachElement(const QString& document, const std::function<void(QXmlStreamReader&)>& visit) const
    {
        // What `visit` consumes is not visited again, so a visitor that reads a whole element
        // hides the elements nested in it.
        QXmlStreamReader xml(content(document));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                visit(xml);
        }
        // The loop also ends at malformed XML, since atEnd() is true after an error; without this
        // check a truncated document would pass as a short one.
        if (xml.hasError())
            refuse(document + ": " + xml.errorString());
    }

    /// The document behind the first of the workbook's relations whose attribute matches; empty when none does.
    QString related(const char* attribute, const std::function<bool(QStringView)>& matches) const
    {
        QString target;
        forEachElement("xl/_rels/workbook.xml.rels", [&](QXmlStreamReader& xml) {
            if (target.isEmpty() && matches(xml.attributes().value(attribute)))
                target = xml.attributes().value("Target").toString();
        });
        // Targets are relative to "xl/" unless they start with a slash: "worksheets/sheet1.xml"
        // becomes "xl/worksheets/sheet1.xml", while "/xl/worksheets/sheet1.xml" just loses its
        // slash. cleanPath resolves "..", which names inside the archive do not contain.
        return target.isEmpty() ? target : QDir::cleanPath(target.startsWith('/') ? target.sliced(1) : "xl/" + target);
    }

private:
    QByteArray content(const QString& document) const
    {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen(m_archive.get(), qUtf8Printable(document), ZIP_FL_NOCASE), zip_fclose);
        if (!file)
            refuse(document + " is missing");

        QByteArray bytes;
        std::array<char, 65536> block;
        // A count of 0 ends the entry and a negative one reports an error, which must be tested
        // before the count is used as a length.
        while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
            if (count < 0)
                refuse(document + " is damaged");
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    std::unique_ptr<zip_t, decltype(&zip_discard)> m_archive;
};

/// Restores the characters that XML cannot hold, written as "_x000D_".
QString unescaped(QString text)
{
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    QRegularExpressionMatch match;
    // The search goes on behind the restored character, so that an escaped underscore cannot start
    // another escape: "_x005F_x000D_" becomes the literal text "_x000D_", not a carriage return.
    for (qsizetype at = text.indexOf(escape, 0, &match); at >= 0; at = text.indexOf(escape, at + 1, &match))
        text.replace(at, match.capturedLength(), QChar(match.captured(1).toUShort(nullptr, 16)));
    return text;
}

/// The text inside the current element, joined from its runs, without formulas and phonetic hints.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t" || xml.name() == u"v")
            text += unescaped(xml.readElementText());
        else if (xml.name() == u"r" || xml.name() == u"is")
            text += readText(xml);
        else
            xml.skipCurrentElement();
    }
    return text;
}

// Cells refer to these texts by their index, so an empty text must keep its place in the list. A
// workbook without such a document gives an empty list.
QStringList readSharedTexts(const Package& package)
{
    QStringList texts;
    const QString document = package.related("Type", [](QStringView type) { return type.endsWith(u"/sharedStrings"); });
    if (!document.isEmpty()) {
        package.forEachElement(document, [&](QXmlStreamReader& xml) {
            if (xml.name() == u"si")
                texts.append(readText(xml));
        });
    }
    return texts;
}

QString firstSheetDocument(const Package& package)
{
    QString relationId;
    package.forEachElement("xl/workbook.xml", [&](QXmlStreamReader& xml) {
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            // name() leaves out the namespace prefix, so this finds "r:id" whatever the prefix is,
            // and does not confuse it with "sheetId".
            if (relationId.isEmpty() && xml.name() == u"sheet" && attribute.name() == u"id")
                relationId = attribute.value().toString();
        }
    });
    if (relationId.isEmpty())
        refuse("it has no sheet");
    return package.related("Id", [&](QStringView id) { return id == relationId; });
}

// The type decides how the text is taken: "s" is an index into the shared texts, "b" a truth
// value, and "n" or no type a number. Other types keep their text as it stands, so a formula's
// text result "007" does not turn into 7.
QString readCell(QXmlStreamReader& xml, const QStringList& sharedTexts)
{
    const QString type = xml.attributes().value("t").toString();
    const QString text = readText(xml);
    if (text.isEmpty())
        return text;
    // An index outside the list gives an empty text instead of failing.
    if (type == "s")
        return sharedTexts.value(text.toInt());
    if (type == "b")
        return text == "1" ? "TRUE" : "FALSE";

    // Fifteen digits are what a spreadsheet shows: 0.1 is stored as 0.10000000000000001.
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && (type.isEmpty() || type == "n") ? QString::number(number, 'g', 15) : text;
}

/// The column of a reference such as "AB12", counted from 1; 0 without letters.
int columnOf(QStringView reference)
{
    int column = 0;
    // For "AB12", A gives 1 and B gives 1 * 26 + 2 = 28; the digits are passed over. Four
    // characters reach at most 475254, so the sum cannot overflow, yet a column that is too far
    // right still exceeds MaxColumns and is refused.
    for (const QChar letter : reference.left(4)) {
        if (letter >= 'A' && letter <= 'Z')
            column = column * 26 + letter.unicode() - 'A' + 1;
    }
    return column;
}

// Row numbers must start at 1. Rows 1 and 3 with two and four cells come out as three rows of
// four, the second one empty.
QList<QStringList> filledOut(std::map<int, QStringList> rowsByNumber)
{
    qsizetype width = 0;
    for (const auto& [number, row] : rowsByNumber)
        width = std::max(width, row.size());

    // The map is sorted, so its last key is the highest row number and thus the height.
    QList<QStringList> rows(rowsByNumber.empty() ? 0 : rowsByNumber.rbegin()->first, QStringList(width));
    for (auto& [number, row] : rowsByNumber) {
        row.resize(width);
        rows[number - 1] = std::move(row);
    }
    return rows;
}

} // namespace

QList<QStringList> readXlsx(const QString& path)
{
    const Package package(path);
    const QStringList sharedTexts = readSharedTexts(package);

    std::map<int, QStringList> rows;
    int row = 0;
    int column = 0;
    package.forEachElement(firstSheetDocument(package), [&](QXmlStreamReader& xml) {
        // A row or a cell that names no position follows the one before.
        const QString position = xml.attributes().value("r").toString();
        if (xml.name() == u"row") {
            // The limit keeps the counter from growing past MaxRows + 1, however many rows follow
            // without a position. That value, like the 0 from an unreadable position, is refused
            // at the row's first cell.
            row = position.isEmpty() ? std::min(row, MaxRows) + 1 : position.toInt();
            column = 0;
        } else if (xml.name() == u"c") {
            column = position.isEmpty() ? column + 1 : columnOf(position);
            if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
                refuse("a cell lies outside the sheet");
            // Cells without text create no entry, so cells that merely carry a format do not
            // enlarge the result.
            if (const QString text = readCell(xml, sharedTexts); !text.isEmpty()) {
                QStringList& cells = rows[row];
                // Cells may come in any order, so a row grows when needed but never shrinks; of
                // two cells at one position the later one with a text wins.
                cells.resize(std::max<qsizetype>(cells.size(), column));
                cells[column - 1] = text;
            }
        }
    });
    return filledOut(std::move(rows));
}

} // namespace platform
