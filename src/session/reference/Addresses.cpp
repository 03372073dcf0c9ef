/*
 * Builds ADDR_LIST, a tree of provinces, districts and places, from the files in DOC and then adds
 * the server's newer places. The index file brings the provinces and districts, and the area files
 * bring the places of the areas in use. The files must be loaded before the server is asked,
 * because additions only go to provinces already listed, and the request carries the highest
 * number met so far. Both loads sort the districts once their rows are in.
 */
#include "core/domain/Addresses.h"

#include "core/domain/AreaInfo.h"
#include "core/request/RowLayout.h"
#include "core/text/Encodings.h"
#include "core/ufunc.h"
#include "core/ugnl.h"
#include "platform/Cp949.h"
#include "platform/Files.h"
#include "session/Progress.h"
#include "session/Reference.h"
#include "session/reference/ReferenceList.h"

#include <QStringDecoder>

namespace session {

namespace {

// Starts at 1 because field 0 of an index line is not used; Count is therefore 5, the least number
// of fields a line needs.
enum class IndexField { Province = 1, District, LegalDong, AdministrativeDong, Count };

/// The area files and the server's additions share this layout.
enum class PlaceField { Number, KeywordNumber, Keyword, Province, District, LegalDong, Count = 15, Name = Count };

enum class LineForm { Plain, Letters };

const QString Sejong = "세종"; // has no districts

bool isAreaUsed(const QString& province)
{
    // AREA_NAMES and GS_AREA run in parallel. A province that is not in the names counts as not
    // used.
    const qsizetype area = AREA_NAMES.indexOf(province);
    return area >= 0 && GS_AREA[area];
}

QString areaFileName(const QString& province)
{
    // The first name gives ADDR_01.dat, or TADDR_01.dat in test mode, so the order of AREA_NAMES
    // decides which file belongs to which province.
    return QString("%1ADDR_%2.dat")
        .arg(USER_INFO.GUBUN == RunMode::Test ? "T" : "")
        .arg(AREA_NAMES.indexOf(province) + 1, 2, 10, QChar(u'0'));
}

QString readText(const QString& fileName)
{
    // A file that cannot be read counts as empty: it gives no lines and no log entry.
    const QByteArray bytes = platform::readFile(GS_EXE_PATH + "DOC/" + fileName).value_or(QByteArray());
    // A byte order mark decides the encoding; text without one is taken as CP949.
    const auto marked = QStringConverter::encodingForData(bytes);
    return marked ? QString(QStringDecoder(*marked)(bytes)) : platform::fromCp949(bytes);
}

/// Hands over each line of a file in DOC. Lines with too few fields are skipped and reported in one log line.
void readLines(const QString& fileName, LineForm form, FieldIndex fieldCount,
               const std::function<void(const Row&)>& read)
{
    const QString text = readText(fileName);
    int lineNumber = 0;
    QList<int> badLines;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        // Empty lines count too, so the logged number is the line's place in the file.
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;

        QString fields = form == LineForm::Letters ? DecodeLetters(line) : line.toString();
        // Separators already in the text become spaces before the bars become separators. The
        // other way round, every field boundary would be lost.
        const Row row = Row::fromText(fields.replace(GS_SEP, u' ').replace(u'|', GS_SEP).append(GS_SEP));
        if (row.size() >= fieldCount.position)
            read(row);
        else
            badLines.append(lineNumber);
    }
    if (!badLines.isEmpty()) {
        WriteLog(QString("proc_Load_AddrFile %1: skipped %2 bad line(s), first at line %3")
                     .arg(fileName)
                     .arg(badLines.size())
                     .arg(badLines.first()));
    }
}

TADDR_2& districtOf(TADDR_1& province, const QString& name)
{
    TADDR_2& district = province.ADDR2.findOrAdd(name);
    district.ADDR2 = name;
    return district;
}

void addIndexLine(const Row& row)
{
    using enum IndexField;
    TADDR_1& province = ADDR_LIST.findOrAdd(row[Province]);
    province.ADDR1 = row[Province];
    // A line without a district is filed under the province's own name, so 세종 gets one district
    // called 세종.
    TADDR_2& district = districtOf(province, row[row.view(District).isEmpty() ? Province : District]);
    district.SL_ADDR3.add(row[LegalDong]);
    district.SL_ADDR8.add(row[AdministrativeDong]);
}

/// Empty when the place cannot be filed.
QString districtName(const TADDR_1& province, const Row& row)
{
    const QString name = row[PlaceField::District];
    // Only 세종 may lack a district. For another province the name stays empty, and the callers pass
    // the row over.
    return name.isEmpty() && province.ADDR1 == Sejong ? row[PlaceField::Province] : name;
}

TADDR_INFO& addPlace(TADDR_2& district, const Row& row)
{
    TADDR_INFO place;
    row.unpack(PlaceField::Number, place.ADDR_NO, place.KEYWORD_NO, place.KEYWORD_TEXT);
    // Continues at field 5, past the province and district in 3 and 4, and ends with the
    // coordinates in 13 and 14.
    row.unpack(PlaceField::LegalDong, place.ADDR_3, place.ADDR_4, place.ADDR_6, place.ADDR_8, place.ADDR_9,
               place.ADDR_10, place.ADDR_11, place.ADDR_12, place.LAT_Y, place.LNG_X);
    place.ADDR_7 = place.KEYWORD_TEXT + "\r\n" + MakeAddrName(place.ADDR_4, place.ADDR_8);

    // Keeps the highest number seen, which proc_Sys_Addr sends to ask for newer places. Compared
    // as numbers, since as text 99 would beat 135.
    if (place.ADDR_NO > toInt(USER_SET.WORD_ADDR_NO))
        USER_SET.WORD_ADDR_NO = QString::number(place.ADDR_NO);
    return district.ADDR_INFO.add(row[PlaceField::Number], std::move(place));
}

void loadAreaFile(TADDR_1& province)
{
    // Starts empty, so the first line also opens a run. Lines of districts A, A, B, A leave A with
    // only the last place.
    QString currentDistrict;
    readLines(areaFileName(province.ADDR1), LineForm::Letters, PlaceField::Count, [&](const Row& row) {
        const QString name = districtName(province, row);
        if (name.isEmpty())
            return;

        TADDR_2& district = districtOf(province, name);
        // A district's lines stand together; a later run of them replaces an earlier one.
        if (std::exchange(currentDistrict, name) != name)
            district.ADDR_INFO.clear();
        // Name is position 15, just past the fifteen fields that readLines insists on, so a line
        // may end before it. Server rows are not read for it.
        addPlace(district, row).WORD_ADDR = row.value(PlaceField::Name);
    });
}

void addSystemAddress(const Row& row)
{
    // Looks up without adding: the server cannot bring in a new province, but it can bring a new
    // district.
    TADDR_1* province = ADDR_LIST.find(row[PlaceField::Province]);
    if (!province || !isAreaUsed(province->ADDR1))
        return;
    if (const QString name = districtName(*province, row); !name.isEmpty())
        addPlace(districtOf(*province, name), row);
}

void sortDistricts()
{
    for (TADDR_1& province : ADDR_LIST) {
        // Takes the whole list out and leaves an empty one, which is refilled in name order by
        // moving each district over.
        KeyedList<TADDR_2> unsorted = std::exchange(province.ADDR2, {});
        QStringList names = unsorted.keys();
        names.sort();
        for (const QString& name : std::as_const(names))
            province.ADDR2.add(name, std::move(*unsorted.find(name)));
    }
}

} // namespace

