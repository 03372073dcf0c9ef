#include "intake/memo/PhrasePanel.h"

#include "core/Guard.h"
#include "core/Installation.h"
#include "core/records/User.h"
#include "widgets/Controls.h"

namespace intake {
namespace {

constexpr std::array Phrases{&TUSER_SET::Msg1, &TUSER_SET::Msg2, &TUSER_SET::Msg3, &TUSER_SET::Msg4, &TUSER_SET::Msg5};
constexpr int EditWidth = 260;

} // namespace

QStringList ownPhrases()
{
    QStringList phrases;
    for (const auto phrase : Phrases)
        phrases.append(USER_SET.*phrase);
    return phrases;
}

PhrasePanel::PhrasePanel(QWidget* host)
    : FloatingPanel("pnlUserMsg", host)
{
    QList<LayoutItems> lines;
    for (int number = 1; number <= std::ssize(Phrases); ++number) {
        QPushButton* label = makeButton(QString("cxLabel3%1").arg(number), QString("설정%1").arg(number));
        label->setToolTip("라벨을 선택하시면 설정문구가 추가됩니다.");
        TextEdit* edit = withWidth(makeEdit(QString("CTE_USER_MSG%1").arg(number)), EditWidth);
        edit->setToolTip("설정라벨을 선택하시면 저장문구가 추가됩니다.");
        onClick(label, this, [this, edit] { emit phraseChosen(edit->text()); });
        m_edits.append(edit);
        lines.append({label, edit});
    }

    QPushButton* saveButton = makeButton("cxButton20", "저장", Look::Primary);
    QPushButton* closeButton = makeButton("cxButton24", "닫기");
    setContent("사용자 저장 문구", makeColumn({makeForm(lines), makeButtonRow({saveButton, closeButton})}));
    onClick(saveButton, this, &PhrasePanel::save);
    onClick(closeButton, this, &QWidget::hide);
}

void PhrasePanel::openAt(const QWidget* anchor)
{
    for (int index = 0; index < m_edits.size(); ++index)
        m_edits[index]->setText(USER_SET.*Phrases[index]);
    showAt(anchor);
    m_edits.first()->setFocus();
}

void PhrasePanel::save()
{
    const platform::IniFile::Batch batch(*ENV_INI);
    for (int index = 0; index < m_edits.size(); ++index) {
        USER_SET.*Phrases[index] = m_edits[index]->text();
        ENV_INI->writeString("User", QString("Msg%1").arg(index + 1), m_edits[index]->text());
    }
}

} // namespace intake
