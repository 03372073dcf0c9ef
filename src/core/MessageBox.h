#pragma once

#include <QString>

enum class MsgKind {
    Info,      // "확인"; closes by itself when the user's options say so
    Question,  // "예" or "아니오"
    Error,     // "확인"
    OrderKind, // "배달" or "퀵/화물/콜밴"
};

enum class MsgResult {
    Ok = 1,     // also "예"
    Cancel = 2, // also "아니오", and a box closed in any other way
    Delivery = 6,
    Quick = 7,
};

/// Shows the modal message box. Timers keep running under it, so rows and records may have changed when it returns.
MsgResult ShowMsgBox(const QString& message, MsgKind kind = MsgKind::Info);

/// Asks a question; true for "예".
bool askYesNo(const QString& question);
