/*
 * Turns the command line into an Options value. The parser reads the arguments first, then --demo
 * picks the default sizes, and count() lets single options override them.
 */
#include "standin/Options.h"

#include <QCommandLineParser>

#include <cstdlib>

namespace standin {
namespace {

constexpr AgencySize DemoSize{.stores = 60, .riders = 36, .orders = 260, .liveOrders = 60};

// Returns the fallback if the option was not given. Text that is no integer, or a negative number,
// ends the program: showHelp() prints the help and does not return. Zero is accepted.
int count(QCommandLineParser& parser, const QString& name, int fallback)
{
    if (!parser.isSet(name))
        return fallback;
    bool isNumber = false;
    const int value = parser.value(name).toInt(&isNumber);
    if (!isNumber || value < 0)
        parser.showHelp(EXIT_FAILURE);
    return value;
}

} // namespace

Options parseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the servers of HULPLOR, on free loopback ports.");
    parser.addHelpOption();
    parser.addOptions({
        {"demo", "Seed a larger agency in which orders arrive and riders move."},
        {"control", "Take a test's calls on standard input, and end when it closes."},
        {"time", "Make the clock stand still, as at 2026-03-02T12:00:00.", "time"},
        {"stores", "The number of stores.", "count"},
        {"riders", "The number of riders.", "count"},
        {"orders", "The number of today's orders.", "count"},
        {"live-orders", "How many of the orders are still open.", "count"},
    });
    // Answers --help and unknown options itself by ending the program.
    parser.process(arguments);

    // With --demo --stores 5 the result is 5 stores, but still 36 riders, 260 orders and 60 live
    // ones. Without --time the parsed text is empty, which leaves time an invalid QDateTime.
    const AgencySize usual = parser.isSet("demo") ? DemoSize : AgencySize{};
    return {.size = {.stores = count(parser, "stores", usual.stores),
                     .riders = count(parser, "riders", usual.riders),
                     .orders = count(parser, "orders", usual.orders),
                     .liveOrders = count(parser, "live-orders", usual.liveOrders)},
            .time = QDateTime::fromString(parser.value("time"), Qt::ISODateWithMs),
            .demo = parser.isSet("demo"),
            .controlled = parser.isSet("control")};
}

} // namespace standin
