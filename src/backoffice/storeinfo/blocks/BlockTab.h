#pragma once

#include "backoffice/common/StorePicker.h"
#include "backoffice/storeinfo/blocks/Block.h"
#include "backoffice/storeinfo/blocks/BlockMap.h"
#include "widgets/grid/Grid.h"

class TFRM_STORE_BLOCK;

namespace storeinfo {

/// "블록관리": a store's price blocks in their order of priority, beside a map. Every command acts on the focused row.
class BlockTab : public QWidget {
    Q_OBJECT

public:
    BlockTab();

    void drawFocusedBlock();

private:
    QPushButton* makeCommand(const QString& name, const QString& caption, Look look, const QString& icon,
                             void (BlockTab::*handler)());
    void showStore();
    void proc_GetStoreBlockList();
    void showNameAndPrice();
    void func_GetStoreBlockAllXY();
    TFRM_STORE_BLOCK& popup();
    void addBlock();
    void modifyBlock();
    void deleteBlock();
    void saveOrder();

    backoffice::StorePicker* m_picker;
    Grid<Block>* cxGridBlockMapList;
    TextEdit* edtBlockNm = makeEdit("edtBlockNm", {.readOnly = true});
    TextEdit* edtBlockPrice = makeEdit("edtBlockPrice", {.readOnly = true});
    BlockMap* m_map = makeNamed<BlockMap>("blockMap");
    TFRM_STORE_BLOCK* FRM_STORE_BLOCK = nullptr;

    /// The store whose blocks the list holds.
    QString m_listedStore;
    bool FBBLOCK_VIEW_ORDER = false;
};

} // namespace storeinfo
