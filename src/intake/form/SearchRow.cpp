#include "intake/form/SearchRow.h"

#include "core/Guard.h"
#include "widgets/Controls.h"

namespace intake {

QLayout* makeSearchRow(TextEdit* edit, const QString& buttonName, const std::function<void()>& search,
                       const std::function<void()>& onEnter)
{
    QPushButton* button = makeButton(buttonName, "검색");
    onClick(button, edit, search);
    connectGuarded(edit, &QLineEdit::returnPressed, edit, edit->objectName() + "KeyPress", onEnter ? onEnter : search);
    return makeRow({grow(edit), button});
}

} // namespace intake
