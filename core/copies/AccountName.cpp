/*
 * Checks an account name against one fixed pattern, which is compiled once, on first use.
 */
#include "AccountName.h"

#include <QRegularExpression>

namespace AccountName {

bool isValid(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*\\$?$"));
    return plain.match(name).hasMatch();
}

} // namespace AccountName
