/*
 * Logs the first ten messages under the file's name and counts the rest; after 13 reports finish()
 * logs "3 more left out".
 */
#include "LeftOutRows.h"

#include "App.h"

LeftOutRows::LeftOutRows(App &app, QString file)
    : m_app(app)
    , m_file(std::move(file))
{
}

void LeftOutRows::report(const QString &message)
{
    if (++m_count <= shownMessages)
        m_app.WriteToLog(m_file + QStringLiteral(": ") + message);
}

void LeftOutRows::finish()
{
    if (m_count > shownMessages)
        m_app.WriteToLog(QStringLiteral("%1: %2 more left out").arg(m_file).arg(m_count - shownMessages));
}
