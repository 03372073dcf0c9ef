/*
 * Converts between Qt's date types, server text and a count of local milliseconds since 1970, and
 * writes such moments in fixed layouts. Server text passes through parseServerTime, which yields
 * nothing when it cannot be read; its callers here choose between throwing and a default. Moments
 * are written by formatTime, which splits them into fields and fills a pattern. The functions that
 * take bare digits only slice the text and insert separators, so they check lengths and not dates.
 * The only outside state read is the clock, the work-day hour and the weekday names.
 */
#include "core/text/Times.h"

#include "core/text/Language.h"
#include "core/text/Strings.h"
#include "platform/Clock.h"

#include <QCalendar>

#include <array>
#include <stdexcept>
#include <string_view>

using namespace std::chrono;

namespace {

// The Julian day number of 1970-01-01, where QDate's day count and the zero of LocalTime meet.
constexpr qint64 JulianDayOfEpoch = 2440588;

LocalTime combine(QDate date, QTime time)
{
    return LocalTime(days(date.toJulianDay() - JulianDayOfEpoch) + milliseconds(time.msecsSinceStartOfDay()));
}

QDate dateOf(LocalTime time)
{
    // floor, unlike a plain cast, rounds towards the past: one millisecond before 1970 belongs to
    // 1969-12-31, and timeOfDay then gets 23:59:59.999 instead of a negative time.
    return QDate::fromJulianDay(floor<days>(time).time_since_epoch().count() + JulianDayOfEpoch);
}

QTime timeOfDay(LocalTime time)
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>((time - floor<days>(time)).count()));
}

LocalTime workTime()
{
    // With the hour at 5, 04:30 on 2 March becomes 23:30 on 1 March, so its date is still that of
    // the day before. A setting that is no number counts as 5.
    return localNow() - hours(toInt(GS_WORKDAY_HOUR, 5));
}

} // namespace

LocalTime localNow()
{
    return toLocalTime(platform::now());
}

LocalTime toLocalTime(const QDateTime& time)
{
    // Takes the date and clock reading as they stand in the QDateTime's own zone; no conversion
    // takes place.
    return combine(time.date(), time.time());
}

QDateTime toDateTime(LocalTime time)
{
    return {dateOf(time), timeOfDay(time)};
}

std::optional<LocalTime> parseServerTime(QStringView text)
{
    enum Number { Year, Month, Day, Hour, Minute, Second, Millisecond, Count };
    // Indexed by Number: the character at a field's place is the one that must end that field.
    // Milliseconds have none, so nothing may follow them.
    constexpr QStringView SeparatorAfter = u"-- ::.";

    std::array<int, Count> numbers{};
    int number = Year;
    int digits = 0;
    for (const QChar character : text.trimmed()) {
        // A fifth digit in a field is refused, which keeps each number below 10000 and makes
        // "20260302" unreadable.
        if (character >= u'0' && character <= u'9' && digits < 4) {
            numbers[number] = numbers[number] * 10 + (character.unicode() - u'0');
            // A separator counts only after at least one digit, so "2026--02" is refused here.
            ++digits;
        } else if (digits > 0 && number < Millisecond && character == SeparatorAfter[number]) {
            ++number;
            digits = 0;
        } else {
            return std::nullopt;
        }
    }
    // The calendar has no year 0; a time of day ends before 24:00. A month and a day out of the calendar's range are
    // refused before it holds them, for it keeps no more than a byte of either.
    if (numbers[Month] > 12 || numbers[Day] > 31)
        return std::nullopt;
    const year_month_day date{year(numbers[Year]), month(static_cast<unsigned>(numbers[Month])),
                              day(static_cast<unsigned>(numbers[Day]))};
    // Fields that the text did not reach are still 0. That passes for the time, so "2026-03-02 09"
    // is 09:00, but "2026-03" fails on day 0, as an empty text does. ok() also refuses days such
    // as 30 February.
    if (numbers[Year] < 1 || !date.ok() || numbers[Hour] > 23 || numbers[Minute] > 59 || numbers[Second] > 59
        || numbers[Millisecond] > 999)
        return std::nullopt;
    return LocalTime(local_days(date).time_since_epoch() + hours(numbers[Hour]) + minutes(numbers[Minute])
                     + seconds(numbers[Second]) + milliseconds(numbers[Millisecond]));
}

namespace {

/// The fields of a moment, each written where its letter stands in a pattern, with as many digits as the letter is
/// repeated: "Y" the year, "M" the month, "D" the day, "h" the hour, "m" the minute, "s" the second, "z" the
/// millisecond. Other characters stand as they are. A field is padded with zeros, as "%02d" pads it.
struct Fields {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int millisecond;

    int of(char letter) const
    {
        switch (letter) {
        case 'Y':
            return year;
        case 'M':
            return month;
        case 'D':
            return day;
        case 'h':
            return hour;
        case 'm':
            return minute;
        case 's':
            return second;
        case 'z':
            return millisecond;
        default:
            // Marks a character to be copied as it is, so a field itself must never be negative.
            return -1;
        }
    }

