#include "callerid_messages_printing/settings/CONFIGU.h"

#include "callerid_messages_printing/settings/AppLinkPage.h"
#include "callerid_messages_printing/settings/AreaPage.h"
#include "callerid_messages_printing/settings/BasicPage.h"
#include "callerid_messages_printing/settings/BasicPage2.h"
#include "callerid_messages_printing/settings/CidPage.h"
#include "callerid_messages_printing/settings/ColumnChoice.h"
#include "callerid_messages_printing/settings/PrinterPage.h"
#include "core/Codes.h"
#include "core/Edition.h"
#include "core/Rights.h"
#include "core/records/User.h"
#include "widgets/Layouts.h"

#include <QTabWidget>

TFRM_CONFIG::TFRM_CONFIG(printing::ReceiptPrinters& printers, Host host, QWidget* parent)
    : QWidget(parent)
    , m_pages(makePageTabs("pgcConfig", "설정하기"))
    , m_columns(new config::ColumnChoice(std::move(host.orderColumnCaptions)))
    , m_basic(new config::BasicPage(m_columns))
    , m_basic2(new config::BasicPage2)
    , m_printers(new config::PrinterPage(printers))
    , m_cid(new config::CidPage)
    , m_appLink(new config::AppLinkPage)
    , m_areas(new config::AreaPage)
{
    setObjectName("FRM_CONFIG");
    setWindowTitle("설정하기");
    addTab(m_pages, "tabBasic", "기본설정", m_basic);
    addTab(m_pages, "tabBasic2", "기본설정2", m_basic2);
    addTab(m_pages, "tabPrinters", "프린터기설정", m_printers);
    addTab(m_pages, "tabCid", "CID설정", m_cid);
    addTab(m_pages, "tabAppLink", "주문어플브랜드매칭", m_appLink);
    addTab(m_pages, "tabAreas", "지역", m_areas);
    fill(this, m_pages);

    const bool mayEditDevices = CheckAuthGrade(3);
    m_pages->setTabVisible(m_pages->indexOf(m_printers->parentWidget()), mayEditDevices);
    m_pages->setTabVisible(m_pages->indexOf(m_cid->parentWidget()), mayEditDevices);

    connect(m_cid, &config::CidPage::cidServerConnectRequested, this, &TFRM_CONFIG::cidServerConnectRequested);
    connect(m_cid, &config::CidPage::telecomLoginRequested, this, &TFRM_CONFIG::telecomLoginRequested);
    connect(m_columns, &config::ColumnChoice::columnShown, this, &TFRM_CONFIG::orderColumnShown);
    connect(m_columns, &config::ColumnChoice::choiceLeft, this, &TFRM_CONFIG::orderColumnChoiceLeft);
    connect(m_basic, &config::BasicPage::fontSizeChanged, this, &TFRM_CONFIG::gridFontSizeChanged);
}

TFRM_CONFIG::~TFRM_CONFIG() = default;

void TFRM_CONFIG::proc_init()
{
    if (GI_EDITION == 2)
        m_pages->setTabVisible(m_pages->indexOf(m_cid->parentWidget()), false);
    m_basic->proc_Basic_Load();
    proc_Ord_Grid_Load();
    m_basic2->load();
    m_printers->proc_Print_Load();
    m_cid->proc_Cid_Load();

    const bool seesAppLink = USER_INFO.userType() < UserType::Branch;
    m_pages->setTabVisible(m_pages->indexOf(m_appLink->parentWidget()), seesAppLink);
    m_appLink->proc_App_Load();
    m_appLink->proc_St_Name_Load();
    m_basic->showCompanionProgram();

    m_areas->proc_Addr_Init();
    m_pages->setCurrentIndex(0);
    m_cid->showFirstPage();
}

void TFRM_CONFIG::proc_Ord_Grid_Load()
{
    m_columns->proc_Ord_Grid_Load();
}

void TFRM_CONFIG::addCidDeviceFrame(QWidget* frame)
{
    m_cid->addCidDeviceFrame(frame);
}
