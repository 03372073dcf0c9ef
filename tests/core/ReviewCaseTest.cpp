// Throw-away review test: containsIgnoringCase against Qt's own case-insensitive search, character by character.
#include "core/text/Strings.h"

#include <QString>

#include <gtest/gtest.h>

TEST(ReviewCase, EveryCharacterAgreesWithQt)
{
    int differing = 0;
    int checked = 0;
    const auto agree = [&](const QString& text, const QString& part) {
        ++checked;
        const bool ours = containsIgnoringCase(text, part);
        const bool qts = text.contains(part, Qt::CaseInsensitive);
        if (ours != qts && ++differing < 20)
            ADD_FAILURE() << std::hex << "text U+" << text.toUcs4().value(0) << " part U+" << part.toUcs4().value(0)
                          << " ours " << ours << " Qt " << qts;
    };
    // Every pair of code points that Qt may take for one another: those of the same folded form.
    QMultiHash<char32_t, char32_t> byFold;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        byFold.insert(QChar::toCaseFolded(code), code);
    }
    for (const char32_t fold : byFold.uniqueKeys()) {
        const QList<char32_t> group = byFold.values(fold);
        for (const char32_t text : group) {
            for (const char32_t part : group)
                agree(QString::fromUcs4(&text, 1), QString::fromUcs4(&part, 1));
        }
    }
    // And every character against a few that fold to nothing else, within a longer text.
    for (char32_t code = 0; code < 0x10000; code += 1) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QString one = QString::fromUcs4(&code, 1);
        agree("가" + one + "나", one);
        agree("x" + one.toUpper() + "y", one.toLower());
        agree("x" + one.toLower() + "y", one.toUpper());
    }
    EXPECT_EQ(differing, 0) << "of " << checked;
}
