/*
 * Holds one colour for each status in a single shared object, filled from the settings file and
 * written back one status at a time. Both loading and changing end in publish(), which refreshes
 * the global HTML texts and then tells the listeners.
 */
#include "orderboard/grid/StatusColors.h"

#include "core/Installation.h"
#include "core/text/Formats.h"
#include "platform/ColorText.h"

namespace board {
namespace {

const QString Section = "Status";

struct ColorSetting {
    QString key;
    QRgb standard = 0xFFFFFF;
};

// An entry without a colour of its own falls back to white. Each kind needs an entry here, since
// of() throws for a kind that load() did not fill.
const std::map<StatusKind, ColorSetting> Settings{
    {StatusKind::Received, {"CB_1001"}},
    {StatusKind::Requested, {"CB_2001", 0xC0C0C0}},
    {StatusKind::Dispatched, {"CB_3001", 0x408080}},
    {StatusKind::Departed, {"CB_3003", 0xB362F4}},
    {StatusKind::Completed, {"CB_4001", 0x80FFFF}},
    {StatusKind::Waiting, {"CB_1002"}},
    {StatusKind::Cancelled, {"CB_4002"}},
    {StatusKind::Other, {"CB_4003"}},
};

} // namespace

StatusColors::StatusColors()
{
    load();
}

void StatusColors::load()
{
    for (const auto& [kind, setting] : Settings)
        m_colors[kind] = platform::parseColorText(ENV_INI->readString(Section, setting.key)).value_or(setting.standard);
    publish();
}

void StatusColors::setAndSave(StatusKind kind, const QColor& color)
{
    m_colors[kind] = color;
    ENV_INI->writeString(Section, Settings.at(kind).key, platform::colorText(color));
    publish();
}

void StatusColors::publish()
{
    // The texts are set before the signal, so that a listener already reads the new ones.
    GS_COLOR_2001 = ColorToHtml(of(StatusKind::Requested));
    GS_COLOR_3001 = ColorToHtml(of(StatusKind::Dispatched));
    GS_COLOR_3003 = ColorToHtml(of(StatusKind::Departed));
    emit changed();
}

StatusColors& statusColors()
{
    static StatusColors colors;
    return colors;
}

} // namespace board
