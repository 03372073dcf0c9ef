#include "mainwindow/login/Separator.h"

#include "core/MessageBox.h"
#include "core/text/Strings.h"

#include <QLineEdit>

namespace shell {

bool refuseSeparator(QLineEdit* field)
{
    if (!field->text().contains(GS_SEP))
        return false;
    ShowMsgBox(QString("아이디, 비밀번호와 별명에는 \"%1\" 문자를 쓸 수 없습니다.").arg(GS_SEP));
    field->setFocus();
    return true;
}

} // namespace shell
