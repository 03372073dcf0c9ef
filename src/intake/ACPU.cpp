/*
 * Makes twelve sheets in advance as hidden tabs, so that a sheet's number stays its tab index
 * while opening and closing merely show and hide tabs.
 */
#include "intake/ACPU.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QTabWidget>

TFRM_ACP::TFRM_ACP(QWidget* parent)
    : QWidget(parent)
    , cxPageControl1(makePageTabs("cxPageControl1", "접수"))
{
    setObjectName("FRM_ACP");
    for (int sheet = 0; sheet < SheetCount; ++sheet) {
        addTab(cxPageControl1, QString("cxTabSheet%1").arg(sheet + 1), {}, makeColumn({}));
        cxPageControl1->setTabVisible(sheet, false);
    }
    fill(this, cxPageControl1);
}

QWidget* TFRM_ACP::sheetWidget(int sheet) const
{
    return cxPageControl1->widget(sheet);
}

void TFRM_ACP::dock(int sheet, QWidget* window)
{
    // Hidden explicitly, the window is not shown by the layout when it joins a visible sheet.
    window->hide();
    cxPageControl1->widget(sheet)->layout()->addWidget(window);
}

void TFRM_ACP::openSheet(int sheet, const QString& caption)
{
    // Without the escape, an ampersand in the caption would be taken for a shortcut mark.
    cxPageControl1->setTabText(sheet, escapeMnemonics(caption));
    cxPageControl1->setTabVisible(sheet, true);
    cxPageControl1->setCurrentIndex(sheet);
}

bool TFRM_ACP::closeSheet(int sheet)
{
    cxPageControl1->setTabVisible(sheet, false);
    for (int other = 0; other < SheetCount; ++other) {
        if (cxPageControl1->isTabVisible(other)) {
            cxPageControl1->setCurrentIndex(other);
            return true;
        }
    }
    return false;
}
