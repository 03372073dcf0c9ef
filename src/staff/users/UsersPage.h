#pragma once

#include "core/request/RowGrid.h"
#include "staff/common/Controls.h"
#include "staff/common/FilterBar.h"

class TFRM_PPL_USER;
class TFRM_PPL_USER_GRADE_VIEW;

namespace staff {

/// "사용자": the users of the logged-in user's organisation.
class UsersPage : public QWidget {
    Q_OBJECT

public:
    UsersPage();

signals:
    void newEmployeeRequested();

private:
    void btnUserSearchClick();
    void proc_User_Filter();
    void proc_User_Open(EditMode mode);
    void showRights();

    QPushButton* btnUserSearch = makeSearchButton("btnUserSearch");
    FilterBar* m_filters =
        new FilterBar({"cbUserStatus", "UUM_UserDataStatus"},
                      {{"edtUserName", "UUM_UserName", "사용자명"}, {"edtUserTel", "UUM_UserTel", "전화번호"}},
                      {{"-1", "전체"}, {"1", "정상"}, {"2", "정지"}});
    RowGrid* cxGridUserManager;
    TFRM_PPL_USER* FRM_PPL_USER = nullptr;
    TFRM_PPL_USER_GRADE_VIEW* FRM_PPL_USER_GRADE_VIEW = nullptr;
};

} // namespace staff
