#include "session/Settings.h"

#include "core/ugnl.h"
#include "platform/Files.h"
#include "session/Events.h"
#include "session/Login.h"
#include "support/SessionTest.h"

#include <QDir>
#include <QSignalSpy>

using namespace session;
using testing::ElementsAre;
using testing::Not;

namespace {

class Settings : public SessionTest {
protected:
    static void startWith(const QByteArray& file)
    {
        platform::replaceFile(GS_INI_FILE, file);
        loadSettings();
    }
};

TEST_F(Settings, WithoutAFileEveryKeyHasItsDefault)
{
    loadSettings();

    EXPECT_FALSE(ENV_INI->exists());
    EXPECT_EQ(USER_INFO.GUBUN, "T");
    EXPECT_TRUE(USER_INFO.MC.startsWith("[A]"));
    EXPECT_EQ(USER_SET.MsgTime, 1500);
    EXPECT_EQ(USER_SET.ORDER_TIME_VIEW, "0000");
    EXPECT_THAT((QList{USER_SET.ColorNormalB, USER_SET.ColorNormalF, USER_SET.ColorOrdStNoChkB,
                       USER_SET.ColorOrdStNoChkF, USER_SET.ColorOrdDvryNoAddrB, USER_SET.ColorOrdCardCancelF}),
                ElementsAre(QColor("#FFFFFF"), QColor("#000000"), QColor("#0000FF"), QColor("#FFFF00"),
                            QColor("#FF8000"), QColor("#FF0000")));
    EXPECT_EQ(PRINT_SET[3].PRT_STAT, "01000");
    EXPECT_EQ(PRINT_SET[3].RATE, "9600");
    EXPECT_EQ(CID_INFO.Port, 20005);
    EXPECT_TRUE(DELIVERY_SET.BST_NAME_LIST.isEmpty());
}

TEST_F(Settings, ReadsAnExistingFileWithItsOlderFormsAndDamage)
{
    startWith("[user]\nID=BGCG\nPW=BDCD\nFONT_SIZE=big\nORDER_TIME_VIEW_2=1\nBT_USE=1\nMainStatusTel=N\n"
              "ColorNormalF=nonsense\n[CID]\nIGUBUN=0\n[KTCID]\nPW=plain\n[MULTI_COMCID2]\nCH7=S000001\n"
              "[Print2]\nUSE=1\nRAGE=9100\n[CHECK_BR]\nB0002=1\nB0003=1\n"
              "[DELIVERY_SET]\nUSE_YN=Y\nILEN=2\nBST_NAME_LIST1=b\nST_NO_LIST0=S1\nST_NO_LIST2=S3\n");
    loadSavedBranchFilter();

    EXPECT_EQ(USER_INFO.ID, "ab");
    EXPECT_EQ(USER_INFO.PW, "12");
    EXPECT_EQ(CID_KT_INFO.PW, "plain");
    EXPECT_EQ(USER_SET.FONT_SIZE, 10);
    EXPECT_EQ(USER_SET.ColorNormalF, QColor(Qt::black));
    EXPECT_EQ(USER_SET.ORDER_TIME_VIEW, "0010");
    EXPECT_EQ(USER_SET.BT_USE, 0);
    EXPECT_FALSE(VIEW_SET.MainStatusTel);
    EXPECT_EQ(CID_INFO.IGubun, 1);
    EXPECT_EQ(COM_CID_INFO_B[1].CH[7], "S000001");
    EXPECT_EQ(COM_CID_INFO_B[2].Use_yn, "1");
    EXPECT_TRUE(PRINT_SET[1].USE_YN);
    EXPECT_EQ(PRINT_SET[1].RATE, "9100");
    EXPECT_THAT(DELIVERY_SET.BST_NAME_LIST, ElementsAre("", "b"));
    EXPECT_THAT(DELIVERY_SET.ST_NO_LIST, ElementsAre("S1", ""));
    EXPECT_THAT(GSL_SEL_BR_CODE, ElementsAre("B0002", "B0003"));
}

TEST_F(Settings, AFieldWritesItsOwnKeysOnly)
{
    const QSignalSpy changed(&events(), &Events::optionsChanged);

    setOption(USER_SET.Alarm_Message, "1");
    setOption(USER_SET.ColorNormalB, QColor("#FF8000"));
    setOption(PRINT_SET[2].USE_YN, true);
    setOption(COM_CID_INFO[1].CH[3], "S000004");
    setOption(DELIVERY_SET.BST_NAME_LIST, QStringList{"김밥"});

    EXPECT_THAT(installation.read(GS_INI_NAME).split("\r\n", Qt::SkipEmptyParts),
                ElementsAre("[User]", "Alam_Message=1", "ColorNormalB=$000080FF", "[Print3]", "USE=1", "[COMCID2]",
                            "CH3=S000004", "[DELIVERY_SET]", "ILEN=1", "BST_NAME_LIST0=김밥"));
    EXPECT_EQ(changed.count(), 5);
    EXPECT_THROW(saveSettings(USER_SET.TimeView), std::logic_error);
}

TEST_F(Settings, PasswordsAreStoredProtectedAndOnlyWhenWanted)
{
    USER_INFO.ID = "ab";
    USER_INFO.PW = CID_KT_INFO.PW = USER_SET.BT_PW = "s3cret-word";
    saveLoginChoices({.saveId = true, .savePassword = true});
    saveSettings(CID_KT_INFO.PW, USER_SET.BT_PW);
    EXPECT_THAT(installation.read(GS_INI_NAME), AllOf(HasText("ID=BGCG"), HasText("GUBUN=R"), Not(HasText("s3cret"))));

    USER_INFO.PW = CID_KT_INFO.PW = USER_SET.BT_PW = "";
    loadSettings();
    EXPECT_THAT((QStringList{USER_INFO.PW, CID_KT_INFO.PW, USER_SET.BT_PW}), testing::Each("s3cret-word"));

    saveLoginChoices({.saveId = true});
    EXPECT_EQ(ENV_INI->readString("USER", "PW", "missing"), "");
    EXPECT_EQ(ENV_INI->readString("USER", "SAVEPW"), "N");
    EXPECT_EQ(USER_INFO.PW, "s3cret-word");
}

TEST_F(Settings, AFailedWriteIsShownAndTheFieldKeepsItsValue)
{
    QDir().mkpath(GS_INI_FILE);

    EXPECT_FALSE(setOption(USER_SET.MsgTime, 2000));

    EXPECT_THAT(boxes.take(), ElementsAre(HasText("저장에 실패하였습니다.")));
    EXPECT_EQ(USER_SET.MsgTime, 2000);
    EXPECT_THAT(installation.log(), Contains(AllOf(HasText("Cannot read"), HasText(GS_INI_NAME))));
}

} // namespace
