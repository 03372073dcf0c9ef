/*
 * Runs the popup in which a block's values are entered and its outline is drawn on a web page.
 * Opening it fills the controls and loads the page, and the map is set up after a short delay once
 * loading has ended. Saving takes a detour: the button only asks the page for its drawing, the
 * page answers with an alert, and that alert starts the save. The block is stored first and its
 * points second, because a new block has no number until the server replies.
 */
#include "backoffice/storeinfo/blocks/BlockPopup.h"

#include "backoffice/common/Failures.h"
#include "backoffice/storeinfo/Requests.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/SessionState.h"

#include <QPointer>

using namespace storeinfo;

namespace {

// The first character of an alert of the drawing page.
constexpr QChar PolygonAlert = u'1';
constexpr QChar MessageAlert = u'2';

} // namespace

TFRM_STORE_BLOCK::TFRM_STORE_BLOCK(QWidget* parent)
    : Popup("블록 추가/수정", parent)
{
    setObjectName("FRM_STORE_BLOCK");
    QPushButton* drawButton = makeButton("btnBlockDraw", "그리기", Look::Secondary, "pentagon");
    QPushButton* saveButton = makeButton("btnBlockSave", "저장", Look::Primary, "check-lg");
    QPushButton* closeButton = makeButton("btnClose", "닫기");
    edtBlockPrice->setAlignment(Qt::AlignRight);
    Chromium1->setMinimumSize(920, 520);

    QWidget* statuses = makePanel({}, makeRow({radStBlockStatusNormal, radStBlockStatusStop, radStBlockStatusDelete}));
    QWidget* priceTypes = makePanel({}, makeRow({radBlockPriceTypeStatic, radBlockPriceTypeAdd}));
    setContent(makeColumn({makeRow({"블록명", grow(edtBlockNm), Gap{}, "금액", withWidth(edtBlockPrice, 96), "원",
                                    Gap{}, "상품상태", statuses, Gap{}, "요금종류", priceTypes}),
                           grow(Chromium1)}),
               {drawButton, makeLabel({}, "마지막점 더블클릭 블럭 그리기 완성", Look::Muted), Stretch{}, saveButton,
                closeButton});

    onClick(drawButton, Chromium1, &BlockMap::startDrawing);
    onClick(saveButton, Chromium1, &BlockMap::askForDrawing);
    onClick(closeButton, this, &QWidget::close);
    // The flag is raised by edit() and lowered once the map is set up, so a load that ends later
    // without a new edit() leaves the map alone.
    connectGuarded(Chromium1, &BrowserView::loadFinished, this, "Chromium1LoadEnd", [this] {
        if (FB_MAP_DRAW)
            m_mapDelay.start();
    });
    connectGuarded(&m_mapDelay, &platform::Timer::timeout, this, "Timer1Timer",
                   &TFRM_STORE_BLOCK::proc_SetStoreMapCenter);
    connectGuarded(Chromium1, &BrowserView::alertReceived, this, "Chromium1Jsdialog",
                   &TFRM_STORE_BLOCK::Chromium1Jsdialog);
}

void TFRM_STORE_BLOCK::edit(const QString& storeCode, const Block& block, const QString& polygon)
{
    FS_STBLOCK_ST_CODE = storeCode;
    FS_STBLOCK_BLOCK_NO = block.number;
    FS_STBLOCK_POLYGON_XY = polygon;
    FB_MAP_DRAW = true;
    // A delay still running from an earlier edit() would act before the newly loaded page is
    // ready.
    m_mapDelay.stop();
    Chromium1->load(QUrl(GS_URL_POLYGON_DRAW));

    const bool exists = !block.number.isEmpty();
    edtBlockNm->setText(block.name);
    edtBlockPrice->setText(block.price);
    radStBlockStatusDelete->setVisible(exists);
    // Normal is checked first and clears the choice left from the last block. The next two lines
    // move the mark only when the block has that status.
    radStBlockStatusNormal->setChecked(true);
    radStBlockStatusStop->setChecked(block.status == DataStatus::Stopped);
    radStBlockStatusDelete->setChecked(block.status == DataStatus::Deleted);
    // Any type other than Fixed selects the added price. A new block leaves the choice as it
    // stands.
    if (exists)
        (block.priceType == PriceType::Fixed ? radBlockPriceTypeStatic : radBlockPriceTypeAdd)->setChecked(true);
    edtBlockNm->setFocus();
    popUp();
}

void TFRM_STORE_BLOCK::proc_SetStoreMapCenter()
{
    Chromium1->centreOnStore(FS_STBLOCK_ST_CODE);
    Chromium1->addDrawPolygon(FS_STBLOCK_POLYGON_XY);
    FB_MAP_DRAW = false;
}

void TFRM_STORE_BLOCK::Chromium1Jsdialog(const QString& alert)
{
    // The first character tells the kind of alert and the rest is its content.
    // "1(37.5,127.0),(37.6,127.1)" becomes "37.5,127.0,37.6,127.1", which parsePolygon can read.
    // Parentheses vanish from messages too.
    const QString content = alert.mid(1).remove(u'(').remove(u')');
    if (alert.startsWith(MessageAlert))
        ShowMsgBox(content);
    else if (alert.startsWith(PolygonAlert))
        save(parsePolygon(content));
}

Block TFRM_STORE_BLOCK::enteredBlock() const
{
    Block block{.number = FS_STBLOCK_BLOCK_NO,
                .name = edtBlockNm->committedText().trimmed(),
                .price = edtBlockPrice->committedText().trimmed(),
                .priceType = radBlockPriceTypeAdd->isChecked() ? PriceType::Added : PriceType::Fixed};
    // With neither button checked the block keeps the normal status it was created with.
    if (radStBlockStatusStop->isChecked())
        block.status = DataStatus::Stopped;
    else if (radStBlockStatusDelete->isChecked())
        block.status = DataStatus::Deleted;
    return block;
}

void TFRM_STORE_BLOCK::save(const Polygon& polygon)
{
    // The page's answer to a second click on "저장" arrives under the first one's message box, or after it.
    if (polygon.empty() || m_saving || !isVisible())
        return;

    // Message boxes shown during the save let other events run, and the popup may be destroyed
    // meanwhile. No member may be touched before this pointer has been checked.
    const QPointer alive(this);
    bool stored = false;
    m_saving = true;
    // The points are sent only after the block was accepted. If either step fails, stored remains
    // false and the popup stays open with its entries.
    guarded("CS08_03_V02", [&] { stored = func_SaveBlock() && func_SaveBlockPoints(polygon); });
    if (!alive)
        return;
    m_saving = false;
    if (stored) {
        close();
        emit saved();
    }
}

bool TFRM_STORE_BLOCK::func_SaveBlock()
{
    const Block block = enteredBlock();
    if (const QString objection = block.objection(); !objection.isEmpty()) {
        ShowMsgBox(objection);
        return false;
    }
    const Reply reply = sendBlock(FS_STBLOCK_ST_CODE, block);
    // Keeping the new number sends the points to the right block. It also makes another try after
    // failed points change this block instead of adding a second one, as enteredBlock() reads the
    // number from here.
    if (reply.ok() && block.number.isEmpty())
        FS_STBLOCK_BLOCK_NO = reply.value;
    return reply.ok();
}

bool TFRM_STORE_BLOCK::func_SaveBlockPoints(const Polygon& polygon) const
{
    return backoffice::sendAndTell(savePointsRequest(FS_STBLOCK_BLOCK_NO, polygon)).ok();
}
