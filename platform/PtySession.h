#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTimer>

#include <sys/types.h>

class QSocketNotifier;

// One program at a time, run on a pseudo-terminal of its own, so that it
// talks to us as to a user at a terminal: password prompts of ssh and sudo,
// progress lines of rsync. The program is executed directly from its argument
// vector (no shell) with exactly the environment given, in a new session
// whose process group it leads.
//
// Everything happens on the event loop: DataAvailable() announces new output,
// which ReadAll() takes. Output is read in large pieces: all that is ready, up
// to 64 KB per wake-up, the lines of a program that writes line by line left
// to gather while the rest of the event loop has its turn. Completed() comes once
// per run, after the program has ended and every byte it wrote to the
// terminal has been read, so output that the slot of DataAvailable() did not
// take is still there for ReadAll() in the slot of Completed(). A slot of
// Completed() may start the next run at once.
class PtySession : public QObject
{
    Q_OBJECT

public:
    explicit PtySession(QObject *parent = nullptr);
    ~PtySession() override; // closes a run that still goes, as Close() does

    // Starts `program` (a path, or a name looked up in the PATH of
    // `environment`) and returns at once. False when a run still goes or the
    // program cannot be started; errorString() then says why. The output of
    // the previous run that was not read is dropped.
    bool Execute(const QString &program, const QStringList &arguments,
                 const QProcessEnvironment &environment);
    bool isRunning() const;
    pid_t processId() const; // 0 when no run goes
    QString errorString() const;

    // All output not taken yet, decoded as UTF-8 (a character cut between two
    // reads is kept whole for the next call).
    QString ReadAll();
    // Sends text to the program as if typed; WriteLine() ends it with a
    // carriage return, the Return key of a terminal.
    void Write(const QString &text);
    void WriteLine(const QString &text);
    // True while the program has switched the terminal's echo off, as ssh and
    // sudo do while they read a password.
    bool isEchoOff() const;
    // Types `secret` and Return, as at a password prompt, but only while the
    // terminal's echo is off, so that it never shows: false, and nothing
    // sent, while the terminal echoes or no run goes. The session's own
    // copies of the secret are wiped once sent. Passwords go only this way.
    bool WriteSecretLine(const QString &secret);

    // Ends the run: asks the program's whole process group to terminate,
    // waits for the program a second at most, kills what is left of the
    // group, hangs up the terminal and reaps the program (a program that even
    // a kill does not end within a second more is left to the system).
    // Completed() does not come for it, and the session may run again at once.
    void Close();

signals:
    void DataAvailable();
    // The program's exit code, or 128 + the signal number that ended it.
    void Completed(int exitStatus);

private:
    void readOutput();
    void flushInput();
    void reap();
    void completeWhenDone();
    void endRun();

    int m_master = -1;
    int m_processFd = -1; // pidfd of the program: readable once it has ended
    pid_t m_pid = 0;
    quint64 m_run = 0;    // tells a callback whether its run is still the current one
    bool m_outputEnded = false;
    bool m_reaped = false;
    int m_exitStatus = 0;
    QSocketNotifier *m_outputNotifier = nullptr;
    QSocketNotifier *m_inputNotifier = nullptr;
    QSocketNotifier *m_exitNotifier = nullptr;
    QTimer m_gathering; // lets output gather between wake-ups
    QByteArray m_pendingInput;
    QByteArray m_readBuffer;
    QString m_output;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_error;
};
