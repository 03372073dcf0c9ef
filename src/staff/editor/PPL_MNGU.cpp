#include "staff/editor/PPL_MNGU.h"

#include "staff/editor/basic/BasicTab.h"
#include "staff/editor/delivery/DeliveryTab.h"
#include "staff/editor/detail/DetailTab.h"
#include "staff/editor/documents/DocumentsTab.h"
#include "staff/editor/documents/PhotoBox.h"
#include "staff/history/HistoryPopup.h"
#include "staff/history/PPL_CONTRACTU.h"

#include <QPointer>
#include <QTabWidget>

using namespace staff;

TFRM_PPL_MNG::TFRM_PPL_MNG(QWidget* parent)
    : Popup("배송원 관리", parent, Centre::OnScreen)
    , m_tabs(makeTabs("cxPageControl1"))
{
    setObjectName("FRM_PPL_MNG");
    const auto storeCode = [this] { return m_basic->storeCode(); };
    m_photo = new PhotoBox(m_person, storeCode);
    m_basic = new BasicTab(m_person, m_photo);
    m_detail = new DetailTab(m_person);
    m_delivery = new DeliveryTab(m_person);
    m_documents = new DocumentsTab(m_person, storeCode);
    addTab(m_tabs, "cxTabSheet1", "기본정보", m_basic);
    addTab(m_tabs, "cxTabSheet2", "추가정보", m_detail);
    m_deliverySheet = addTab(m_tabs, "cxTabSheet3", "배달설정", m_delivery);
    addTab(m_tabs, "cxTabSheet4", "계약서등록", m_documents);
    setContent(m_tabs, {}, Spacing);
    resize(1100, 700);

    connect(m_basic, &BasicTab::registered, this, [this] { setRegistered(true); });
    connect(m_basic, &BasicTab::evaluationsRequested, this, &TFRM_PPL_MNG::CBT_PEOPLE_POINTClick);
    connect(m_basic, &BasicTab::cashRequested, this, &TFRM_PPL_MNG::CBT_VESOPAY_LISTClick);
    connect(m_photo, &PhotoBox::pictureOpened, this,
            [this](const QPixmap& picture) { showPicture(picture, "이미지보기"); });
    connect(m_documents, &DocumentsTab::pictureOpened, this,
            [this](const QPixmap& picture) { showPicture(picture, "계약서"); });
    connect(m_photo, &PhotoBox::storeNeeded, this, [this] { m_tabs->setCurrentIndex(0); });
    connect(m_documents, &DocumentsTab::storeNeeded, this, [this] { m_tabs->setCurrentIndex(0); });
}

TFRM_PPL_MNG::~TFRM_PPL_MNG() = default;

void TFRM_PPL_MNG::openFor(const Person& person)
{
    m_person = {.kind = person.kind == PersonKind::Employee ? PersonKind::Employee : PersonKind::Rider,
                .storeCode = person.storeCode,
                .code = person.code};
    // What the last person's popups show is not this one's.
    for (QWidget* popup : std::initializer_list<QWidget*>{FRM_PPL_POINT, FRM_PPL_PAYLIST, FRM_CONTRACT}) {
        if (popup)
            popup->hide();
    }
    popUp();
    const QPointer alive(this);
    proc_init();
    if (alive)
        raise();
}

void TFRM_PPL_MNG::proc_init()
{
    m_tabs->setCurrentIndex(0);
    proc_Gubun();
    // Every opening starts from empty fields, so that nothing of the last person can be shown or saved as this one's.
    m_photo->clear();
    m_documents->releaseTiles();
    m_basic->proc_init();
    m_detail->proc_init();
    m_delivery->proc_init();
    setRegistered(!m_person.isNew());
    if (!m_person.isNew())
        proc_Load_Worker();
}

void TFRM_PPL_MNG::proc_Gubun()
{
    setWindowTitle(m_person.isRider() ? "배송원 관리" : "종업원 관리");
    m_basic->proc_Gubun();
    m_detail->proc_Gubun();
    m_documents->proc_Gubun();
    m_tabs->setTabVisible(m_tabs->indexOf(m_deliverySheet), m_person.isRider());
}

void TFRM_PPL_MNG::setRegistered(bool registered)
{
    m_photo->setUploadable(registered);
    m_documents->setUploadable(registered);
    m_detail->setSavable(registered);
    m_delivery->setSavable(registered);
}

void TFRM_PPL_MNG::proc_Load_Worker()
{
    m_photo->clear();
    const QPointer alive(this);
    const BasicTab::Loaded loaded = m_basic->proc_Load_Worker();
    if (!alive || !loaded.succeeded)
        return;
    if (loaded.row) {
        const Row& row = *loaded.row;
        m_delivery->proc_Load_WkGrp(m_basic->storeCode());
        const QString photo = row.value(m_person.isRider() ? BasicField::Photo : EmployeePhoto).trimmed();
        if (!photo.isEmpty())
            m_photo->proc_SET_PEOPLE_IMG(photo);
    }
    if (!alive)
        return;
    m_detail->proc_Load_Detail();
    if (!alive)
        return;
    m_documents->proc_Load_Contract_Img();
    if (alive && m_person.isRider())
        m_delivery->proc_Load_Dvry();
}

void TFRM_PPL_MNG::showPicture(const QPixmap& picture, const QString& caption)
{
    if (!FRM_CONTRACT)
        FRM_CONTRACT = new TFRM_CONTRACT(this);
    FRM_CONTRACT->showPicture(picture, caption);
}

void TFRM_PPL_MNG::CBT_PEOPLE_POINTClick()
{
    if (!FRM_PPL_POINT)
        FRM_PPL_POINT = new TFRM_PPL_POINT(this);
    FRM_PPL_POINT->openFor(m_person.code);
}

void TFRM_PPL_MNG::CBT_VESOPAY_LISTClick()
{
    if (!FRM_PPL_PAYLIST)
        FRM_PPL_PAYLIST = new TFRM_PPL_PAYLIST(this);
    FRM_PPL_PAYLIST->openFor(m_person.code);
}
