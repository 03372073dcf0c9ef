#pragma once

#include "backoffice/storeinfo/blocks/Block.h"
#include "backoffice/storeinfo/blocks/BlockMap.h"
#include "platform/Clock.h"
#include "widgets/Controls.h"
#include "widgets/Popup.h"

#include <QRadioButton>

/// The popup in which a price block is drawn and saved.
class TFRM_STORE_BLOCK : public Popup {
    Q_OBJECT

public:
    explicit TFRM_STORE_BLOCK(QWidget* parent);

    /// Loads the drawing page anew and shows the popup. A block without a number is a new one.
    void edit(const QString& storeCode, const storeinfo::Block& block = {}, const QString& polygon = {});

signals:
    /// The block and its points are on the server.
    void saved();

private:
    void proc_SetStoreMapCenter();
    void Chromium1Jsdialog(const QString& alert);
    storeinfo::Block enteredBlock() const;
    void save(const storeinfo::Polygon& polygon);
    bool func_SaveBlock();
    bool func_SaveBlockPoints(const storeinfo::Polygon& polygon) const;

    TextEdit* edtBlockNm = makeEdit("edtBlockNm");
    TextEdit* edtBlockPrice = makeEdit("edtBlockPrice");
    QRadioButton* radStBlockStatusNormal = makeRadio("radStBlockStatusNormal", "사용", Qt::Checked);
    QRadioButton* radStBlockStatusStop = makeRadio("radStBlockStatusStop", "정지");
    QRadioButton* radStBlockStatusDelete = makeRadio("radStBlockStatusDelete", "삭제");
    QRadioButton* radBlockPriceTypeStatic = makeRadio("radBlockPriceTypeStatic", "고정", Qt::Checked);
    QRadioButton* radBlockPriceTypeAdd = makeRadio("radBlockPriceTypeAdd", "추가");
    storeinfo::BlockMap* Chromium1 = makeNamed<storeinfo::BlockMap>("Chromium1");
    /// Gives the loaded page time to set up its map.
    platform::Timer m_mapDelay{std::chrono::seconds(1), platform::Timer::Mode::SingleShot};

    QString FS_STBLOCK_ST_CODE;
    QString FS_STBLOCK_BLOCK_NO;
    QString FS_STBLOCK_POLYGON_XY;
    bool FB_MAP_DRAW = false;
    bool m_saving = false;
};
