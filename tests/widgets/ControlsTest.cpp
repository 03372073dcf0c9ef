/*
 * Pins down the smaller controls: theme colours and plain-text labels, money, memo and date
 * fields, toggle groups, a gauge and a guard that disables a control while it lives. The tests
 * type, paste or click as a user would, or set values from code, and compare what is shown with
 * what is read back. Where today's date or elapsed time matters, a ManualClock is made before the
 * controls, so that the result does not hang on the real time.
 */
#include "widgets/Controls.h"

#include "platform/Clock.h"
#include "widgets/CircularGauge.h"
#include "widgets/DisableGuard.h"
#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

#include "support/Printers.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(Theme, TintsIconsAndResolvesEveryColourOfTheStyleSheet)
{
    Theme::apply();
    EXPECT_FALSE(qApp->styleSheet().contains('@'));
    EXPECT_EQ(Theme::icon("square-fill", QColor(0x123456)).pixmap(16).toImage().pixelColor(8, 8), QColor(0x123456));
    // The second name is the beginning of the first and yet gets the normal look, so matching by a
    // shared beginning would be wrong.
    EXPECT_EQ(Theme::lookOfSkin("KWT_TOP_PLOR"), Look::TopBar);
    EXPECT_EQ(Theme::lookOfSkin("KWT_TOP"), Look::Normal);
}

TEST(Theme, ShowsMarkupInAnyLabelOrToolTipAsText)
{
    Theme::apply();
    QLabel label("<b>가게</b>");
    label.show();
    EXPECT_EQ(label.textFormat(), Qt::PlainText);

    QToolTip::showText({}, "<img src=x>", &label);
    const auto windows = QApplication::topLevelWidgets();
    // QTipLabel is Qt's internal class for the tip window, so it can only be found by its class
    // name and used through its base, QLabel.
    const auto tip = std::ranges::find_if(windows, [](QWidget* window) { return window->inherits("QTipLabel"); });
    ASSERT_NE(tip, windows.end());
    EXPECT_EQ(static_cast<QLabel*>(*tip)->textFormat(), Qt::PlainText);
}

TEST(MoneyEdit, FormatsWhatIsTyped)
{
    // Keys that do not fit are dropped one at a time: of "0012a.-" the leading zeros, the letter
    // and, under the default options, the point and the minus go, which leaves 12. The last amount
    // needs more than 32 bits.
    const struct {
        MoneyEdit::Options options;
        const char* keys;
        const char* shown;
        qint64 value;
    } cases[] = {
        {{}, "1234567", "1,234,567", 1234567},           {{}, "0012a.-", "12", 12},
        {{.maxDigits = 4}, "123456", "1,234", 1234},     {{.allowNegative = true}, "-5000", "-5,000", -5000},
        {{}, "9876543210", "9,876,543,210", 9876543210},
    };
    for (const auto& [options, keys, shown, value] : cases) {
        MoneyEdit edit(options);
        QTest::keyClicks(&edit, keys);
        EXPECT_EQ(edit.text(), shown);
        EXPECT_EQ(edit.value(), value);
    }
}

TEST(MoneyEdit, AnAmountAtTheEndsOfWholeNumbersReadsBackAsItIsShownAndOneBeyondThemAsNone)
{
    MoneyEdit edit({.allowNegative = true});
    // The lowest value is written as a difference because 9223372036854775808 fits no signed
    // 64-bit literal. The third amount shows that reading must not pass through a double: just
    // below 2^63 doubles lie 1024 apart, and it would come back as 9,223,372,036,854,774,784.
    const struct {
        qint64 value;
        const char* shown;
    } ends[] = {
        {9223372036854775807, "9,223,372,036,854,775,807"},
        {-9223372036854775807 - 1, "-9,223,372,036,854,775,808"},
        {9223372036854775000, "9,223,372,036,854,775,000"},
    };
    for (const auto& [value, shown] : ends) {
        edit.setValue(value);
        EXPECT_EQ(edit.text(), shown);
        EXPECT_EQ(edit.value(), value);
        // Leaving the field writes what it reads back into it.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&edit, &out);
        EXPECT_EQ(edit.text(), shown);
    }
    // A real beyond them, as a text that is no number.
    edit.setText("1e30");
    EXPECT_EQ(edit.value(), 0);
}

