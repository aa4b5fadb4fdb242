#pragma once

#include <QString>

class App;

// What one reading of a data file left out or changed, for the log: the
// first few messages are written as they come and the rest only counted, so
// that a hostile file cannot flood the log.
class LeftOutRows
{
public:
    LeftOutRows(App &app, QString file);

    // Logs `message` (its values already shown with logValue()), or counts it.
    void report(const QString &message);
    int count() const { return m_count; }
    // Logs how many messages were counted and not written.
    void finish();

private:
    static constexpr int shownMessages = 10;

    App &m_app;
    QString m_file;
    int m_count = 0;
};
