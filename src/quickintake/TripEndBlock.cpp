#include "quickintake/TripEndBlock.h"

#include "core/text/Formats.h"
#include "intake/form/FieldCaption.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/Layouts.h"

namespace quick {
namespace {

using intake::AddressSide;

intake::AddressFieldsOptions optionsFor(AddressSide side)
{
    if (side == AddressSide::Destination) {
        return {.nameCaption = "주소명칭", .addressCaption = "주소검색", .keypadCaption = "상세문구"};
    }
    return {.nameLabel = "cxLabel49",
            .nameEdit = "edtStAddrName",
            .addressEdit = "edtStAddr1",
            .detailEdit = "edtStAddrDetail",
            .searchButton = "cxButton77",
            .mapButton = "cxButton2",
            .keypadButton = "cxButton17",
            .nameCaption = "주소명칭",
            .addressCaption = "주소검색",
            .keypadCaption = "상세문구"};
}

} // namespace

TripEndBlock::TripEndBlock(AddressSide side, QWidget* parent)
    : QFrame(parent)
    , m_address(new intake::AddressFields(optionsFor(side)))
    , m_phone(makeEdit(side == AddressSide::Start ? "edtStCuTel" : "edtEdCuTel"))
    , m_memo(makeEdit(side == AddressSide::Start ? "edtStMemo" : "edtEdMemo"))
{
    const bool start = side == AddressSide::Start;
    setObjectName(start ? "pnlStart" : "pnlDestination");
    QLabel* title = makeLabel({}, start ? "출 발 지" : "도 착 지", Look::Heading);
    // As high as its text, so that height to spare spreads between the rows.
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QGridLayout* contacts = makeForm({{"연 락 처", m_phone, start ? "출발메모" : "도착메모", m_memo}});
    contacts->setColumnMinimumWidth(0, intake::FieldCaption::Width);
    fill(this, makeColumn({title, m_address, contacts}, Spacing / 2));
    // The number is shown with its dashes once it is typed.
    onEvent(m_phone, QEvent::FocusOut, [this] { m_phone->setText(FormatTelNo(m_phone->text())); });
}

TripEnd TripEndBlock::tripEnd() const
{
    return {m_address->address(), m_phone->text(), m_memo->text()};
}

void TripEndBlock::setTripEnd(const TripEnd& end)
{
    m_address->setAddress(end.address);
    m_phone->setText(end.phone);
    m_memo->setText(end.memo);
}

void TripEndBlock::swapAddressWith(TripEndBlock& other)
{
    const intake::OrderAddress mine = m_address->address();
    m_address->setAddress(other.m_address->address());
    other.m_address->setAddress(mine);
}

} // namespace quick
