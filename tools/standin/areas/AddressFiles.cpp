/*
 * Builds the address data files in memory and serves them below /data/. The index lists
 * neighbourhoods as plain numbered lines, and the area file lists the filed places with each byte
 * turned into two letters. Both join their columns with bars and go through the same Korean code
 * page. The files are built on the first call of addressFiles and kept from then on.
 */
#include "standin/areas/AddressFiles.h"

#include "standin/agency/PlaceBook.h"
#include "standin/frame/Area.h"

#include <QStringEncoder>

namespace standin {

namespace {

/// The provinces after Seoul in the order of their area numbers, each with one neighbourhood.
const QStringList OtherProvinces{
    "경기|성남시 분당구|정자동|정자1동",
    "인천|남동구|구월동|구월1동",
    "강원|춘천시|퇴계동|퇴계동",
    "충북|충주시|연수동|연수동",
    "충남|아산시|온천동|온양1동",
    "대전|서구|둔산동|둔산1동",
    "세종||보람동|보람동",
    "경북|구미시|송정동|송정동",
    "경남|김해시|내동|내외동",
    "대구|수성구|범어동|범어1동",
    "울산|남구|삼산동|삼산동",
    "부산|해운대구|우동|우1동",
    "전북|군산시|수송동|수송동",
    "전남|순천시|조례동|왕조1동",
    "광주|서구|치평동|치평동",
    "제주|제주시|노형동|노형동",
};

QByteArray inCodePage(const QString& text)
{
    // The conversion to QByteArray happens within this statement, while the temporary encoder
    // still exists, so the return type must not become auto.
    return QStringEncoder("windows-949")(text);
}

// Bars inside a field are not escaped, which lets indexFile pass a whole joined line as one field.
QString lineOf(const Row& row)
{
    QStringList texts;
    for (const Field& field : row)
        texts << field.text;
    return texts.join('|');
}

QByteArray indexFile()
{
    QStringList lines;
    for (const Address& address : allAddresses())
        lines << lineOf({address.province, address.district, address.dong, address.administrativeDong});
    // Many addresses can share a neighbourhood. Sorting makes the numbers given below depend on
    // the names and not on the order of the addresses.
    lines.sort();
    lines.removeDuplicates();

    QByteArray file;
    int number = 0;
    // Numbering starts at 1 and runs on into the other provinces: after 20 sorted lines, the first
    // of OtherProvinces becomes number 21.
    for (const QString& line : lines + OtherProvinces)
        file += inCodePage(lineOf({++number, line})) + "\r\n";
    return file;
}

QByteArray areaFile()
{
    QByteArray file;
    for (const auto& [number, name, address] : filedPlaces()) {
        // Sixteen columns: the number twice, the name, the twelve address fields, and the building
        // once more at the end.
        const Row row = Row{number, number, name} + addressFields(address) + Row{address.building};
        // Two letters for each byte, its low half first.
        for (const uchar byte : inCodePage(lineOf(row)))
            file.append(char('A' + byte % 16)).append(char('A' + byte / 16));
        // The line end is added after the lettering and stays as it is. Within a line the
        // character 1, byte 0x31, becomes BD.
        file += "\r\n";
    }
    return file;
}

HttpResponse dataFile(Agency&, const HttpRequest& request)
{
    // Everything after the second slash is the key, so /data/DOC/addr1.dat looks up DOC/addr1.dat.
    // An unknown path yields empty content and with it the 404.
    const QByteArray content = addressFiles().value(request.path.section('/', 2));
    return {.status = content.isEmpty() ? 404 : 200, .contentType = "application/octet-stream", .body = content};
}

const AreaRegistration registration({.routes = {{"/data/*", dataFile}}});

} // namespace

// The order is shared by the area file, the additions and the frequent places, so a change here
// shifts the columns of all three. Latitude comes before longitude.
Row addressFields(const Address& address)
{
    return {address.province,       address.district,          address.dong,
            address.lotAddress,     address.roadAddress,       address.administrativeDong,
            address.road,           address.building,          address.lotNumber,
            address.buildingNumber, address.position.latitude, address.position.longitude};
}

const QMap<QString, QByteArray>& addressFiles()
{
    // Encoded once, because both run modes get the same bytes under different names.
    static const QByteArray seoul = areaFile();
    static const QMap<QString, QByteArray> files{
        {"DOC/addr1.dat", indexFile()},
        {"DOC/ADDR_01.dat", seoul},
        {"DOC/TADDR_01.dat", seoul},
        {"addr_info.ini", "[AREA]\r\nADDR1=Y\r\nTADDR1=Y\r\n"},
    };
    return files;
}

} // namespace standin
