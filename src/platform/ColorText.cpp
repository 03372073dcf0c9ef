#include "platform/ColorText.h"

#include <span>

namespace platform {
namespace {

struct NamedColor {
    QStringView name;
    QRgb rgb;
};

constexpr NamedColor StandardColors[] = {
    {u"clBlack", 0x000000},      {u"clMaroon", 0x800000},  {u"clGreen", 0x008000}, {u"clOlive", 0x808000},
    {u"clNavy", 0x000080},       {u"clPurple", 0x800080},  {u"clTeal", 0x008080},  {u"clGray", 0x808080},
    {u"clSilver", 0xC0C0C0},     {u"clRed", 0xFF0000},     {u"clLime", 0x00FF00},  {u"clYellow", 0xFFFF00},
    {u"clBlue", 0x0000FF},       {u"clFuchsia", 0xFF00FF}, {u"clAqua", 0x00FFFF},  {u"clWhite", 0xFFFFFF},
    {u"clMoneyGreen", 0xC0DCC0}, {u"clSkyBlue", 0xA6CAF0}, {u"clCream", 0xFFFBF0}, {u"clMedGray", 0xA0A0A4},
};

/// Colours of the desktop's theme, which are read but never written.
constexpr NamedColor SystemColors[] = {
    {u"clWindow", 0xFFFFFF},
    {u"clWindowText", 0x000000},
    {u"clBtnFace", 0xF0F0F0},
};

constexpr uint swapRedAndBlue(uint value)
{
    return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
}

std::optional<QColor> findColor(std::span<const NamedColor> colors, QStringView name)
{
    for (const NamedColor& color : colors) {
        if (name.compare(color.name, Qt::CaseInsensitive) == 0)
            return QColor(color.rgb);
    }
    return std::nullopt;
}

} // namespace

std::optional<QColor> parseColorText(QStringView text)
{
    text = text.trimmed();
    bool isNumber = false;
    const uint number = text.startsWith('$') ? text.sliced(1).toUInt(&isNumber, 16) : text.toUInt(&isNumber);
    if (isNumber && number <= 0xFFFFFF)
        return QColor(swapRedAndBlue(number));

    const auto standard = findColor(StandardColors, text);
    return standard ? standard : findColor(SystemColors, text);
}

QString colorText(QColor color)
{
    const QRgb rgb = color.rgb() & RGB_MASK;
    for (const NamedColor& standard : StandardColors) {
        if (standard.rgb == rgb)
            return standard.name.toString();
    }
    return QString::asprintf("$%08X", swapRedAndBlue(rgb));
}

} // namespace platform
