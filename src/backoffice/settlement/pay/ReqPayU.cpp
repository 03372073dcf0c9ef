#include "backoffice/settlement/pay/ReqPayU.h"

#include "backoffice/settlement/Payments.h"
#include "core/MessageBox.h"
#include "core/SessionState.h"
#include "widgets/BrowserView.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

TfrmReqPay::TfrmReqPay(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmReqPay");
    setWindowTitle("페이송금 요청");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(464, 681);

    auto* browser = makeNamed<BrowserView>("Chromium1");
    fill(this, browser);
    // The engine's own boxes would show the address, and with it the password.
    browser->confirm = [](const QString& question) { return askYesNo(question); };
    connect(browser, &BrowserView::alertReceived, this, [](const QString& text) { ShowMsgBox(text); });
    if (!GS_URL_PAY_SEND.isEmpty())
        browser->loadExact(settlement::payRequestPage());
}
