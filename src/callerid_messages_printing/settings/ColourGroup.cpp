/*
 * Lets the user pick six order-list colours in USER_SET from a fixed palette and shows the result
 * on sample labels. Each box is paired with a pointer to its field, so one loop loads them and one
 * handler saves them. A choice goes from the box's row to the palette colour at that position,
 * then into the field, and the samples are repainted from the fields and not from the boxes. Row,
 * name and swatch agree because they share the palette's order. The constructor shows no saved
 * colours; load does that.
 */
#include "callerid_messages_printing/settings/ColourGroup.h"

#include "core/Guard.h"
#include "core/records/User.h"
#include "session/Settings.h"
#include "widgets/Combo.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Theme.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace config {
namespace {

QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(28, 14);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Theme::color(Theme::Color::ControlBorder));
    // A one-pixel outline reaches one pixel past its rectangle at the right and bottom. Shrinking
    // 28 by 14 to 27 by 13 keeps the border inside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

QComboBox* colourBox(const QString& name)
{
    // These names run parallel to orderListColours: index 3 is "주황" and 0xFF8000. Adding or moving
    // a colour there needs the same change here, since the loop below reads a name for each
    // palette index.
    static const QStringList names{"검정", "흰색", "빨강", "주황", "노랑",   "연두", "초록",
                                   "하늘", "분홍", "보라", "남색", "연하늘", "파랑"};
    Combo* combo = makeCombo(name);
    combo->setIconSize({28, 14});
    combo->setMinimumWidth(100);
    for (std::size_t index = 0; index < orderListColours().size(); ++index)
        combo->addItem(swatch(orderListColours()[index]), names[static_cast<int>(index)]);
    return combo;
}

QLabel* preview(const QString& name, const QString& text)
{
    QLabel* label = makeLabel(name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setMinimumHeight(ControlHeight);
    return label;
}

// QColor::name gives the form #rrggbb, which a style sheet accepts. Setting the sheet again
// replaces the previous colours.
void paint(QLabel* label, const QColor& background, const QColor& text)
{
    label->setStyleSheet(
        QString("background-color: %1; color: %2; padding: 0 4px;").arg(background.name(), text.name()));
}

} // namespace

// The array is built on the first call and lives until the program ends, so the reference may be
// kept. The settings hold the colour itself and not its position, so a new order would not change
// what users have saved.
const std::array<QColor, 13>& orderListColours()
{
    static const std::array<QColor, 13> colours{
        QColor(0x00, 0x00, 0x00), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0x80, 0x00),
        QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x80, 0x00), QColor(0x00, 0xFF, 0xFF),
        QColor(0xFF, 0x00, 0xFF), QColor(0x80, 0x00, 0x80), QColor(0x00, 0x00, 0x80), QColor(0xA6, 0xCA, 0xF0),
        QColor(0x00, 0x00, 0xFF)};
    return colours;
}

// The order of the pairs matters, because the layout below unpacks them by position. The pointers
// lead straight into USER_SET, so replacing its values keeps them valid.
ColourGroup::ColourGroup()
    : m_boxes{{{colourBox("ccbNormalBColor"), &USER_SET.ColorNormalB},
               {colourBox("ccbNormalFColor"), &USER_SET.ColorNormalF},
               {colourBox("ccbStOrdNoCheckBColor"), &USER_SET.ColorOrdStNoChkB},
               {colourBox("ccbStOrdNoCheckFColor"), &USER_SET.ColorOrdStNoChkF},
               {colourBox("ccbOrdDvryNotAddrBColor"), &USER_SET.ColorOrdDvryNoAddrB},
               {colourBox("ccbOrdCardCancelFColor"), &USER_SET.ColorOrdCardCancelF}}}
    , lbNormalColor(preview("lbNormalColor", "주문리스트 배경/글씨"))
    , lbStOrdNoCheckColor(preview("lbStOrdNoCheckColor", "주문리스트 배경/글씨"))
    , lbOrdDvryNotAddrColor(preview("lbOrdDvryNotAddrColor", "주문리스트 배경"))
    , lbOrdCardCancelColor(preview("lbOrdCardCancelColor", "주문리스트 /글씨"))
{
    for (const Box& box : m_boxes) {
        connectGuarded(box.combo, &QComboBox::activated, this, box.combo->objectName() + "PropertiesCloseUp",
                       [this, box] { closeUp(box); });
    }
    const auto [normalB, normalF, unconfirmedB, unconfirmedF, noAddressB, cancelledF] = m_boxes;
    const auto title = [](const QString& text) { return makeLabel({}, text, Look::Muted); };
    // Two rows have a gap: one offers no text colour and the other no background. repaintPreviews
    // fills these in with the normal colours.
    QGridLayout* form = makeForm({{"", title("배경"), title("글씨"), ""},
                                  {"일반", normalB.combo, normalF.combo, lbNormalColor},
                                  {"가맹점주문 미확인", unconfirmedB.combo, unconfirmedF.combo, lbStOrdNoCheckColor},
                                  {"배달주문 주소없을때", noAddressB.combo, "", lbOrdDvryNotAddrColor},
                                  {"카드/현금영수증 취소", "", cancelledF.combo, lbOrdCardCancelColor}});
    fill(this, makeCard("주문리스트 색상", form));
}

void ColourGroup::load()
{
    for (const Box& box : m_boxes) {
        // Comparing rgb values finds a colour even if it is held in another colour model, which
        // QColor's own equality would treat as different.
        const auto found = std::ranges::find(orderListColours(), box.field->rgb(), &QColor::rgb);
        // A held colour outside the palette gives -1, which leaves the box without a selection
        // while the field keeps its colour.
        box.combo->setCurrentIndex(
            found == orderListColours().end() ? -1 : static_cast<int>(found - orderListColours().begin()));
    }
    // The colours held are written again as they are, also those that no box offers.
    session::saveSettings(USER_SET.ColorNormalB, USER_SET.ColorNormalF, USER_SET.ColorOrdStNoChkB,
                          USER_SET.ColorOrdStNoChkF, USER_SET.ColorOrdDvryNoAddrB, USER_SET.ColorOrdCardCancelF);
    repaintPreviews();
}

void ColourGroup::closeUp(const Box& box)
{
    const int index = box.combo->currentIndex();
    // With no row selected the index is -1, and the field keeps what it has.
    if (index >= 0)
        session::setOption(*box.field, orderListColours().at(static_cast<std::size_t>(index)));
    repaintPreviews();
}

void ColourGroup::repaintPreviews()
{
    paint(lbNormalColor, USER_SET.ColorNormalB, USER_SET.ColorNormalF);
    paint(lbStOrdNoCheckColor, USER_SET.ColorOrdStNoChkB, USER_SET.ColorOrdStNoChkF);
    // This sample borrows the normal text colour and the next one the normal background, so
    // changing a normal colour alters them too.
    paint(lbOrdDvryNotAddrColor, USER_SET.ColorOrdDvryNoAddrB, USER_SET.ColorNormalF);
    paint(lbOrdCardCancelColor, USER_SET.ColorNormalB, USER_SET.ColorOrdCardCancelF);
}

} // namespace config
