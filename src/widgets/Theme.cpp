/*
 * Gives the application its colours, font, style and Korean texts, and gives single widgets their
 * look. Theme::color() is the one source of colour values: the palette, the style sheet and the
 * icons take theirs from it. apply() sets up the whole application, while setLook() marks a widget
 * with a property holding the name of its look, which hasLook() compares.
 */
#include "widgets/Theme.h"

#include "widgets/TintedIconEngine.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QPalette>
#include <QRegularExpression>
#include <QStyle>
#include <QTranslator>
#include <QWidget>

namespace {

using Color = Theme::Color;

constexpr int FontPixelSize = 13;

QString nameOf(Look look)
{
    return QMetaEnum::fromType<Look>().valueToKey(int(look));
}

QPalette makePalette()
{
    // The constructor derives a full palette from the button and window colours; the table then
    // replaces the roles that need an exact colour.
    QPalette palette(Theme::color(Color::Panel), Theme::color(Color::Ground));
    const std::pair<QPalette::ColorRole, Color> roles[] = {
        {QPalette::Base, Color::Panel},          {QPalette::AlternateBase, Color::GridAlternateRow},
        {QPalette::WindowText, Color::Text},     {QPalette::Text, Color::Text},
        {QPalette::ButtonText, Color::Text},     {QPalette::PlaceholderText, Color::DisabledText},
        {QPalette::Highlight, Color::Selection}, {QPalette::HighlightedText, Color::SelectionText},
        {QPalette::Link, Color::Accent},         {QPalette::Mid, Color::ControlBorder},
        {QPalette::Dark, Color::ControlBorder},
    };
    for (const auto& [role, color] : roles)
        palette.setColor(role, Theme::color(color));
    // Must follow the loop above, since setting a role without a group sets it for the disabled
    // state too.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Theme::color(Color::DisabledText));
    return palette;
}

QFont makeFont()
{
    QFont font("Noto Sans CJK KR");
    // A size in pixels does not vary with the screen's logical DPI, as one in points would.
    font.setPixelSize(FontPixelSize);
    return font;
}

QString loadStyleSheet()
{
    QFile file(":/style.qss");
    file.open(QIODevice::ReadOnly);
    QString sheet = QString::fromUtf8(file.readAll());

    const auto colors = QMetaEnum::fromType<Color>();
    for (int i = 0; i < colors.keyCount(); ++i) {
        // The word boundary keeps a name from matching the start of a longer one: without it,
        // Accent would turn "@AccentHover" into "#2563ebHover".
        const QRegularExpression reference(QString("@%1\\b").arg(colors.key(i)));
        sheet.replace(reference, Theme::color(Color(colors.value(i))).name());
    }
    return sheet;
}

void installKoreanTranslations()
{
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    // The application owns the translator, which has to outlive this function to stay in use. If
    // the file does not load, Qt's own texts stay untranslated, but the Korean locale still holds.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

void Theme::apply()
{
    // The sheet is set last, so once it is there the rest has been done and a further call changes
    // nothing.
    if (!qApp->styleSheet().isEmpty())
        return;
    installKoreanTranslations();
    QApplication::setStyle("Fusion");
    QApplication::setPalette(makePalette());
    QApplication::setFont(makeFont());
    qApp->setStyleSheet(loadStyleSheet());
}

// Each value is read as 0xRRGGBB and becomes an opaque colour: 0x2563EB is red 37, green 99, blue
// 235. A new enumerator needs its case here before the theme is applied, because loadStyleSheet()
// asks for the colour of each one.
QColor Theme::color(Color color)
{
    // clang-format off
    switch (color) {
    case Color::Ground:           return 0xF1F3F6;
    case Color::Panel:            return 0xFFFFFF;
    case Color::Subtle:           return 0xF7F8FA;
    case Color::Hover:            return 0xEBEEF3;
    case Color::Border:           return 0xDFE3EA;
    case Color::ControlBorder:    return 0xCBD2DC;
    case Color::Text:             return 0x1C2433;
    case Color::MutedText:        return 0x5F6B7E;
    case Color::DisabledText:     return 0x9CA5B4;
    case Color::OnAccent:         return 0xFFFFFF;
    case Color::Accent:           return 0x2563EB;
    case Color::AccentHover:      return 0x1D4FC4;
    case Color::AccentSoft:       return 0xEAF1FE;
    case Color::Danger:           return 0xD12F2F;
    case Color::DangerSoft:       return 0xFDEEEE;
    case Color::Success:          return 0x15904F;
    case Color::Warning:          return 0xA85D00;
    case Color::WarningSoft:      return 0xFFF6E3;
    case Color::TopBar:           return 0x1A2334;
    case Color::TopBarHover:      return 0x2C384F;
    case Color::TopBarText:       return 0xC5CEDD;
    case Color::Selection:        return 0xD3E2FD;
    case Color::SelectionText:    return 0x10244D;
    case Color::GridHeader:       return 0xF5F7FA;
    case Color::GridHeaderText:   return 0x475367;
    case Color::GridLine:         return 0xE8EBF0;
    case Color::GridGroupLine:    return 0xABABAB;
    case Color::GridAlternateRow: return 0xFAFBFD;
    case Color::GridFooter:       return 0xEFF3F9;
    }
    // clang-format on
    Q_UNREACHABLE();
}

QIcon Theme::icon(const QString& name, Color color)
{
    return icon(name, Theme::color(color));
}

QIcon Theme::icon(const QString& name, const QColor& color)
{
    const QString path = ":/icons/" + name + ".svg";
    // An unknown name yields an empty icon and a warning in the log, so the caller carries on
    // without a picture.
    if (!QFile::exists(path)) {
        qWarning("There is no icon named \"%s\"", qPrintable(name));
        return {};
    }
    // The icon takes ownership of the engine, which gets the disabled colour along with the
    // requested one.
    return QIcon(new TintedIconEngine(path, color, Theme::color(Color::DisabledText)));
}

Look Theme::lookOfSkin(const QString& skinName)
{
    static const QHash<QString, Look> looks = {
        {"iMaginary", Look::Normal},     {"KWT_COMMON", Look::Normal},    {"KWT_GRID", Look::Normal},
        {"KWT_SKIN_01", Look::Segment},  {"KWT_ACP_BTN1", Look::Segment}, {"KWT_ACP_BTN2", Look::Secondary},
        {"KWT_ACP_BTN3", Look::Primary}, {"KWT_BTN", Look::Quiet},        {"KWT_TOP_PLOR", Look::TopBar},
    };
    // The lookup is case-sensitive, and a name not in the table gets the normal look.
    return looks.value(skinName, Look::Normal);
}

void setLook(QWidget* widget, Look look)
{
    widget->setProperty("look", nameOf(look));
    // Style sheet rules that depend on a property are matched when a widget is polished, so one
    // already polished has to go through it again. The new rules may change its size as well as
    // its colours, hence the new layout and repaint. A widget not yet polished picks the look up
    // when it first is.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->updateGeometry();
        widget->update();
    }
}

bool hasLook(const QWidget* widget, Look look)
{
    // A widget that never went through setLook() has an empty property and so matches no look, not
    // even Look::Normal.
    return widget->property("look").toString() == nameOf(look);
}
