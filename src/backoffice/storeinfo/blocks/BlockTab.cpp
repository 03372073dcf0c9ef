/*
 * Lists a store's blocks beside a map and lets the operator add, change, delete and reorder them.
 * Choosing a store resets the view and reloads the list, and a saved popup, a deletion and an
 * accepted order take the same path. The commands work on the store whose blocks are listed and,
 * where they need a block, on the focused row. Points are not kept with the blocks but requested
 * when an outline is drawn or a block is opened for a change.
 */
#include "backoffice/storeinfo/blocks/BlockTab.h"

#include "backoffice/common/Failures.h"
#include "backoffice/common/GridTools.h"
#include "backoffice/storeinfo/Requests.h"
#include "backoffice/storeinfo/blocks/BlockPopup.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/Rights.h"
#include "core/SessionState.h"
#include "core/request/ListLoad.h"
#include "core/text/Language.h"

namespace storeinfo {
namespace {

using backoffice::checkStoreChosen;
using backoffice::StorePicker;

constexpr int EditingGrade = 2;

Grid<Block>::Columns blockColumns()
{
    using enum ColumnKind;
    const CodeTable priceTypes{{PriceType::Fixed, "고정"}, {PriceType::Added, "추가"}};
    const CodeTable statuses{{DataStatus::Normal, "정상"}, {DataStatus::Stopped, "정지"}};
    return {
        {{.name = "GBM_BLOCK_NM", .caption = "블록명", .stretch = true}, &Block::name},
        {{.name = "GBM_BLOCK_BLOCK_PRICE", .caption = "금액", .width = 72, .alignment = Qt::AlignRight}, &Block::price},
        {{.name = "GBM_BLOCK_BLOCK_PRICE_TYPE", .caption = "요금구분", .kind = Code, .width = 72, .codes = priceTypes},
         &Block::priceType},
        {{.name = "GBM_BLOCK_STATUS_NM", .caption = "상태", .kind = Code, .width = 56, .codes = statuses},
         &Block::status},
    };
}

// No rows give an empty text, which the map ignores, so a block without points leaves the drawing
// as it was.
QString proc_GetStoreBlockListXY(const QString& blockNo)
{
    return polygonText(loadRows(blockPointsRequest(blockNo)).rows);
}

} // namespace

// Sorting is off because the order of the rows is data in itself: saveOrder() sends the records as
// they stand in the grid.
BlockTab::BlockTab()
    : m_picker(
        new StorePicker({"cbAdminBlockBR", "cbAdminBlockST", "edtBlockStSearch", "btnBlockStSearch", "btnBlockSearch"}))
    , cxGridBlockMapList(makeNamed<Grid<Block>>("cxGridBlockMapList", blockColumns(), GridOptions{.sortable = false}))
{
    QPushButton* showAllButton = makeButton("btnBlockShowAll", "설정블록 전체보기(정상)", Look::Normal, "map");
    QLayout* commands =
        makeTiles(3, {makeCommand("btnBlockAdd", "추가", Look::Primary, "plus-lg", &BlockTab::addBlock),
                      makeCommand("btnBlockModify", "수정", Look::Normal, "pencil", &BlockTab::modifyBlock),
                      makeCommand("btnBlockDelete", "선택삭제", Look::Danger, "trash", &BlockTab::deleteBlock)});
    // Moving a row only marks the order as changed. Nothing is sent before the order button is
    // clicked.
    QLayout* moves =
        backoffice::makeMoveButtons(cxGridBlockMapList, {"btnBlockTop", "btnBlockUp", "btnBlockDown", "btnBlockBottom"},
                                    [this] { FBBLOCK_VIEW_ORDER = true; });
    QPushButton* orderButton =
        makeCommand("btnBlockOrderSave", "우선순위저장", Look::Secondary, "check-lg", &BlockTab::saveOrder);
    edtBlockPrice->setAlignment(Qt::AlignRight);

    QWidget* list = makeCard(makeColumn({commands, grow(cxGridBlockMapList), moves, orderButton}));
    QWidget* map = makeCard(makeColumn({makeRow({"블록명", withWidth(edtBlockNm, 200), Gap{}, "금액",
                                                 withWidth(edtBlockPrice, 96), "원", Stretch{}, showAllButton}),
                                        grow(m_map)}));
    fill(this,
         makeColumn({makeCard(makeRow({m_picker, Stretch{}})), grow(makeRow({withWidth(list, 392), grow(map)}))}));

    connectGuarded(m_picker, &StorePicker::storeChosen, this, "cbAdminBlockSTPropertiesChange", &BlockTab::showStore);
    connectGuarded(cxGridBlockMapList, &GridView::focusedRecordChanged, this, "cxGridBlockMapListFocusedRecordChanged",
                   &BlockTab::showNameAndPrice);
    connectGuarded(cxGridBlockMapList, &GridView::cellClicked, this, "cxGridBlockMapListCellClick",
                   &BlockTab::drawFocusedBlock);
    connectGuarded(cxGridBlockMapList, &GridView::recordActivated, this, "cxGridBlockMapListCellClick",
                   &BlockTab::drawFocusedBlock);
    // The page may finish loading after a store was chosen, when the centring done by showStore()
    // came too early for it.
    connectGuarded(m_map, &BrowserView::loadFinished, this, "blockMapLoadEnd",
                   [this] { m_map->centreOnStore(m_picker->storeCode()); });
    onClick(showAllButton, this, &BlockTab::func_GetStoreBlockAllXY);

    m_map->load(QUrl(GS_URL_POLYGON_VIEW));
    // The picker may already hold a store that it chose before its signal was connected above.
    if (!m_picker->storeCode().isEmpty())
        showStore();
}

QPushButton* BlockTab::makeCommand(const QString& name, const QString& caption, Look look, const QString& icon,
                                   void (BlockTab::*handler)())
{
    QPushButton* button = makeButton(name, caption, look, icon);
    // Without the needed grade the button remains in its place but cannot be clicked.
    button->setEnabled(CheckAuthGrade(EditingGrade));
    onClick(button, this, handler);
    return button;
}

// Runs for a new store and for a reload of the same one. The exchange stores the new code and
// compares the old one with it, so a reload that gets no reply keeps the rows already listed.
void BlockTab::showStore()
{
    // Should no reply come, the blocks of the previous store must not stand under this store's name.
    if (std::exchange(m_listedStore, m_picker->storeCode()) != m_picker->storeCode())
        cxGridBlockMapList->clear();
    // Moves made in the previous list must not be saved as the order of the one loaded next.
    FBBLOCK_VIEW_ORDER = false;
    cxGridBlockMapList->focusRecord(-1);
    // Called directly, so that the fields are emptied without relying on a signal from the grid.
    showNameAndPrice();
    m_map->centreOnStore(m_listedStore);
    proc_GetStoreBlockList();
}

void BlockTab::proc_GetStoreBlockList()
{
    // Packets are gathered here and reach the grid only when the load was answered, so a load that
    // broke off does not replace the list with a part of it.
    std::vector<Block> blocks;
    const Request request = blockListRequest(m_listedStore);
    const ListOutcome outcome = loadPackets(request, [&](const Reply& packet) {
        std::ranges::transform(blockLayout().wholeRows(request.id, packet.rows), std::back_inserter(blocks),
                               Block::fromRow);
    });
    if (outcome.answered())
        cxGridBlockMapList->setRecords(std::move(blocks));
}

void BlockTab::showNameAndPrice()
{
    const Block* block = cxGridBlockMapList->focusedRecord();
    edtBlockNm->setText(block ? block->name : QString());
    edtBlockPrice->setText(block ? block->price : QString());
}

void BlockTab::drawFocusedBlock()
{
    if (const Block* block = cxGridBlockMapList->focusedRecord())
        m_map->addDrawPolygon(proc_GetStoreBlockListXY(block->number));
}

void BlockTab::func_GetStoreBlockAllXY()
{
    // A failed load and a store without points get different messages. Otherwise all outlines go
    // to the map in one call, with "|" between the blocks.
    const LoadedRows points = loadRows(allBlockPointsRequest(m_listedStore));
    if (!points.answered())
        ShowMsgBox("블럭 전체 정보를 불러오는데 실패했습니다.");
    else if (points.rows.empty())
        ShowMsgBox("블럭 전체 정보가 없습니다.");
    else
        m_map->addDrawPolygon(polygonsText(points.rows));
}

TFRM_STORE_BLOCK& BlockTab::popup()
{
    // The popup is made at first use and kept. Its signal is connected here, once, since
    // connecting at each opening would reload the list several times after one save.
    if (!FRM_STORE_BLOCK) {
        FRM_STORE_BLOCK = new TFRM_STORE_BLOCK(this);
        connectGuarded(FRM_STORE_BLOCK, &TFRM_STORE_BLOCK::saved, this, "cbAdminBlockSTPropertiesChange",
                       &BlockTab::showStore);
    }
    return *FRM_STORE_BLOCK;
}

void BlockTab::addBlock()
{
    if (checkStoreChosen(m_listedStore))
        popup().edit(m_listedStore);
}

void BlockTab::modifyBlock()
{
    if (!checkStoreChosen(m_listedStore) || !cxGridBlockMapList->focusedRecord())
        return;
    // A copy, because the points are requested before edit() reads the block, and a list reloaded
    // in between would leave a pointer into the grid dangling.
    const Block block = *cxGridBlockMapList->focusedRecord();
    popup().edit(m_listedStore, block, proc_GetStoreBlockListXY(block.number));
}

void BlockTab::deleteBlock()
{
    if (!checkStoreChosen(m_listedStore) || !cxGridBlockMapList->focusedRecord())
        return;
    Block block = *cxGridBlockMapList->focusedRecord();
    // Deleting is a save with the deleted status. sendBlock() has already shown a refusal or
    // logged a missing reply, so only success is handled here.
    block.status = DataStatus::Deleted;
    if (sendBlock(m_listedStore, block).ok()) {
        showStore();
        ShowMsgBox(LAN_DONE);
    }
}

void BlockTab::saveOrder()
{
    // Without a move since the last load there is no new order to send.
    if (!FBBLOCK_VIEW_ORDER)
        return;
    // Success reloads the list and thereby clears the flag. After a refusal or a missing reply the
    // flag and the moved rows stay, so the button can be clicked again.
    const Reply reply = backoffice::sendAndLog(blockOrderRequest(cxGridBlockMapList->records()));
    if (reply.ok())
        showStore();
    else if (reply.received)
        ShowMsgBox(backoffice::failureText(reply));
}

} // namespace storeinfo
