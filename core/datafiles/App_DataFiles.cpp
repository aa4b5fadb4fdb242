// Reading and replacing the data files. What the program could not keep of a
// file (a file it cannot parse, one of another kind, rows it refused) is kept
// aside under a name of its own before the file is replaced. A file set
// aside as unreadable, and one that cannot be written, is told to the user.

#include "App.h"

#include "DataFile.h"
#include "LocalizedText.h"
#include "LogValue.h"
#include "Prompt.h"
#include "XmlTree.h"

#include <QFileInfo>
#include <QTimer>

std::optional<XmlElement> App::readDataFile(const QString &path, QStringView rootName)
{
    const XmlDocument document = XmlDocument::read(path);
    const QString file = QFileInfo(path).fileName();
    switch (document.status) {
    case XmlDocument::Status::Missing:
        return std::nullopt;
    case XmlDocument::Status::Unreadable:
    case XmlDocument::Status::Malformed: {
        const QString aside = DataFile::moveAside(path);
        const QString problem = document.status == XmlDocument::Status::Malformed
            ? QStringLiteral(" unreadable (") : QStringLiteral(" cannot be read (");
        WriteToLog(file + problem + logValue(document.error)
                   + (aside.isEmpty() ? QStringLiteral("), and it could not be moved aside")
                                      : QStringLiteral("), moved to ") + logValue(aside)));
        if (aside.isEmpty())
            keepBeforeReplacing(path);
        tellSetAside(path, document.error, aside);
        return std::nullopt;
    }
    case XmlDocument::Status::Parsed:
        break;
    }
    if (document.root && document.root->is(rootName))
        return document.root;
    WriteToLog(QStringLiteral("%1 does not start with the element %2: nothing read from it")
                   .arg(file, rootName));
    keepBeforeReplacing(path);
    return std::nullopt;
}

void App::keepBeforeReplacing(const QString &path)
{
    m_keepBeforeReplacing.insert(path);
}

void App::writeDataFile(const QString &path, const std::function<void(QXmlStreamWriter &)> &body)
{
    if (m_keepBeforeReplacing.contains(path) && QFileInfo::exists(path)) {
        const QString aside = DataFile::copyAside(path);
        if (aside.isEmpty()) {
            WriteToLog(QStringLiteral("Not replacing %1: it was not read whole and cannot be copied aside")
                           .arg(logValue(path)));
            tellCannotWrite(path, QStringLiteral("it was not read whole and cannot be copied aside"));
            return;
        }
        WriteToLog(QStringLiteral("%1 kept as %2 before it is replaced")
                       .arg(QFileInfo(path).fileName(), logValue(aside)));
    }
    m_keepBeforeReplacing.remove(path);
    if (const std::optional<QString> failure = DataFile::writeXml(path, body)) {
        WriteToLog(QStringLiteral("Cannot write %1: %2").arg(logValue(path), logValue(*failure)));
        tellCannotWrite(path, *failure);
    }
}

// Told once the event loop is back, since a file is read and written in the
// middle of all sorts of handlers, and once per file and kind of news: the
// next changes fail alike.
void App::tellOnce(QSet<QString> &told, const QString &path, const QString &text)
{
    if (told.contains(path))
        return;
    told.insert(path);
    QTimer::singleShot(0, this, [text] { prompt().message(text); });
}

void App::tellCannotWrite(const QString &path, const QString &reason)
{
    tellOnce(m_toldCannotWrite, path,
             QString(localizedText("App.CannotSaveStr",
                                   "Your changes cannot be saved to %1 (%2). Until the file can "
                                   "be written, they last only while Brivel runs."))
                 .arg(path, reason));
}

void App::tellSetAside(const QString &path, const QString &reason, const QString &aside)
{
    const QString text = aside.isEmpty()
        ? QString(localizedText("App.CannotReadNorSetAsideStr",
                                "%1 cannot be read (%2), nor set aside. Brivel goes on without what it holds."))
              .arg(path, reason)
        : QString(localizedText("App.SetAsideStr",
                                "%1 cannot be read (%2). It was set aside as %3, and Brivel goes on without "
                                "what it holds."))
              .arg(path, reason, aside);
    tellOnce(m_toldSetAside, path, text);
}