TEST(MoneyEdit, APointThatDoesNotFitIsRefusedWithTheDigitsAfterItAndAFractionKeepsThem)
{
    const MoneyEdit::Options wholeWon{}, fourDecimals{.decimals = 4}, sevenCharacters{.maxLength = 7, .decimals = 4};
    // A refused point takes the digits after it along, or "5000.5" would become 50,005. Backspace
    // ends the refusal: "1234.56" shows 1,234, Backspace leaves 123, and the 7 makes 1,237.
    // maxLength counts the point but not the separators, so seven characters hold 12345.6. value()
    // rounds halves to the even neighbour: 2500.5 gives 2500, 2501.5 gives 2502.
    const struct {
        MoneyEdit::Options options;
        const char* keys;
        const char* shown;
        double amount;
        qint64 value;
    } cases[] = {
        {wholeWon, "5000.5", "5,000", 5000, 5000},
        {wholeWon, "1234.56\b7", "1,237", 1237, 1237},
        {{.maxDigits = 5}, "12.9", "12", 12, 12},
        {fourDecimals, "2500.5", "2,500.5", 2500.5, 2500},
        {fourDecimals, "2501.5", "2,501.5", 2501.5, 2502},
        {fourDecimals, "1234.56789", "1,234.5678", 1234.5678, 1235},
        {fourDecimals, "0.5.5", "0.5", 0.5, 0},
        {fourDecimals, "1.5.5", "1.5", 1.5, 2},
        {fourDecimals, "007.", "7.", 7, 7},
        {sevenCharacters, "9999999.9999", "9,999,999", 9999999, 9999999},
        {sevenCharacters, "99999999", "9,999,999", 9999999, 9999999},
        {sevenCharacters, "12345.678", "12,345.6", 12345.6, 12346},
    };
    for (const auto& [options, keys, shown, amount, value] : cases) {
        MoneyEdit edit(options);
        // The field starts with "0"; with everything selected, the first key replaces it.
        edit.selectAll();
        for (const char key : std::string_view(keys)) {
            if (key == '\b')
                QTest::keyClick(&edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(&edit, QString(QChar(key)));
        }
        EXPECT_EQ(edit.text(), shown) << keys;
        EXPECT_EQ(edit.amount(), amount) << keys;
        EXPECT_EQ(edit.value(), value) << keys;
    }

    MoneyEdit whole(wholeWon);
    whole.selectAll();
    QApplication::clipboard()->setText("5000.5");
    whole.paste();
    // A paste with a point that does not fit is refused as a whole, and the field keeps its "0".
    EXPECT_EQ(whole.text(), "0");

    MoneyEdit fraction(fourDecimals);
    // Amounts set by code are rounded to the four decimals, while typed digits beyond them are
    // cut: 1234.56789 ends in 5679 here and in 5678 above. The sum 0.1 + 0.2 is slightly more than
    // 0.3 as a double, and the zeros left after rounding are not shown.
    fraction.setAmount(-1234.56789);
    EXPECT_EQ(fraction.text(), "-1,234.5679");
    fraction.setAmount(0.1 + 0.2);
    EXPECT_EQ(fraction.text(), "0.3");
}

TEST(MoneyEdit, EditsAcrossSeparatorsAndTellsUserFromCode)
{
    MoneyEdit edit({.maxDigits = 6});
    const QSignalSpy edited(&edit, &MoneyEdit::valueEdited);
    // The limit on digits and the ban on a minus hold for typing; a value from code is shown even
    // if it breaks both.
    edit.setValue(-12345678);
    EXPECT_EQ(edit.text(), "-12,345,678");
    edit.setValue(12345);
    EXPECT_EQ(edited.count(), 0);

    // The cursor stands just behind the comma of "12,345". Backspace has to take the digit before
    // it, the 2, since removing the comma alone would change nothing. The 9 and the 8 then go in
    // behind the 1.
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1,345");
    QTest::keyClicks(&edit, "98");
    EXPECT_EQ(edit.text(), "198,345");
    // One report for the Backspace and one for each of the two digits.
    ASSERT_EQ(edited.count(), 3);
    EXPECT_EQ(edited.last()[0].toLongLong(), 198345);
}

TEST(MemoEdit, CutsTheInputAndNotTheTextAroundIt)
{
    MemoEdit memo(5);
    // setPlainText leaves the cursor at the start, so the paste goes in front. Two of the five
    // characters are taken, which leaves room for three of the pasted ones and none for the x.
    memo.setPlainText("끝말");
    QApplication::clipboard()->setText("가나다라마");
    memo.paste();
    QTest::keyClicks(&memo, "x");
    EXPECT_EQ(memo.committedText(), "가나다끝말");
}

TEST(DateEdit, StartsOnTodayAndDropsTheWeekdayWhileEdited)
{
    // The clock must stand before the date field is made, which starts on its day, a Friday.
    const platform::ManualClock clock(QDateTime({2024, 3, 15}, {9, 0}));
    QWidget window;
    TextEdit* other = makeEdit("other");
    DateEdit* date = makeDateEdit("date", DateEdit::Format::WithWeekday);
    fill(&window, makeRow({other, date}));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(date->text(), "2024-03-15[금]");

    QTest::keyClick(other, Qt::Key_Tab);
    QTest::keyClicks(date, "20231225");
    EXPECT_EQ(date->text(), "2023-12-25");
    // Losing the focus brings the weekday back; 25 December 2023 was a Monday.
    other->setFocus();
    EXPECT_EQ(date->text(), "2023-12-25[월]");
}

TEST(ToggleGroup, KeepsAtMostOneDown)
{
    for (const auto mode : {ToggleGroup::Mode::StaysDown, ToggleGroup::Mode::MayBeAllUp}) {
        QPushButton first;
        QPushButton second;
        ToggleGroup group(nullptr, {&first, &second}, mode);
        first.click();
        second.click();
        EXPECT_FALSE(first.isChecked());
        EXPECT_EQ(group.checkedId(), 1);
        second.click();
        // Ids are the positions in the list, so the second button is 1. Clicking the button that
        // is down raises it only where all may be up.
        EXPECT_EQ(group.checkedId(), mode == ToggleGroup::Mode::StaysDown ? 1 : -1);

        first.setChecked(true);
        // releaseAll raises the button even in the mode where a click cannot.
        group.releaseAll();
        EXPECT_FALSE(first.isChecked());
        EXPECT_EQ(group.checkedId(), -1);
    }
}

TEST(CircularGauge, StartsAgainWhenFull)
{
    CircularGauge gauge;
    gauge.setIncrement(9);
    gauge.setPosition(99);
    // 99 + 9 would pass the end, so the step stops at 100. The next one starts from 0 and gives 9.
    gauge.step();
    EXPECT_EQ(gauge.position(), 100);
    gauge.step();
    EXPECT_EQ(gauge.position(), 9);
}

TEST(DisableGuard, RestoresTheControlAndDropsClicksThatPiledUp)
{
    platform::ManualClock clock(QDateTime({2024, 3, 15}, {9, 0}));
    QWidget window;
    QPushButton* send = makeButton("send", "송금");
    fill(&window, makeRow({send, makeEdit("other")}));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QSignalSpy clicked(send, &QPushButton::clicked);
    {
        const DisableGuard outer(send);
        {
            // The end of the inner guard must not enable the button while the outer one lives.
            const DisableGuard inner(send);
        }
        EXPECT_FALSE(send->isEnabled());
    }
    // Qt takes the focus from a control that is disabled, so the guard has to give it back.
    EXPECT_TRUE(send->hasFocus());

    // Sent to the window, as real input is, and not to the button. Right after the guard's end
    // such input still counts as made while the button was disabled; once the clock has moved on
    // by 100 ms a click gets through.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, send->geometry().center());
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
    clock.advance(100ms);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, send->geometry().center());
    EXPECT_EQ(clicked.count(), 1);
}

TEST(DisableGuard, OutlivesItsControl)
{
    auto button = std::make_unique<QPushButton>();
    const DisableGuard guard(button.get());
    // The guard's destructor runs at the end of the test, after its button is gone, and must not
    // touch it.
    button.reset();
}

} // namespace
