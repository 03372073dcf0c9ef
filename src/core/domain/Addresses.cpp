#include "core/domain/Addresses.h"

#include "core/text/Strings.h"
#include "platform/Cp949.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr auto RegionWords = std::to_array<QStringView>({
    u"서울", u"서울시", u"서울특별시", u"부산", u"부산시", u"부산광역시", u"대구", u"대구시", u"대구광역시",
    u"인천", u"인천시", u"인천광역시", u"광주", u"광주시", u"광주광역시", u"대전", u"대전시", u"대전광역시",
    u"울산", u"울산시", u"울산광역시", u"세종", u"세종시", u"세종특별자치시", u"경기", u"경기도", u"강원", u"강원도",
    u"충청도", u"충북", u"충청북도", u"충남", u"충청남도", u"전라도", u"전북", u"전라북도", u"전남", u"전라남도",
    u"경상도", u"경북", u"경상북도", u"경남", u"경상남도", u"제주", u"제주시", u"제주특별자치시", u"제주특별자치도"});
// clang-format on

bool isRegionWord(QStringView word)
{
    return std::ranges::find(RegionWords, word) != RegionWords.end();
}

/// The words from the third on, as splitting at every blank and joining them again gives them: a last blank ends the
/// last word. The whole text when it has no third word.
QStringView fromThirdWord(QStringView text)
{
    const qsizetype first = text.indexOf(u' ');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u' ', first + 1);
    if (second < 0 || second == text.size() - 1)
        return text;
    const QStringView rest = text.sliced(second + 1);
    return rest.endsWith(u' ') ? rest.chopped(1) : rest;
}

QStringView cutAddrHead(QStringView address)
{
    const qsizetype blank = address.indexOf(u' ');
    return isRegionWord(blank < 0 ? address : address.first(blank)) ? fromThirdWord(address) : address;
}

QString bracketed(const QString& text)
{
    return text.isEmpty() ? QString() : "[" + text + "]";
}

void appendBracketed(QString& text, QStringView inside)
{
    if (!inside.isEmpty())
        text.append(u'[').append(inside).append(u']');
}

/// PosNoSpace(part, text) == 0, without copying either.
bool lacksNoSpace(QStringView part, QStringView text)
{
    const auto withoutBlanks = [](QStringView from, QVarLengthArray<QChar, 256>& to) {
        for (const QChar character : from) {
            if (character != u' ')
                to.append(character);
        }
    };
    QVarLengthArray<QChar, 256> wanted;
    QVarLengthArray<QChar, 256> searched;
    withoutBlanks(part, wanted);
    if (wanted.isEmpty())
        return true;
    withoutBlanks(text, searched);
    return QStringView(searched.data(), searched.size()).indexOf(QStringView(wanted.data(), wanted.size())) < 0;
}

} // namespace

QString CutAddrHead(const QString& address)
{
    const QStringView cut = cutAddrHead(address);
    return cut.size() == address.size() ? address : cut.toString();
}

QString MakeAddrName(const QString& address, const QString& placeName)
{
    const QString name = fromThirdWord(placeName).toString();
    if (address.isEmpty())
        return name;
    return fromThirdWord(address).toString().remove(bracketed(name)) + bracketed(name);
}

QString JoinAddrName(const QString& address, const QString& placeName)
{
    return address.isEmpty() ? placeName : address + bracketed(fromThirdWord(placeName).toString());
}

QString MakeDispAddr(const AddressParts& parts, AddressForm form)
{
    // Every order of a load passes through here: the pieces are views, and the address is built in one string.
    const QStringView road = form == AddressForm::Plain ? QStringView() : cutAddrHead(parts.road);
    QString address;
    address.reserve(parts.part1.size() + parts.part2.size() + parts.part3.size() + parts.road.size()
                    + parts.extra.size() + 4);
    if (road.isEmpty())
        address.append(cutAddrHead(parts.part1)).append(u' ').append(cutAddrHead(parts.part2)).append(u' ');
    else
        address.append(road);
    appendBracketed(address, cutAddrHead(parts.part3));
    if (!parts.extra.isEmpty() && lacksNoSpace(parts.extra, address))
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
