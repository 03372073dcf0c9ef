#pragma once

#include "widgets/Controls.h"

#include <functional>

namespace backoffice {

/// True when there is a store code; otherwise tells the operator so.
bool checkStoreChosen(const QString& storeCode);

/// A tab's choice of branch and store, with the search by name and "조회". It starts on the first store of the first
/// branch without announcing it.
class StorePicker : public QWidget {
    Q_OBJECT

public:
    /// The object names of its controls.
    struct Names {
        QString branch;
        QString store;
        QString searchEdit;
        QString searchButton;
        QString loadButton;
    };

    enum class RefusedBranch { PutBack, StaysShown };
    enum class Cause { StoreChanged, LoadButton };

    explicit StorePicker(const Names& names);

    /// The check is asked once before each change and each "조회". When it refuses, the store is put back.
    void setChangeCheck(std::function<bool()> check, RefusedBranch refusedBranch = RefusedBranch::PutBack);

    /// This check is asked before a search by name only.
    void setSearchCheck(std::function<bool()> check) { m_searchCheck = std::move(check); }

    QString branchCode() const { return m_branchCode; }
    QString storeCode() const { return m_storeCode; }
    QString storeName() const { return m_store->currentText(); }

    /// What "조회" does.
    void reload();
    /// As if the store had just been chosen.
    void reselect();

    QLabel* branchLabel() const { return m_branchLabel; }
    QLabel* searchLabel() const { return m_searchLabel; }

signals:
    /// The tab is to show storeCode(), which is not empty.
    void storeChosen(backoffice::StorePicker::Cause cause);

private:
    bool mayChange();
    void changeBranch();
    void search();
    void takeStore(Cause cause = Cause::StoreChanged);

    QLabel* m_branchLabel = makeLabel("branchLabel", "총판", Look::Muted);
    QLabel* m_searchLabel = makeLabel("storeSearchLabel", "가맹점검색", Look::Muted);
    CodeCombo* m_branch;
    CodeCombo* m_store;
    TextEdit* m_searchText;
    std::function<bool()> m_check;
    std::function<bool()> m_searchCheck = [] { return true; };
    RefusedBranch m_refusedBranch = RefusedBranch::PutBack;
    QString m_branchCode;
    QString m_storeCode;
};

} // namespace backoffice
