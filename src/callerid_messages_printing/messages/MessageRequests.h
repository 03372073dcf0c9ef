#pragma once

#include "core/records/Message.h"
#include "core/request/Request.h"

class RowLayout;

namespace messages {

/// The messages since the sync key; each row holds a message's 31 fields.
Request messagePollRequest(const QString& syncKey);

/// The notices since the sync key: the usual ones in OUT_ROW1, the pinned ones in OUT_ROW2.
Request noticesRequest(const QString& syncKey);

/// One notice, by its message type and sequence number; rows as those of noticesRequest.
Request noticeRequest(const QString& messageType, const QString& sequenceNumber);

/// Of a notice's row. Whether it is still active counts only in the reply of noticeRequest.
enum class NoticeField { Kind, Title, Body, AuthorType, AuthorCode, AuthorName, PutDate, SequenceNo, Active };

/// The kind, the title, the body and the author's name of a notice, and the fixed forms around them.
const RowLayout& noticeLayout();

/// An answer to a message; its fields as the message list builds them.
Request answerRequest(const TMSG_LIST& answer);

/// A message to its receiver.
Request sendRequest(const TMSG_LIST& message);

enum class SendOutcome { Sent, Refused, NoReply, Failed };

/// Sends a message and tells nothing; a missing reply or an exception is logged.
SendOutcome sendQuietly(const TMSG_LIST& message, QString* serverMessage = nullptr);

/// Sends a message and tells the operator how it went; a message without a receiver is not sent.
void proc_Send_Message(const TMSG_LIST& message);

} // namespace messages
