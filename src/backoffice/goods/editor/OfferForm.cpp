/*
 * Edits the terms of one offer: status, price, limits and an optional discount with its days and
 * hours. setOffer spreads the strings of an Offer over the fields and offer puts them together
 * again, so both must agree on the layout of period and hours. An empty period is the sign that no
 * discount applies. The tag given to the constructor keeps the field names of two forms apart.
 */
#include "backoffice/goods/editor/OfferForm.h"

#include "core/Codes.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"
#include "platform/Clock.h"

namespace goods {
namespace {

// In the order of the entries of the discount combo, whose index is compared with these.
enum Discount { Applied, NotApplied };

constexpr int PriceLength = 7;
constexpr int LimitDigits = 5;
constexpr int DayDigits = 8;

Combo* makeClockCombo(const QString& name, int count)
{
    Combo* combo = withWidth(makeCombo(name), 62);
    // The index of each entry equals its number, which setOffer relies on when it selects an hour
    // or minute by index.
    for (int value = 0; value < count; ++value)
        combo->addItem(PadLeft(QString::number(value), u'0', 2));
    return combo;
}

QString textOf(const MoneyEdit* edit)
{
    return QString::number(edit->value());
}

QDate dayOf(const QString& period, int index)
{
    // A period is two days of eight digits without a separator: in "2024010120240131", index 1
    // starts at position 8 and gives 20240131. An empty period or an unreadable day becomes today.
    const QDate day = QDate::fromString(YmdToDate(period.mid(index * DayDigits, DayDigits)), Qt::ISODate);
    return period.isEmpty() || !day.isValid() ? platform::now().date() : day;
}

} // namespace

MoneyEdit* makePriceEdit(const QString& name, int length)
{
    MoneyEdit* edit = makeMoneyEdit(name, {.maxDigits = length, .allowNegative = true});
    QObject::connect(edit, &MoneyEdit::valueEdited, edit, [edit, length](qint64 value) {
        // The minus sign counts towards the length: with a length of 7, -1234567 has 8 characters
        // and loses its last digit, leaving -123456.
        if (QString::number(value).size() > length)
            edit->setValue(value / 10);
    });
    return edit;
}

OfferForm::OfferForm(const QString& tag, const QString& title)
    : m_status(makeCodeCombo("cbGoods" + tag + "Status"))
    , m_price(makePriceEdit("edtGoods" + tag + "Price", PriceLength))
    , m_discount(makeCombo("cbGoods" + tag + "Dis", {"적용", "미적용"}))
    , m_discountPrice(makePriceEdit("edtGoods" + tag + "DisPrice", PriceLength))
    , m_days{makeDateEdit("dteGoods" + tag + "DisFrom", DateEdit::Format::WithWeekday),
             makeDateEdit("dteGoods" + tag + "DisTo", DateEdit::Format::WithWeekday)}
    , m_clock{makeClockCombo("cbGoods" + tag + "DisFromHH", 24), makeClockCombo("cbGoods" + tag + "DisFromMM", 60),
              makeClockCombo("cbGoods" + tag + "DisToHH", 24), makeClockCombo("cbGoods" + tag + "DisToMM", 60)}
    , m_dayLimit(makeMoneyEdit("edtGoods" + tag + "LimitDay", {.maxDigits = LimitDigits}))
    , m_orderLimit(makeMoneyEdit("edtGoods" + tag + "LimitOnce", {.maxDigits = LimitDigits}))
{
    // The code of a status is its position in the list, written as text.
    for (int code = 0; code < USE_STATUS_NAME.size(); ++code)
        m_status->addCode(QString::number(code), USE_STATUS_NAME[code]);

    QLayout* form = makeForm({
        {"상태", m_status, "정상판매가", m_price},
        {"할인적용", m_discount, "할인판매가", m_discountPrice},
        {"할인기간", makeRow({m_days[0], "~", m_days[1], Stretch{}})},
        {"할인시간", makeRow({m_clock[0], m_clock[1], "~", m_clock[2], m_clock[3], Stretch{}})},
        {"1일 제한", m_dayLimit, "1회 제한", m_orderLimit},
    });
    fill(this, makeCard(title, form));
}

Offer OfferForm::offer() const
{
    Offer offer{.status = m_status->value(),
                .price = textOf(m_price),
                .dayLimit = textOf(m_dayLimit),
                .orderLimit = textOf(m_orderLimit)};
    // Without a discount its price, period and hours stay empty, and setOffer recognises this by
    // the empty period.
    if (m_discount->currentIndex() == Applied) {
        offer.discountPrice = textOf(m_discountPrice);
        offer.period = formatDate(m_days[0]->date()) + formatDate(m_days[1]->date());
        for (const Combo* part : m_clock)
            offer.hours += part->currentText();
    }
    return offer;
}

void OfferForm::setOffer(const Offer& offer)
{
    // Going through a number brings the text into the form of the codes added above, so "01" finds
    // "1"; 1 is also the fallback.
    m_status->setValue(QString::number(toInt(offer.status, 1)));
    m_price->setValue(toInt64(offer.price));
    m_discount->setCurrentIndex(offer.period.isEmpty() ? NotApplied : Applied);

    // With no discount the hours are preset to the whole day, 00:00 to 23:59, and the empty period
    // makes both days today.
    const Offer discount = offer.period.isEmpty() ? Offer{.hours = "00002359"} : offer;
    m_discountPrice->setValue(toInt64(discount.discountPrice));
    for (int day = 0; day < std::ssize(m_days); ++day)
        m_days[day]->setDate(dayOf(discount.period, day));
    // Hours are four parts of two digits: "09302200" selects 9, 30, 22 and 0, that is 09:30 to
    // 22:00. The clamp keeps an odd value within the list, so an hour of 24 becomes 23.
    for (int part = 0; part < std::ssize(m_clock); ++part)
        m_clock[part]->setCurrentIndex(
            std::clamp(toInt(discount.hours.mid(2 * part, 2)), 0, m_clock[part]->count() - 1));
    m_dayLimit->setValue(toInt64(discount.dayLimit));
    m_orderLimit->setValue(toInt64(discount.orderLimit));
}

void OfferForm::setLocked(bool locked)
{
    // The status is not among these fields, so it can still be changed on a locked form.
    const std::initializer_list<QWidget*> fields{m_price,    m_discount, m_discountPrice, m_days[0],
                                                 m_days[1],  m_clock[0], m_clock[1],      m_clock[2],
                                                 m_clock[3], m_dayLimit, m_orderLimit};
    for (QWidget* field : fields)
        field->setDisabled(locked);
}

} // namespace goods
