#include "mainwindow/window/StatusBar.h"

#include "core/Rights.h"
#include "core/domain/Lookups.h"
#include "core/records/SettingFlag.h"
#include "core/text/Formats.h"
#include "core/text/Language.h"
#include "core/text/Strings.h"
#include "core/ugnl.h"
#include "widgets/Layouts.h"

namespace shell {
namespace {

constexpr int LongestExtensionText = 35;

QString cashText()
{
    const QString caption = edition().EDITION_PAY_WORD + ":";
    if (!CheckAuthGrade(2))
        return caption + "????";
    const qint64 outstanding = toInt64(USER_INFO.CASH_OSTD);
    return caption + formatAmount(toInt64(USER_INFO.GRP_CASH))
           + (outstanding > 0 ? "(" + formatAmount(outstanding) + ")" : QString());
}

} // namespace

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("DSB_STATUS");
    QFrame* bar = makeBar({m_name, Divider{}, m_cash, Divider{}, m_account, Stretch{}, m_callerId, Divider{},
                           m_userType, Divider{}, m_version},
                          Look::Footer);
    bar->layout()->setContentsMargins(2 * Spacing, Spacing / 2, 2 * Spacing, Spacing / 2);
    bar->layout()->setSpacing(2 * Spacing);
    bar->setMinimumHeight(0);
    fill(this, bar);
}

void StatusBar::proc_Set_Stat()
{
    showOrganisation();
    showCash();
    m_account->setText("충전:" + USER_INFO.VBank_Name + " " + FormatAccountNo(USER_INFO.VBank));

    const bool isTestEdition = GI_EDITION == EditionIndex::Test;
    m_userType->setText(isTestEdition ? "테스트" : GetCodeValue(u"UT", USER_INFO.USER_TYPE_CD));
    setLook(m_userType, isTestEdition ? Look::Danger : Look::Normal);
    m_version->setText("Ver" + GS_VERSION);
}

void StatusBar::showCash()
{
    m_cash->setText(cashText());
}

void StatusBar::showExtension()
{
    showCallerId(SettingFlag::isOn(CID_INFO.Use_yn) ? QString("내선:" + CID_INFO.NaeSun).left(LongestExtensionText)
                                                    : QString());
}

void StatusBar::showCallerId(const QString& text)
{
    m_callerId->setText(text);
    setLook(m_callerId, Look::Normal);
}

void StatusBar::markCallerIdFailed()
{
    if (m_callerId->text().isEmpty())
        showCallerId("CID:실패");
    setLook(m_callerId, Look::Danger);
}

void StatusBar::markCallerIdOnService(const QString& text)
{
    showCallerId(text);
    setLook(m_callerId, Look::Notice);
}

void StatusBar::showOrganisation()
{
    const QString type = USER_INFO.userType();
    if (type == UserType::HeadOffice)
        m_name->setText(LAN_HD_NAME + ":" + USER_INFO.GRP_NAME);
    else if (type == UserType::Branch || type == UserType::Operator)
        m_name->setText(LAN_BR_NAME + ":" + USER_INFO.GRP_NAME);
}

} // namespace shell
