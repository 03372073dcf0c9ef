/*
 * Lays out the keys for a detail address and reports each press as a DetailKey through keyPressed.
 * The keypad holds no text itself: the receiver applies the key to the detail. The confirm button
 * changes no text and only emits closed.
 */
#include "intake/address/DetailKeypad.h"

#include "core/Guard.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace intake {
namespace {

// clang-format off
const QStringList Words{
    "층", "동", "호", "단독", "지하", "우측",
    "좌측", "첫번째", "두번째", "가운데", "끝집", "안쪽",
    "안채", "안집", "주택", "첫방", "첫집", "방",
    "집", "빌라", "오피스텔", "원룸", "모텔"};
// clang-format on
const QStringList Letters{"A", "B", "C", "D", "E"};
const QStringList Digits{"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", "-"};

} // namespace

DetailKeypad::DetailKeypad(QWidget* parent)
    : QWidget(parent)
{
    using enum DetailKey::Action;
    QPushButton* closeButton = makeButton("cxButton61", "확인", Look::Primary, "check-lg");
    closeButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    onClick(closeButton, this, &DetailKeypad::closed);
    QGridLayout* editKeys = makeTiles(
        1, {makeKey("◀", {RemoveLast}), makeKey("[SPACE]", {Append, " "}), makeKey("전체삭제", {Clear}), closeButton});

    // The factors 4 and 4 match the rows of keys: 23 words in sixes and 11 digit keys in threes
    // both fill four rows, as do the four edit keys, and the letters fill one.
    fill(this, makeColumn({grow(makeTextKeys(6, Words), 4), grow(makeTextKeys(5, Letters)),
                           grow(makeRow({grow(makeTextKeys(3, Digits), 3), grow(editKeys)}, 2 * Spacing), 4)},
                          2 * Spacing));
}

QPushButton* DetailKeypad::makeKey(const QString& caption, const DetailKey& key)
{
    QPushButton* button = makeButton({}, caption);
    // The detail keeps the focus: leaving it would ask for the fee at every key.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    onClick(button, this, [this, key] { emit keyPressed(key); });
    return button;
}

QGridLayout* DetailKeypad::makeTextKeys(int columns, const QStringList& texts)
{
    LayoutItems keys;
    // Only the text is given, so the action stays at its default, Append.
    for (const QString& text : texts)
        keys.append(makeKey(text, {.text = text}));
    return makeTiles(columns, keys);
}

} // namespace intake
