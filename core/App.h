#pragma once

#include "AppendingFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QXmlStreamWriter;
class XmlElement;

// The application object: the data every part of the program shares, and the
// start-up steps that fill it. One instance is registered per process and
// reached through App::instance().
class App : public QObject
{
    Q_OBJECT

public:
    App();
    ~App() override;

    // The registered application object; null before registration.
    static App *instance();
    // Makes this object the one App::instance() returns.
    void registerInstance();
    // Raises the Open event once the event loop runs.
    void scheduleOpenEvent();
    // True once the Open event has run to its end.
    bool hasOpened() const { return m_opened; }

    // Remote computer of an interactive copy.
    QString IP;
    // Source applications: built-in rows first, catalogue rows after.
    QList<bool> AppToDo;
    QStringList FinPath;
    QStringList DefaultName;
    qint32 NbDefaultMods = 0;
    QStringList Noms;
    // The resources folder beside the executable's folder; empty until set.
    QString MyResourcesFolder;
    // The daily log: the launch day and the day's file. The day's text is
    // not kept: every line goes straight to the file.
    QString OpenedDate;
    QString LocalIP;
    bool CheckUpdatesOnStartup = false;
    QString LogFile;
    qint32 SysNumber = 0;
    // Source folders.
    QStringList FolderName;
    QList<bool> FolderToDo;
    QStringList FolderFinPath;
    // Destination folders and typed-in computer addresses.
    QStringList DestFoldersPaths;
    QStringList DestFoldersNames;
    QStringList IPs;
    QStringList AllLocalIPs;
    // Remembered window positions.
    qint32 FPrincTop = 0;
    qint32 FPrincLeft = 0;
    qint32 FInspecTop = 0;
    qint32 FInspecLeft = 0;
    bool GrowlEnabled = false;
    bool SaveState = false;
    bool SavePositions = false;
    bool GrowlInstalled = false;

    // Menu commands, bound at start-up to the menu items named after them;
    // each returns false.
    bool _AideAfficherlaide_Action();
    bool _FichierSignalerunbogueàlauteur_Action();
    bool _FichierPreferences_Action();
    bool _FileAbout_Action();
    bool _FileFermer_Action();
    bool _FichierCheckForUpdates_Action();
    bool _FichierShowlog_Action();
    void ShowHelp();
    // Gives the File, Edit and Help menus their texts in the user's language.
    void TranslateMenus();

    // Start-up and quit: the application's Open and Close events.
    void Event_Open();
    void Event_Close();
    // Sets GrowlInstalled: whether a desktop notification service is there.
    void CheckGrowlExistence();

    // Source tables: the built-in applications, then the Sources file.
    void MakeLists();
    virtual void IncorporatedApps();
    virtual void ReadExternalApps();
    void WriteExternalApps();
    // Destination tables and the Destinations file.
    virtual void ReadDests();
    void WriteDests();

    // Profiles file: the profile table and the main window's selection.
    void SaveProfiles();
    void ChargeProfiles();

    // Daily log. While the file cannot be written, at most so many lines wait
    // for it; beyond, the oldest are dropped and the file later says how many.
    static constexpr qsizetype maximumWaitingLogLines = 1000;
    static constexpr qsizetype maximumWaitingLogBytes = 1024 * 1024;
    void InitLog();
    void WriteToLog(const QString &message);
    // The same for a message given as UTF-8 pieces, which are written as they
    // are, without being put together first. A message longer than
    // logSliceBytes goes out a slice per turn of the event loop, and the lines
    // logged meanwhile after it; flushLog() writes what is left at once.
    static constexpr qsizetype logSliceBytes = 1024 * 1024;
    void WriteUtf8ToLog(QList<QByteArray> message);
    void flushLog();
    void CheckParentsExistence(const QString &folder);

    // Preferences file.
    virtual void LoadPrefs();
    void SavePrefs();

    // The folder's path relative to the home folder; none for the home itself
    // or a folder outside it.
    std::optional<QString> GenPathForSave(const QString &folder) const;

    // The clock the log reads; tests replace it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

signals:
    // The Open event has run to its end: windows may now open.
    void opened();

private:
    // The root of the data file at `path` when it is named `rootName`; none
    // when the file is missing, set aside as unreadable, or of another kind
    // (which is then kept aside before it is replaced).
    std::optional<XmlElement> readDataFile(const QString &path, QStringView rootName);
    // What was read of the file at `path` left something out: its bytes are
    // kept aside before the file is next replaced.
    void keepBeforeReplacing(const QString &path);
    // Replaces the data file with the document that `body` writes.
    void writeDataFile(const QString &path, const std::function<void(QXmlStreamWriter &)> &body);
    // Tells the user `text` about the file at `path` unless `told` holds it.
    void tellOnce(QSet<QString> &told, const QString &path, const QString &text);
    // Tells the user, the first time only, that the file at `path` cannot be written.
    void tellCannotWrite(const QString &path, const QString &reason);
    // Tells the user, the first time only, that the file at `path` could not
    // be read and is kept as `aside` (empty: it could not be moved).
    void tellSetAside(const QString &path, const QString &reason, const QString &aside);
    // Data files to keep aside once before their next replacement.
    QSet<QString> m_keepBeforeReplacing;
    // Data files the user has been told cannot be written.
    QSet<QString> m_toldCannotWrite;
    // Data files the user has been told were set aside.
    QSet<QString> m_toldSetAside;

    // The time stamp that begins a log line: "yyyy-MM-dd HH:mm:ss: ".
    QString timeStamp() const;
    static QString stampOf(const QDateTime &time);
    // Appends a line, the UTF-8 pieces one after the other, to the day's file
    // after the lines still waiting; `time` is when it was logged.
    void appendToLogFile(const QList<QByteArrayView> &line, const QDateTime &time);
    bool logFileReady(const QDateTime &time);
    qsizetype writeToLogFile(QList<QByteArrayView> rest);
    void writeWaitingLog();
    void writeLogSlice();
    // The day's file, held open between lines, and when its path was last
    // looked at (milliseconds since that day's midnight).
    AppendingFile m_logFile;
    QDate m_logCheckedDay;
    int m_logCheckedAt = 0;
    // What is left of a long line being written slice by slice, then the
    // lines logged after it.
    QList<QByteArray> m_slicedLog;
    // Log text that could not reach the file yet, one entry per line; it goes
    // out with the next write.
    QList<QByteArray> m_waitingLog;
    qsizetype m_waitingLogBytes = 0;
    qsizetype m_droppedLogLines = 0; // waiting lines dropped since the last write
    bool m_opened = false;
    // Saving waits until the profiles have been read, so that an early save
    // never replaces the file with an empty table.
    bool m_profilesCharged = false;
};
