#include "backoffice/settlement/pay/ReqPayU.h"

#include "backoffice/settlement/Payments.h"
#include "core/MessageBox.h"
#include "core/SessionState.h"
#include "widgets/BrowserView.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

TfrmReqPay::TfrmReqPay(QWidget* parent)
    : Popup("페이송금 요청", parent)
{
    setObjectName("frmReqPay");
    // Some window managers put minimise and maximise buttons on a framed dialog whatever its hints ask, so the window
    // keeps its own title bar; it does not stand on top of other programs' windows.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    auto* browser = makeNamed<BrowserView>("Chromium1");
    browser->setFixedSize(464, 681);
    setContent(browser, {}, 0);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The engine's own boxes would show the address, and with it the password.
    browser->confirm = [](const QString& question) { return askYesNo(question); };
    connect(browser, &BrowserView::alertReceived, this, [](const QString& text) { ShowMsgBox(text); });
    if (!GS_URL_PAY_SEND.isEmpty())
        browser->loadExact(settlement::payRequestPage());
}