void proc_Load_AddrFile()
{
    ADDR_LIST.clear();
    // The index comes first, because the area files to read are chosen from its provinces.
    readLines("addr1.dat", LineForm::Plain, IndexField::Count, addIndexLine);
    proc_InitDataReceiveAfter();

    QStringList used = ADDR_LIST.keys();
    used.removeIf(std::not_fn(isAreaUsed));
    for (const QString& province : std::as_const(used)) {
        loadAreaFile(*ADDR_LIST.find(province));
        proc_InitDataReceiveAfter();
    }
    // Waits for the area files, which may add districts that the index lacks.
    sortDistricts();
    if (used.isEmpty())
        ShowMsgBox("설정->지역 에 사용하는 주소가 없습니다.", MsgKind::Error);
}

const RowLayout& systemAddressLayout()
{
    using enum PlaceField;
    // The bare positions continue the order in which addPlace unpacks a row: 6 to 12 are text
    // parts, 13 and 14 the coordinates.
    static const RowLayout layout =
        RowLayout(static_cast<int>(Count))
            .keyedBy(Number, "Address No")
            .with(FieldForm::Number, {Number, KeywordNumber, 13, 14})
            .with(FieldForm::FreeText, {Keyword, Province, District, LegalDong, 6, 7, 8, 9, 10, 11, 12});
    return layout;
}

void proc_Sys_Addr()
{
    const Request request{.id = "CS00_12_V01", .params = {USER_SET.WORD_ADDR_NO}};
    loadPackets(request, [&](const Reply& packet) {
        std::ranges::for_each(systemAddressLayout().wholeRows(request.id, packet.rows), addSystemAddress);
    });
    // New districts were added at arrival, so the order must be restored.
    sortDistricts();
}

} // namespace session
