/*
 * Shows an order's address in two read-only fields and an editable detail, and reports what the
 * operator does there through signals. m_address holds the whole address as last set, while the
 * detail field may be ahead of it, so changes start from address(), which merges the two, and go
 * back through setAddress().
 */
#include "intake/address/AddressFields.h"

#include "core/Guard.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/Layouts.h"

namespace intake {

AddressFields::AddressFields(const AddressFieldsOptions& options, QWidget* parent)
    : QWidget(parent)
    , CTE_ADDR_NAME(makeEdit(options.nameEdit, {.readOnly = true}))
    , CTE_ADDR1(makeEdit(options.addressEdit, {.readOnly = true}))
    , CM_ADDR_DETAIL(makeEdit(options.detailEdit))
{
    QLabel* nameLabel = makeLabel(options.nameLabel, options.nameCaption, Look::Muted);
    QPushButton* searchButton = makeButton(options.searchButton, "주소찾기", Look::Secondary);
    QPushButton* mapButton = makeButton(options.mapButton, "지도");
    QPushButton* keypadButton = makeButton(options.keypadButton, options.keypadCaption);
    QGridLayout* form = makeForm({{nameLabel, makeRow({grow(CTE_ADDR_NAME), searchButton, mapButton})},
                                  {options.addressCaption, CTE_ADDR1},
                                  {"상세주소", makeRow({grow(CM_ADDR_DETAIL), keypadButton})}});
    form->setColumnMinimumWidth(0, options.captionWidth);
    fill(this, form);

    onClick(searchButton, this, &AddressFields::searchRequested);
    onClick(mapButton, this, &AddressFields::mapRequested);
    onClick(keypadButton, this, &AddressFields::keypadRequested);
    // The name and address cannot be typed, so a click or Enter in either one presses the search
    // button.
    for (TextEdit* edit : {CTE_ADDR_NAME, CTE_ADDR1}) {
        onEvent(edit, QEvent::MouseButtonRelease, [searchButton] { searchButton->click(); });
        connect(edit, &QLineEdit::returnPressed, searchButton, &QPushButton::click);
    }
    onEvent(nameLabel, QEvent::MouseButtonDblClick, [this] { clearChoice(); });
    onEvent(CM_ADDR_DETAIL, QEvent::FocusIn, [this] { emit detailEntered(); });
    // The keypad changes the text without the field counting that as an edit, so editingFinished would miss it.
    onEvent(CM_ADDR_DETAIL, QEvent::FocusOut, [this] {
        // Hiding the block also takes the focus away, and that must not count as the operator
        // leaving the detail.
        if (isVisible())
            emit detailFinished();
    });
    // Enter does not move the focus, so leaving the field later reports the same detail a second
    // time. Receivers must cope with that.
    connect(CM_ADDR_DETAIL, &QLineEdit::returnPressed, this, &AddressFields::detailFinished);
}

OrderAddress AddressFields::address() const
{
    OrderAddress address = m_address;
    // m_address has the detail from the last setAddress() call; what was typed since is in the
    // field alone.
    address.detail = CM_ADDR_DETAIL->committedText();
    return address;
}

void AddressFields::setAddress(const OrderAddress& address)
{
    m_address = address;
    CTE_ADDR_NAME->setText(address.name);
    CTE_ADDR1->setText(address.shown);
    // Shows the beginning of an address too long for its field.
    CTE_ADDR1->setCursorPosition(0);
    CM_ADDR_DETAIL->setText(address.detail);
}

void AddressFields::proc_Set_Addr_Data(const TMSG_ADDR& place)
{
    // Starting from address() keeps newly typed detail from being replaced by the older one before
    // setPlace() sees it.
    OrderAddress changed = address();
    changed.setPlace(place);
    setAddress(changed);
    focusDetail();
    // Emitted last, so a receiver that calls address() gets the new place.
    emit addressChanged();
}

void AddressFields::pressKey(const DetailKey& key)
{
    // The key works on the current text of the field, so several keys in a row build on one
    // another.
    CM_ADDR_DETAIL->setText(key.appliedTo(CM_ADDR_DETAIL->committedText()));
    focusDetail();
}

void AddressFields::focusDetail()
{
    if (isVisible())
        CM_ADDR_DETAIL->setFocus();
    // Also drops any selection, so the next key typed adds to the detail instead of replacing it.
    CM_ADDR_DETAIL->end(false);
}

void AddressFields::clearChoice()
{
    OrderAddress changed = address();
    changed.clearChoice();
    // setAddress() emits nothing, so cleared() is the one signal for this change.
    setAddress(changed);
    emit cleared();
}

} // namespace intake
