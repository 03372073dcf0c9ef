/*
 * Shows one of two phone fields beside a search button: the customer's own number for typing, or a
 * read-only one that covers it. Which of the two is hidden is the only record of that state, so
 * setCovered() must switch both together.
 */
#include "intake/customer/PhoneField.h"

#include "core/Guard.h"
#include "core/text/Formats.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace intake {

PhoneField::PhoneField(QWidget* parent)
    : QWidget(parent)
    , CTE_CU_TEL(makeEdit("CTE_CU_TEL"))
    , edtCuTel(makeEdit("edtCuTel", {.readOnly = true}))
    , CBT_CU_TEL(makeButton("CBT_CU_TEL", "검색", Look::Secondary, "search"))
{
    fill(this, makeRow({grow(CTE_CU_TEL), grow(edtCuTel), CBT_CU_TEL}));
    setFocusProxy(CTE_CU_TEL);
    setCovered(false);

    onClick(CBT_CU_TEL, this, &PhoneField::searchRequested);
    // Text written by setPhone() does not raise editingFinished, so putting the dashes in here
    // cannot loop.
    connect(CTE_CU_TEL, &QLineEdit::editingFinished, this, [this] { setPhone(CTE_CU_TEL->text()); });
    for (TextEdit* edit : {CTE_CU_TEL, edtCuTel})
        connect(edit, &QLineEdit::returnPressed, CBT_CU_TEL, &QPushButton::click);
}

void PhoneField::reset()
{
    CTE_CU_TEL->clear();
    edtCuTel->clear();
    setCovered(false);
}

QString PhoneField::phone() const
{
    return CTE_CU_TEL->committedText();
}

void PhoneField::setPhone(const QString& phone)
{
    CTE_CU_TEL->setText(FormatTelNo(phone));
}

void PhoneField::setCoverPhone(const QString& phone)
{
    edtCuTel->setText(FormatTelNo(phone));
}

void PhoneField::setCovered(bool covered)
{
    CTE_CU_TEL->setHidden(covered);
    edtCuTel->setHidden(!covered);
}

bool PhoneField::isCovered() const
{
    // Unlike isVisible(), isHidden() does not depend on the parent being on screen, so the answer
    // also holds before the form is shown.
    return CTE_CU_TEL->isHidden();
}

} // namespace intake
