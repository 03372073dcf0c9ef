#include "mainwindow/services/AdminPage.h"

#include "core/MessageBox.h"
#include "core/ugnl.h"
#include "platform/Files.h"
#include "platform/IoError.h"
#include "platform/Process.h"

#include <QUrl>

namespace shell {
namespace {

QByteArray signInPage()
{
    return QString(R"html(<!DOCTYPE html>
<meta charset="utf-8">
<body onload="document.forms[0].submit()">
<form method="post" action="%1">
<input type="hidden" name="USER_ID" value="%2">
<input type="hidden" name="USER_PWD" value="%3">
</form>)html")
        .arg(GS_URL_ADMIN_PAGE.toHtmlEscaped(), USER_INFO.ID.toHtmlEscaped(), USER_INFO.PW.toHtmlEscaped())
        .toUtf8();
}

void explainRefusal()
{
    if (USER_INFO.userType() == UserType::HeadOffice)
        ShowMsgBox("소속 제휴본사의 상태가 정상인 경우에만 접근가능합니다.");
    else if (USER_INFO.userType() == UserType::Branch)
        ShowMsgBox("소속 총판의 상태가 정상인 경우에만 접근가능합니다.");
}

} // namespace

AdminPage::AdminPage()
{
    connect(&m_removal, &platform::Timer::timeout, this, [this] { m_signInPage.reset(); });
}

void AdminPage::open()
{
    if (USER_INFO.GRP_STATUS != DataStatus::Normal)
        return explainRefusal();

    // The server names the address, and a script in its place would run with the rights of a local file.
    if (const QString scheme = QUrl(GS_URL_ADMIN_PAGE).scheme(); scheme != "http" && scheme != "https")
        throw platform::IoError("The administration page has no web address");

    m_signInPage = std::make_unique<QTemporaryFile>(platform::runtimeFilePath("admin-XXXXXX.html"));
    m_removal.start();
    if (!m_signInPage->open() || m_signInPage->write(signInPage()) < 0 || !m_signInPage->flush())
        throw platform::IoError(m_signInPage->errorString());
    // When no browser takes the page, the password it holds goes at once.
    platform::openDocument(m_signInPage->fileName(), this, [this] {
        m_removal.stop();
        m_signInPage.reset();
        ShowMsgBox("관리자웹을 열지 못했습니다.\r\n기본 웹 브라우저가 설치되어 있는지 확인하세요.", MsgKind::Error);
    });
}

} // namespace shell
