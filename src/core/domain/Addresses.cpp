#include "core/domain/Addresses.h"

#include "core/text/Strings.h"
#include "platform/Cp949.h"

#include <QSet>

namespace {

// clang-format off
const QSet<QString> REGION_WORDS{
    "서울", "서울시", "서울특별시", "부산", "부산시", "부산광역시", "대구", "대구시", "대구광역시",
    "인천", "인천시", "인천광역시", "광주", "광주시", "광주광역시", "대전", "대전시", "대전광역시",
    "울산", "울산시", "울산광역시", "세종", "세종시", "세종특별자치시", "경기", "경기도", "강원", "강원도",
    "충청도", "충북", "충청북도", "충남", "충청남도", "전라도", "전북", "전라북도", "전남", "전라남도",
    "경상도", "경북", "경상북도", "경남", "경상남도", "제주", "제주시", "제주특별자치시", "제주특별자치도"};
// clang-format on

/// The whole text when it has no third word.
QString fromThirdWord(const QString& text)
{
    const QStringList words = SplitList(u' ', text);
    return words.size() > 2 ? words.mid(2).join(u' ') : text;
}

QString bracketed(const QString& text)
{
    return text.isEmpty() ? QString() : "[" + text + "]";
}

} // namespace

QString CutAddrHead(const QString& address)
{
    return REGION_WORDS.contains(address.left(address.indexOf(u' '))) ? fromThirdWord(address) : address;
}

QString MakeAddrName(const QString& address, const QString& placeName)
{
    const QString name = fromThirdWord(placeName);
    if (address.isEmpty())
        return name;
    return fromThirdWord(address).remove(bracketed(name)) + bracketed(name);
}

QString JoinAddrName(const QString& address, const QString& placeName)
{
    return address.isEmpty() ? placeName : address + bracketed(fromThirdWord(placeName));
}

QString MakeDispAddr(const AddressParts& parts, AddressForm form)
{
    QString address = form == AddressForm::Plain ? QString() : CutAddrHead(parts.road);
    if (address.isEmpty())
        address = CutAddrHead(parts.part1) + " " + CutAddrHead(parts.part2) + " ";
    address += bracketed(CutAddrHead(parts.part3));
    if (!parts.extra.isEmpty() && PosNoSpace(parts.extra, address) == 0)
        address += parts.extra;
    return address;
}

QString WrapReceiptText(const QString& text)
{
    constexpr qsizetype FirstLineBytes = 26;
    constexpr qsizetype LaterLineBytes = 33;

    QString wrapped;
    qsizetype room = FirstLineBytes;
    for (const QChar& character : text) {
        wrapped += character;
        room -= platform::cp949Length(QStringView(&character, 1));
        if (room < 0) {
            wrapped += u'\n';
            room = LaterLineBytes;
        }
    }
    return wrapped;
}
