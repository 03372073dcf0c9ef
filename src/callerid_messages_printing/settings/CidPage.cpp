/*
 * Shows and saves two caller-ID connections, held in the shared records CID_INFO and CID_KT_INFO,
 * and hosts device frames handed in from outside. The constructor builds and connects the
 * controls; proc_Cid_Load then copies the records into them, and session::CCB_CID has to be filled
 * by then because the server list is built from it. The use boxes and the server list write as
 * soon as the user changes them, while the edits and the port wait for a save button. The save
 * handlers fill the record, store it, and ask for a connection or login by signal after a
 * successful save.
 */
#include "callerid_messages_printing/settings/CidPage.h"

#include "callerid_messages_printing/settings/OptionControls.h"
#include "core/MessageBox.h"
#include "core/records/Devices.h"
#include "core/records/SettingFlag.h"
#include "core/text/Language.h"
#include "session/CodeTables.h"
#include "widgets/Combo.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/TextEdit.h"

#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

namespace config {
namespace {

// This text is row 0 of the server list, so table entry n sits in row n + 1. When it is the
// current row, saving stores it as the server name, and the next load then searches by that name
// and not by the address.
const QString ManualEntry = "직접입력";

/// The index in CCB_CID of the saved server, or -1. Found by its name, or by its address when no name was saved; a
/// server found by its address lends the settings its name.
int savedServer()
{
    const QString name = CID_INFO.SVR_NAME.trimmed();
    int found = -1;
    // The search runs to the end of the table, so among entries with the same name the last one
    // wins: matches at 2 and 5 give 5.
    for (int index = 0; index < std::ssize(session::CCB_CID); ++index) {
        const CodeTable::Entry& server = session::CCB_CID[index];
        // With neither a name nor an address saved, names are compared, so a named server that has
        // no address is not taken for the saved one.
        if (!name.isEmpty() || CID_INFO.SERVER_IP.isEmpty()) {
            if (server.name == name)
                found = index;
        } else if (server.code == CID_INFO.SERVER_IP) {
            found = index;
            // This changes the record in memory without saving it. The loop goes on comparing
            // addresses, because it tests the copy of the name taken at the start.
            CID_INFO.SVR_NAME = server.name;
        }
    }
    return found;
}

} // namespace

CidPage::CidPage(QWidget* parent)
    : QWidget(parent)
    , m_pages(makeTabs("CID_PAGES"))
    , CCB_CID_USE(makeCheckBox("CCB_CID_USE", "사용"))
    , CTE_CID_IP(makeEdit("CTE_CID_IP", {.maxLength = 15}))
    , CCB_CID_IP(makeCombo("CCB_CID_IP"))
    , CTE_CID_STATION(makeEdit("CTE_CID_STATION", {.maxLength = 30}))
    , CCE_CID_PORT(makeSpinBox("CCE_CID_PORT", 0, 65535))
    , CBT_CU_TEL(makeButton("CBT_CU_TEL", "저장", Look::Primary, "check-lg"))
    , CCB_KT_USE(makeCheckBox("CCB_KT_USE", "사용"))
    , CTE_KT_ID(makeEdit("CTE_KT_ID"))
    , CTE_KT_PW(makePasswordEdit("CTE_KT_PW"))
    , cxButton1(makeButton("cxButton1", "저장", Look::Primary, "check-lg"))
    , m_devices(makeRow({}))
{
    const auto server = makeCard(
        "키폰 연결",
        makeColumn(
            {makeForm({{"서버명", CCB_CID_IP}, {"IP", CTE_CID_IP}, {"내선", CTE_CID_STATION}, {"Port", CCE_CID_PORT}}),
             makeButtonRow({Stretch{}, CBT_CU_TEL})}),
        {CCB_CID_USE});
    const auto telecom = makeCard(
        "KT PC PHONE",
        makeColumn({makeForm({{"아이디", CTE_KT_ID}, {"비밀번호", CTE_KT_PW}}), makeButtonRow({Stretch{}, cxButton1})}),
        {CCB_KT_USE});
    addTab(m_pages, "tabKeyPhone", "키폰",
           makeRow({withWidth(makePanel({}, makeColumn({server, telecom, Stretch{}})), 420), Stretch{}}));
    CCE_CID_PORT->setGroupSeparatorShown(false);
    // The stretch stays the last item of the row; addCidDeviceFrame counts on it.
    m_devices->addStretch();
    addTab(m_pages, "tabCidDevices", "CID장비", makeColumn({m_devices, Stretch{}}));
    fill(this, m_pages, Spacing);

    bindCheckBox(CCB_CID_USE, this, CID_INFO.Use_yn, "1", "0");
    bindCheckBox(CCB_KT_USE, this, CID_KT_INFO.Use_yn, "1", "0");
    // QComboBox::activated is emitted for the user's choice and not for setCurrentIndex, so
    // filling the list in proc_Cid_Load does not save anything through this handler.
    connectGuarded(CCB_CID_IP, &QComboBox::activated, this, "CCB_CID_IPClick", &CidPage::CCB_CID_IPClick);
    onClick(CBT_CU_TEL, this, &CidPage::CBT_CU_TELClick);
    onClick(cxButton1, this, &CidPage::saveServerAccount);
}

void CidPage::proc_Cid_Load()
{
    loadCheckBox(CCB_CID_USE, CID_INFO.Use_yn, "1");
    CTE_CID_IP->setText(CID_INFO.SERVER_IP);
    {
        const QSignalBlocker quiet(CCB_CID_IP);
        CCB_CID_IP->clear();
        CCB_CID_IP->addItem(ManualEntry);
        for (const CodeTable::Entry& server : std::as_const(session::CCB_CID))
            CCB_CID_IP->addItem(server.name);
        // A listed server shows the address from the table, even if the saved one differs;
        // CID_INFO.SERVER_IP itself is left alone here.
        const int found = savedServer();
        if (found >= 0)
            CTE_CID_IP->setText(session::CCB_CID[found].code);
        // Moves past the manual row: entry 2 selects row 3, and -1 for no match selects row 0.
        CCB_CID_IP->setCurrentIndex(found + 1);
    }
    CTE_CID_STATION->setText(CID_INFO.NaeSun);
    CCE_CID_PORT->setValue(CID_INFO.Port);

    loadCheckBox(CCB_KT_USE, CID_KT_INFO.Use_yn, "1");
    CTE_KT_ID->setText(CID_KT_INFO.ID);
    CTE_KT_PW->setText(CID_KT_INFO.PW);
}

void CidPage::addCidDeviceFrame(QWidget* frame)
{
    frame->setParent(this);
    // Both devices keep room for their channel table at the smallest window.
    frame->setMinimumWidth(440);
    // Inserts before the closing stretch, so frames stand from the left in the order they are
    // added.
    m_devices->insertWidget(m_devices->count() - 1, frame);
}

void CidPage::showFirstPage()
{
    m_pages->setCurrentIndex(0);
}

void CidPage::CCB_CID_IPClick()
{
    // Row 3 gives entry 2, and the manual row gives -1, which empties the address for typing. The
    // upper bound matters if the table has become shorter since the list was filled.
    const int index = CCB_CID_IP->currentIndex() - 1;
    CTE_CID_IP->setText(index >= 0 && index < std::ssize(session::CCB_CID) ? session::CCB_CID[index].code : QString());
    CID_INFO.SERVER_IP = CTE_CID_IP->text();
    CID_INFO.SVR_NAME = CCB_CID_IP->currentText();
    session::saveSettings(CID_INFO.SVR_NAME, CID_INFO.SERVER_IP);
}

void CidPage::CBT_CU_TELClick()
{
    CID_INFO.Use_yn = CCB_CID_USE->isChecked() ? "1" : "0";
    CID_INFO.NaeSun = CTE_CID_STATION->text();
    CID_INFO.SERVER_IP = CTE_CID_IP->text();
    CID_INFO.SVR_NAME = CCB_CID_IP->currentText();
    CID_INFO.Port = CCE_CID_PORT->value();
    // The record already holds the new values at this point, so a failed save leaves them in
    // memory and skips just the connection request and the message.
    if (!session::saveSettings(CID_INFO.Use_yn, CID_INFO.SVR_NAME, CID_INFO.SERVER_IP, CID_INFO.Port, CID_INFO.NaeSun,
                               CID_INFO.IGubun))
        return;
    if (SettingFlag::isOn(CID_INFO.Use_yn))
        emit cidServerConnectRequested();
    ShowMsgBox(LAN_SAVED);
}

void CidPage::saveServerAccount()
{
    CID_KT_INFO.Use_yn = CCB_KT_USE->isChecked() ? "1" : "0";
    CID_KT_INFO.ID = CTE_KT_ID->text();
    CID_KT_INFO.PW = CTE_KT_PW->text();
    if (!session::saveSettings(CID_KT_INFO.Use_yn, CID_KT_INFO.ID, CID_KT_INFO.PW))
        return;
    // An account that is already logged in is stored without a new login, even when its ID or
    // password has changed.
    if (SettingFlag::isOn(CID_KT_INFO.Use_yn) && CID_KT_INFO.LOGIN != u"1")
        emit telecomLoginRequested();
    ShowMsgBox(LAN_SAVED);
}

} // namespace config
