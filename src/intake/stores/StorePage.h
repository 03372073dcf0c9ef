#pragma once

#include <QWidget>

class TextEdit;
template <typename Record>
class Grid;

namespace intake {

struct ListedStore {
    QString code;
    QString name;
    QString linkKind;
    QString phone;
    qint64 cash = 0;
    bool inService = true;
    bool dependent = false; ///< on a main store
    QString shopType;
};

enum class FirstStore {
    Listed,
    /// A dependent store only for a user who is one himself.
    OwnOrMain,
};

/// The side page "발주가맹점": the stores for which the window takes orders.
class StorePage : public QWidget {
    Q_OBJECT

public:
    enum class KindColumn { Hidden, Shown };

    /// Lists the stores of these kinds.
    explicit StorePage(QStringList shopTypes, KindColumn kindColumn = KindColumn::Hidden, QWidget* parent = nullptr);

    /// Lists the stores anew, unfiltered.
    void proc_InitStGrid();
    /// The preferred store when it is listed, else the first; empty when there is none.
    QString storeToStartWith(const QString& preferred, FirstStore first = FirstStore::Listed) const;
    void markStore(const QString& code);

signals:
    void storeChosen(const QString& code);

private:
    void proc_St_Filter();
    void choose(int record);

    QStringList m_shopTypes;
    TextEdit* CTE_ST_NAME_SEARCH;
    Grid<ListedStore>* CTV_STNOLIST;
};

} // namespace intake
