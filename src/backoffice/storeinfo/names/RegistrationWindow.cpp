/*
 * Shows the registration web page in an embedded browser and answers the page's confirm and alert
 * dialogs with the application's own message boxes. Each showing loads the page again, and closing
 * the window calls session::proc_Sys_Addr().
 */
#include "backoffice/storeinfo/names/RegistrationWindow.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/SessionState.h"
#include "session/Reference.h"
#include "widgets/BrowserView.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/ScreenFit.h"

TFRM_WORD_ADDR::TFRM_WORD_ADDR(QWidget* parent)
    : Popup("자주사용하는명칭등록", parent, Centre::OnScreen)
    , Chromium1(makeNamed<BrowserView>("Chromium1"))
{
    setObjectName("FRM_WORD_ADDR");
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    setContent(Chromium1, {}, 0);
    setSizeable();
    Chromium1->confirm = askYesNo;
    connectGuarded(Chromium1, &BrowserView::alertReceived, this, "Chromium1Jsdialog",
                   [](const QString& text) { ShowMsgBox(text); });

    openWithinScreen(*this, sizeAround({1254, 861}));
    // Tied to finished rather than accepted or rejected, so it runs whatever result the dialog
    // ends with.
    connectGuarded(this, &QDialog::finished, this, "FormClose", [] { session::proc_Sys_Addr(); });
}

void TFRM_WORD_ADDR::showPage()
{
    Chromium1->load(QUrl(GS_URL_ADDR_WORD_ADD));
    popUp();
}
