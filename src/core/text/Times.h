#pragma once

#include <QDateTime>

#include <chrono>
#include <optional>

/// A reading of the local clock. Unlike a QDateTime it costs nothing to make, and the board makes thousands a second.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

LocalTime localNow();
LocalTime toLocalTime(const QDateTime& time);
QDateTime toDateTime(LocalTime time);

/// Reads a server date-time, "yyyy-mm-dd hh:nn:ss.zzz", whose end may be missing from the time, seconds or fraction on.
std::optional<LocalTime> parseServerTime(QStringView text);

enum class TimeFormat {
    Date,             // 2026-03-02
    DateDigits,       // 20260302
    DateTime,         // 2026-03-02 09:05:07
    DateTimeDigits,   // 20260302090507
    DateTimeMillis,   // 2026-03-02 09:05:07:042
    Time,             // 09:05:07
    TimeDigits,       // 090507
    HourMinute,       // 09:05
    HourMinuteDigits, // 0905
    DayAndTime,       // 03-02 09:05
    DayOverTime,      // the same on two lines
};

QString formatTime(LocalTime time, TimeFormat format);
QString formatDate(QDate date, TimeFormat format = TimeFormat::DateDigits);
QString GetNowStr(TimeFormat format);

/// A server date-time in another form. An empty text stays empty; an unreadable one throws std::invalid_argument.
QString FormatTimeStr(QStringView serverTime, TimeFormat format);

/// "yyyymmdd" as "yyyy-mm-dd"; a shorter text gives "3000-12-31".
QString YmdToDate(const QString& digits);

/// Puts the separators into "yyyymmdd" or "yyyymmddhhnnss"; any other text is unchanged.
QString FormatDateTimeStr(const QString& digits);

/// "hhmm" as "hh:mm".
QString FormatHhmm(const QString& digits);

/// The hour at which the business day starts.
inline QString GS_WORKDAY_HOUR = "05";

/// Now, moved back by GS_WORKDAY_HOUR, so that its date is the business date.
QString GetWorkDate(TimeFormat format);
QDate workDate();

/// How GetPassMin writes 100 minutes or more.
enum class ManyMinutes { Plus, Underscore };

/// The whole minutes between a server time and now: "00" to "99", then "99+" or "99_".
QString GetPassMin(QStringView serverTime, ManyMinutes many);

/// Compares texts of one form, such as "hhnn". A range that ends before it starts runs over midnight.
bool IsTimeInRange(QStringView time, QStringView from, QStringView to);

/// " 일 월" and so on for seven "1" or "0" flags, Sunday first; all days when none is set.
QString WeekdayText(QStringView flags);
