#include "platform/CallerIdDevices.h"

// The vendor library, the multi-line control and the telecom service exist for Windows only.

namespace platform {
namespace {

class AbsentLibrary final : public CallerIdLibrary {
public:
    bool load() override { return false; }
    bool open(int) override { return false; }
};

class AbsentTelecomControl final : public TelecomControl {
public:
    /// The service's code for an environment that it cannot find.
    static constexpr int MissingEnvironment = 1700;

    int login(int, const QString&, const QString&, const QString&) override { return MissingEnvironment; }
    void logout() override {}
};

} // namespace

std::unique_ptr<CallerIdLibrary> makeCallerIdLibrary()
{
    return std::make_unique<AbsentLibrary>();
}

std::unique_ptr<MultiLineControl> makeMultiLineControl()
{
    return std::make_unique<MultiLineControl>();
}

std::unique_ptr<TelecomControl> makeTelecomControl()
{
    return std::make_unique<AbsentTelecomControl>();
}

} // namespace platform
