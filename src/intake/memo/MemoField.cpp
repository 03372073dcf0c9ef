#include "intake/memo/MemoField.h"

#include "core/Guard.h"
#include "intake/memo/PhrasePanel.h"
#include "widgets/Controls.h"

#include <QMenu>

namespace intake {
namespace {

// clang-format off
const QStringList ReadyPhrases{
    "빠른배송해주세요", "뜨겁게해주세요", "차갑게해주세요", "신분증확인해주세요", "5만원권", "10만원권수표",
    "현관비밀번호", "문앞에놔주세요", "노크해주세요", "벨눌러주세요", "전화주세요", "수저넉넉하게주세요",
    "포장잘해주세요", "요기요선결제", "배달의민족건결제", "배달통선결제", "단골고객님"};
// clang-format on

} // namespace

MemoField::MemoField(QWidget* host)
    : CM_ETC(makeEdit("CM_ETC"))
    , CBT_FAV(makeButton("CBT_FAV", "상용구"))
    , PPM_USER_MSG(makeNamed<QMenu>("PPM_USER_MSG", this))
    , pnlUserMsg(new PhrasePanel(host))
{
    fill(this, makeRow({grow(CM_ETC), CBT_FAV}));
    onClick(CBT_FAV, this, &MemoField::showPhrases);
    connect(pnlUserMsg, &PhrasePanel::phraseChosen, this, &MemoField::addPhrase);
}

void MemoField::reset()
{
    CM_ETC->clear();
    pnlUserMsg->hide();
}

QString MemoField::text() const
{
    return CM_ETC->committedText();
}

void MemoField::setText(const QString& text)
{
    CM_ETC->setText(text);
}

void MemoField::showPhrases()
{
    const auto addItems = [this](const QStringList& phrases) {
        for (const QString& phrase : phrases) {
            if (!phrase.isEmpty())
                PPM_USER_MSG->addAction(escapeMnemonics(phrase), this, [this, phrase] { addPhrase(phrase); });
        }
    };
    const QStringList own = ownPhrases();
    PPM_USER_MSG->clear();
    addItems(ReadyPhrases);
    PPM_USER_MSG->addSeparator();
    addItems(own);
    if (!own.join(QString()).trimmed().isEmpty())
        PPM_USER_MSG->addSeparator();
    PPM_USER_MSG->addAction("사용자설정", this, [this] { pnlUserMsg->openAt(CBT_FAV); });
    PPM_USER_MSG->popup(CBT_FAV->underMouse() ? QCursor::pos() : CBT_FAV->mapToGlobal(CBT_FAV->rect().center()));
}

void MemoField::addPhrase(const QString& phrase)
{
    pnlUserMsg->hide();
    CM_ETC->setText("★" + phrase + "★" + text());
    CM_ETC->setFocus();
}

} // namespace intake
