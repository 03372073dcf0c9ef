#include "support/SessionTest.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QRegularExpression>
#include <QSignalSpy>

using Drivers = SessionTest;

TEST_F(Drivers, WorkControlsAsAUserAndRefuseWhatNoUserCouldDo)
{
    logIn();
    QWidget window;
    auto* edit = makeEdit("edit", {.maxLength = 6});
    auto* combo = makeCodeCombo("combo", {{"1", "하나"}, {"2", "둘"}});
    auto* button = makeButton("button", "저장");
    fill(&window, makeRow({edit, combo, button}));
    window.show();
    const QSignalSpy edited(combo, &CodeCombo::valueEdited);

    type(window, "edit", "먼저");
    type(window, "edit", "김밥 A1-23");
    choose(window, "combo", "둘");
    button->setEnabled(false);

    EXPECT_EQ(edit->text(), "김밥 A1-");
    EXPECT_EQ(combo->value(), "2");
    EXPECT_EQ(edited.count(), 1);
    EXPECT_ANY_THROW(click(window, "button"));
    EXPECT_ANY_THROW(child(window, "nothing"));
    EXPECT_EQ(boxes.take(), QStringList());
    EXPECT_EQ(installation.log().filter(QRegularExpression("Err|ERR|Fail|bad line")), QStringList());
}
