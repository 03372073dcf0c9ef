#include "backoffice/common/StorePicker.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/fillers/ComboFillers.h"
#include "widgets/Layouts.h"

#include <QPointer>

namespace backoffice {

bool checkStoreChosen(const QString& storeCode)
{
    const bool chosen = !storeCode.isEmpty();
    if (!chosen)
        ShowMsgBox("선택된 가맹점이 없습니다.");
    return chosen;
}

StorePicker::StorePicker(const Names& names)
    : m_branch(withWidth(makeCodeCombo(names.branch), 128))
    , m_store(withWidth(makeCodeCombo(names.store), 200))
    , m_searchText(withWidth(makeEdit(names.searchEdit), 128))
{
    QPushButton* loadButton = makeButton(names.loadButton, "조회", Look::Secondary, "search");
    QPushButton* searchButton = makeButton(names.searchButton, "검색");
    fill(this, makeRow({m_branchLabel, m_branch, "가맹점", m_store, loadButton, Gap{}, m_searchLabel, m_searchText,
                        searchButton}));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    FillBranchCombo(m_branch);
    m_branchCode = m_branch->value();
    FillStoreCombo(m_store, m_branchCode);
    m_storeCode = m_store->value();

    connectGuarded(m_branch, &CodeCombo::valueEdited, this, names.branch + "PropertiesChange",
                   &StorePicker::changeBranch);
    connectGuarded(m_store, &CodeCombo::valueEdited, this, names.store + "PropertiesChange", &StorePicker::reselect);
    onClick(loadButton, this, &StorePicker::reload);
    onClick(searchButton, this, &StorePicker::search);
    connect(m_searchText, &QLineEdit::returnPressed, searchButton, &QPushButton::click);
}

void StorePicker::setChangeCheck(std::function<bool()> check, RefusedBranch refusedBranch)
{
    m_check = std::move(check);
    m_refusedBranch = refusedBranch;
}

void StorePicker::reload()
{
    if (mayChange())
        takeStore(Cause::LoadButton);
}

void StorePicker::reselect()
{
    if (mayChange())
        takeStore();
}

bool StorePicker::mayChange()
{
    const QPointer alive(this);
    const auto check = m_check;
    const bool allowed = !check || check();
    if (alive && !allowed) {
        m_store->setValue(m_storeCode);
        if (m_refusedBranch == RefusedBranch::PutBack)
            m_branch->setValue(m_branchCode);
    }
    return alive && allowed;
}

void StorePicker::changeBranch()
{
    if (!mayChange())
        return;
    m_branchCode = m_branch->value();
    if (FillStoreCombo(m_store, m_branchCode))
        takeStore();
}

void StorePicker::search()
{
    if (m_searchCheck() && mayChange()
        && FillStoreCombo(m_store, m_branchCode, m_searchText->committedText().trimmed()))
        takeStore();
}

void StorePicker::takeStore(Cause cause)
{
    m_storeCode = m_store->value();
    if (checkStoreChosen(m_storeCode))
        emit storeChosen(cause);
}

} // namespace backoffice