    QString written(std::string_view pattern) const
    {
        // A year of more than four digits, or before the year 0, is written as printf writes it.
        constexpr int LastFourDigitYear = 9999;
        if (year < 0 || year > LastFourDigitYear) {
            const QString yearText = QString::asprintf("%04d", year);
            Fields rest = *this;
            // Year 0 ends the recursion and leaves "0000" as a four-character place for the real
            // year: 10000 gives "10000-03-02".
            rest.year = 0;
            return rest.written(pattern).replace(pattern.find('Y'), 4, yearText);
        }
        QString text(static_cast<qsizetype>(pattern.size()), Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        // Runs from the end because value % 10 yields the lowest digit first: day 7 in "DD" writes
        // '7', then '0'. Each place is written exactly once, which the uninitialized text relies
        // on.
        for (std::size_t end = pattern.size(); end > 0;) {
            const char letter = pattern[end - 1];
            int value = of(letter);
            if (value < 0) {
                out[--end] = static_cast<char16_t>(letter);
                continue;
            }
            for (; end > 0 && pattern[end - 1] == letter; value /= 10)
                out[--end] = static_cast<char16_t>(u'0' + value % 10);
        }
        return text;
    }
};

} // namespace

QString formatTime(LocalTime time, TimeFormat format)
{
    const auto [year, month, day] = QCalendar().partsFromDate(dateOf(time));
    const QTime clock = timeOfDay(time);
    const Fields fields{year, month, day, clock.hour(), clock.minute(), clock.second(), clock.msec()};

    switch (format) {
    case TimeFormat::Date:
        return fields.written("YYYY-MM-DD");
    case TimeFormat::DateDigits:
        return fields.written("YYYYMMDD");
    case TimeFormat::DateTime:
        return fields.written("YYYY-MM-DD hh:mm:ss");
    case TimeFormat::DateTimeDigits:
        return fields.written("YYYYMMDDhhmmss");
    case TimeFormat::DateTimeMillis:
        return fields.written("YYYY-MM-DD hh:mm:ss:zzz");
    case TimeFormat::Time:
        return fields.written("hh:mm:ss");
    case TimeFormat::TimeDigits:
        return fields.written("hhmmss");
    case TimeFormat::HourMinute:
        return fields.written("hh:mm");
    case TimeFormat::HourMinuteDigits:
        return fields.written("hhmm");
    case TimeFormat::DayAndTime:
        return fields.written("MM-DD hh:mm");
    case TimeFormat::DayOverTime:
        return fields.written("MM-DD\nhh:mm");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString formatDate(QDate date, TimeFormat format)
{
    // The date is taken at midnight, so a format with a time shows zeros there. An invalid date
    // gives an empty text.
    return date.isValid() ? formatTime(combine(date, QTime(0, 0)), format) : QString();
}

QString GetNowStr(TimeFormat format)
{
    return formatTime(localNow(), format);
}

QString FormatTimeStr(QStringView serverTime, TimeFormat format)
{
    // Only a text without characters is let through; one of blanks is trimmed to nothing by the
    // parser and throws.
    if (serverTime.isEmpty())
        return {};
    const auto time = parseServerTime(serverTime);
    if (!time)
        throw std::invalid_argument(QString("'%1' is not a valid date and time").arg(serverTime).toStdString());
    return formatTime(*time, format);
}

QString YmdToDate(const QString& digits)
{
    // The later dash goes in first so that the earlier position stays valid: "20260302",
    // "202603-02", "2026-03-02". Characters past the eighth are dropped.
    return digits.size() < 8 ? "3000-12-31" : digits.left(8).insert(6, u'-').insert(4, u'-');
}

QString FormatDateTimeStr(const QString& digits)
{
    if (digits.size() == 8)
        return YmdToDate(digits);
    // FormatHhmm reads just the first four of the six time digits, so "20260302090507" gives
    // "09:05" from it and the seconds come from the right end.
    if (digits.size() == 14)
        return YmdToDate(digits) + " " + FormatHhmm(digits.mid(8)) + ":" + digits.right(2);
    return digits;
}

QString FormatHhmm(const QString& digits)
{
    return digits.left(2) + ":" + digits.mid(2, 2);
}

QString GetWorkDate(TimeFormat format)
{
    return formatTime(workTime(), format);
}

QDate workDate()
{
    return dateOf(workTime());
}

QString GetPassMin(QStringView serverTime, ManyMinutes many)
{
    const LocalTime now = localNow();
    // An unreadable time is replaced by now and so counts as 0 minutes, "00". A server clock that
    // runs ahead is measured by its distance too, and 99 minutes 59 seconds is still 99.
    const auto passed = floor<minutes>(abs(now - parseServerTime(serverTime).value_or(now))).count();
    if (passed > 99)
        return many == ManyMinutes::Plus ? "99+" : "99_";
    return PadLeft(QString::number(passed), u'0', 2);
}

bool IsTimeInRange(QStringView time, QStringView from, QStringView to)
{
    // Texts compare character by character, so both ends need the same width; an empty or uneven
    // range holds no time.
    if (from.isEmpty() || from.size() != to.size())
        return false;
    // Both ends belong to the range. For "2200" to "0600", "2330" passes the first test and "0300"
    // the second, while "1200" fails both.
    return from <= to ? from <= time && time <= to : from <= time || time <= to;
}

QString WeekdayText(QStringView flags)
{
    const bool noneSet = !flags.left(LAN_WEEK.size()).contains(u'1');
    QString text;
    for (qsizetype day = 0; day < LAN_WEEK.size(); ++day) {
        // Past the end of a short text mid() is empty, so missing flags count as unset.
        if (noneSet || flags.mid(day, 1) == u"1")
            text.append(u' ').append(LAN_WEEK[day]);
    }
    return text;
}
