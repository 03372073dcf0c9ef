/*
 * Checks the text told for a failed dispatch, which is chosen by the kind of failure and built
 * from the order's sequence and, where the kind allows, the result's code and message.
 */
#include "dispatchmap/common/Dispatch.h"

#include <gtest/gtest.h>

using namespace dispatchmap;

namespace {

TEST(DispatchTest, AFailedDispatchIsListedByTheKindOfItsFailure)
{
    using Kind = CheckResult::Kind;
    const struct {
        CheckResult result;
        QString line;
    } cases[]{
        {{.kind = Kind::Refused, .code = "-1", .message = "배차불가"}, "순번:12 -1│배차불가\r\n"},
        {{.kind = Kind::NoReply, .code = "999", .message = "네트워크 오류"}, "순번:12 999│네트워크 오류\r\n"},
        {{.kind = Kind::SendFailed}, "순번:12 네트워크 전송실패\r\n"},
    };
    // SendFailed prints neither code nor │, unlike the other kinds.
    for (const auto& [result, line] : cases)
        EXPECT_EQ(failureLine("12", result), line);
    EXPECT_EQ(failureText({.kind = Kind::SendFailed, .code = "999", .message = "x"}), "네트워크 전송실패")
        << "An error raised while sending is told by its kind, whatever the texts hold.";
}

} // namespace
