#include "mainwindow/window/HomePage.h"

#include "core/ugnl.h"
#include "platform/Http.h"
#include "widgets/BrowserView.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace {

QUrl homeAddress()
{
    const QString name = USER_INFO.NM.trimmed().isEmpty() ? USER_INFO.GRP_NAME : QString(USER_INFO.NM);
    const QByteArray query = platform::formEncode({
        {"USER_TYPE_CD", USER_INFO.USER_TYPE_CD},
        {"USER_ID", USER_INFO.ID},
        {"USER_NAME", name},
        {"HD_CODE", USER_INFO.HD},
        {"BR_CODE", USER_INFO.BR},
        {"ST_CODE", USER_INFO.userType() == UserType::Branch ? USER_INFO.BR_ST_CODE : USER_INFO.ST},
        {"MULTI_TYPE", ""},
        {"GRP_NAME", USER_INFO.GRP_NAME},
    });
    return QUrl(GS_URL_MAIN_HOME + "?" + query);
}

} // namespace

TFRM_CHR_MAIN::TFRM_CHR_MAIN(QWidget* parent)
    : QWidget(parent)
    , CHR_MAIN(makeNamed<BrowserView>("CHR_MAIN"))
{
    fill(this, CHR_MAIN);
}

void TFRM_CHR_MAIN::load()
{
    CHR_MAIN->load(homeAddress());
}
