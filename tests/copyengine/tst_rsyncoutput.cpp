// The readers of rsync's output, on output recorded from the real rsync on a
// terminal (data/record-rsync-output) and on lines as rsync 2.6 wrote them.
#include "KeptOutput.h"
#include "OutputRecords.h"
#include "ProgressScale.h"
#include "RsyncCommand.h"
#include "RsyncOutput.h"

#include <QFile>
#include <QtTest>

#include <limits>

using RsyncOutput::RunVerdict;

namespace {

// Reads without text mode, so the CRs that separate records survive on every platform. A recording
// that cannot be opened ends the whole test program, since data functions call this too and have
// no result to compare at that point.
QString recorded(const QString &name)
{
    QFile file(QStringLiteral(OUTPUT_DATA) + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the recording %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// What the readers found in a run's output, fed to them in pieces.
struct Reading
{
    // Counted rather than noted as a flag, so a login found twice because of an unlucky cut would
    // show up.
    int logins = 0;
    int transfers = 0;
    qint64 transferred = 0;
    QString tail;

    // Compares the four members, so two readings are equal only if the unfinished rest is the same
    // as well.
    bool operator==(const Reading &) const = default;
};

// Feeds one OutputRecords piece by piece, as output arrives from a running process, and puts each
// finished record to the readers. A record cut between two pieces waits inside OutputRecords until
// its end arrives. pieceSize must be greater than zero, or the loop would not advance; the last
// piece may be shorter.
Reading read(const QString &output, qsizetype pieceSize)
{
    Reading reading;
    OutputRecords records;
    for (qsizetype at = 0; at < output.size(); at += pieceSize) {
        for (const QString &record : records.add(output.mid(at, pieceSize))) {
            // A bool adds 0 or 1.
            reading.logins += RsyncOutput::isLogin(record);
            // An empty file gives a value of 0 and no value means no finished transfer, so the
            // test is for a value being there: an empty file raises the count but not the sum.
            if (const std::optional<qint64> bytes = RsyncOutput::transferredBytes(record)) {
                ++reading.transfers;
                reading.transferred += *bytes;
            }
        }
    }
    reading.tail = records.tail();
    return reading;
}

} // namespace

// Lets the test tables carry these types: addColumn() and QFETCH pass the values of a row through
// Qt's meta-type system.
Q_DECLARE_METATYPE(RunVerdict)
Q_DECLARE_METATYPE(std::optional<RsyncOutput::HostKey>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<qint32>)

class TestRsyncOutput : public QObject
{
    Q_OBJECT

private slots:
    // Slots in pairs: the _data slot supplies the rows for the test named after it.
    // promptWaitsInTheTail() has no table and runs once.
    void recordedRuns_data();
    void recordedRuns();
    void recordedRefusals_data();
    void recordedRefusals();
    void promptWaitsInTheTail();
    void keptOutput_data();
    void keptOutput();
    void login_data();
    void login();
    void passwordPrompt_data();
    void passwordPrompt();
    void hostKeyQuestion_data();
    void hostKeyQuestion();
    void transferredBytes_data();
    void transferredBytes();
    void totalSize_data();
    void totalSize();
    void verdict_data();
    void verdict();
    void failureReason_data();
    void failureReason();
    void progressValue_data();
    void progressValue();
    void deletions_data();
    void deletions();
};

// The sizes add up: 1000 + 14 + 32768 + 0 = 33782 bytes are transferred in the archive run, and
// the hard link's 1000 more make the total of 34782. The pull and restore rows have 8 bytes more,
// 33790 and 34790.
void TestRsyncOutput::recordedRuns_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<int>("transfers");
    QTest::addColumn<qint64>("transferred");
    QTest::addColumn<qint64>("totalSize");
    QTest::addColumn<RunVerdict>("verdict");

    // Sizes of the recorded files: 1000 (with a hard link to it), 14, 32768, 0.
    QTest::newRow("archive, dry run") << QStringLiteral("archive-dry-run.txt") << 0 << 0 << qint64(0)
                                      << qint64(34782) << RunVerdict::Succeeded;
    // The hard link counts in the total but is not transferred.
    QTest::newRow("archive") << QStringLiteral("archive.txt") << 0 << 4 << qint64(33782) << qint64(34782)
                             << RunVerdict::Succeeded;
    // Nothing is transferred, yet the total still covers the files in the source, so a total must
    // not be taken for work done.
    QTest::newRow("archive, nothing changed") << QStringLiteral("archive-unchanged.txt") << 0 << 0 << qint64(0)
                                              << qint64(34782) << RunVerdict::Succeeded;
    QTest::newRow("restore, deleting a file") << QStringLiteral("restore.txt") << 0 << 1 << qint64(8)
                                              << qint64(34790) << RunVerdict::Succeeded;
    // The progress of one file is rewritten many times with CRs. Only its finished line may count,
    // or the sum would exceed the 67108864 bytes of the file.
    QTest::newRow("large file, progress rewritten") << QStringLiteral("large-file.txt") << 0 << 1
                                                    << qint64(67108864) << qint64(67108864) << RunVerdict::Succeeded;
    QTest::newRow("single .plist file") << QStringLiteral("plist-file.txt") << 0 << 1 << qint64(23) << qint64(23)
                                        << RunVerdict::Succeeded;
    QTest::newRow("pull from a remote side") << QStringLiteral("pull.txt") << 0 << 4 << qint64(33790)
                                             << qint64(34790) << RunVerdict::Succeeded;
    // Exit status 23 is rsync's partial transfer and makes the run a failure, even though the
    // login was seen and a summary may follow.
    QTest::newRow("missing source, dry run") << QStringLiteral("missing-source-dry-run.txt") << 23 << 0 << qint64(0)
                                             << qint64(0) << RunVerdict::Failed;
    // A failed run can still have transferred something: 4 bytes arrived here, and they are
    // counted although the verdict is Failed.
    QTest::newRow("read-only backup") << QStringLiteral("read-only.txt") << 23 << 1 << qint64(4) << qint64(34794)
                                      << RunVerdict::Failed;
}

// However the output is cut into pieces, the readers find the same.
void TestRsyncOutput::recordedRuns()
{
    QFETCH(QString, file);
    QFETCH(int, exitStatus);
    QFETCH(int, transfers);
    QFETCH(qint64, transferred);
    QFETCH(qint64, totalSize);
    QFETCH(RunVerdict, verdict);

    const QString output = recorded(file);
    // The output in one piece is the yardstick. Its values are checked against the row first, and
    // the smaller pieces then need only equal it.
    const Reading whole = read(output, output.size());
    QCOMPARE(whole.logins, 1);
    QCOMPARE(whole.transfers, transfers);
    QCOMPARE(whole.transferred, transferred);
    // A record ends at the CR, so the line feed of the last CR LF stays behind as the start of a
    // record that does not come.
    QCOMPARE(whole.tail, QStringLiteral("\n"));
    // Size 1 separates each CR from its line feed, the small odd sizes move the cuts through
    // numbers and words, and 4096 gives pieces holding many records. The message names the size
    // that failed.
    for (const qsizetype pieceSize : {1, 2, 3, 5, 8, 13, 64, 4096})
        QVERIFY2(read(output, pieceSize) == whole, qPrintable(QStringLiteral("pieces of %1").arg(pieceSize)));

    // These two take the complete output rather than single records, so the piece size plays no
    // part in them.
    QCOMPARE(RsyncOutput::totalSize(output), totalSize);
    QCOMPARE(RsyncOutput::verdict(output, exitStatus), verdict);
}

// The exit status alone cannot tell these cases apart: 255 stands for four different verdicts, so
// the reason has to be found in the text that ssh or sudo wrote.
void TestRsyncOutput::recordedRefusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<RunVerdict>("verdict");
    // Each ends with "rsync error:", which must not hide why.
    QTest::newRow("host key refused") << QStringLiteral("host-key-refused.txt") << 255 << RunVerdict::HostNotTrusted;
    QTest::newRow("host key changed") << QStringLiteral("host-key-changed.txt") << 255 << RunVerdict::HostKeyChanged;
    QTest::newRow("ssh, wrong passwords") << QStringLiteral("ssh-refused-passwords.txt") << 255
                                          << RunVerdict::AuthenticationFailed;
    // When sudo gives up, rsync merely sees its connection end and exits with 12. The refusal is
    // therefore recognised without ssh's 255.
    QTest::newRow("sudo, wrong passwords") << QStringLiteral("sudo-refused-passwords.txt") << 12
                                           << RunVerdict::AuthenticationFailed;
    QTest::newRow("connection refused") << QStringLiteral("connection-refused.txt") << 255 << RunVerdict::CannotConnect;
    // A name that cannot be resolved and a port that refuses are the same verdict; their
    // difference is left to the failure reason.
    QTest::newRow("unknown host name") << QStringLiteral("unknown-host.txt") << 255 << RunVerdict::CannotConnect;
}

// Runs that never logged in, as ssh and sudo ended them.
void TestRsyncOutput::recordedRefusals()
{
    QFETCH(QString, file);
    QFETCH(int, exitStatus);
    QFETCH(RunVerdict, verdict);
    const QString output = recorded(file);
    // No login may be found, because the verdict treats text after a login as file names and would
    // then overlook the refusal. The pieces of 7 characters cut the messages at arbitrary places.
    QCOMPARE(read(output, 7).logins, 0);
    QCOMPARE(RsyncOutput::verdict(output, exitStatus), verdict);
}

void TestRsyncOutput::keptOutput_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("across"); // a text that the kept output holds across two blocks
    // One character that takes four bytes in UTF-8 and two units in a QString, so it can be cut in
    // either form.
    const QString smiley = QString::fromUtf8("\xf0\x9f\x98\x80");
    // The limit of a block in bytes, 65536. The rows place text around it: 65533 letters leave
    // room for "sec" of "secret", and 65535 letters leave room for one of the two bytes of an
    // accented e.
    const int block = 64 * 1024;
    QTest::newRow("one piece") << QStringList{QStringLiteral("sending incremental file list\r\n")} << QString();
    // The search has to join the end of one block with the start of the next to find the word. The
    // second piece is three blocks long, so a single append must fill several blocks.
    QTest::newRow("pieces over several blocks")
        << QStringList{QString(block - 3, QLatin1Char('a')) + QStringLiteral("secret"),
                       QString(3 * block, QLatin1Char('b'))}
        << QStringLiteral("secret");
    // Bytes of one character on both sides of a block's end.
    QTest::newRow("a character across a block's end")
        << QStringList{QString(block - 1, QLatin1Char('a')) + QString::fromUtf8("\xc3\xa9") + smiley}
        << QStringLiteral("a\u00e9");
    // The first piece ends in half a surrogate pair and the second starts with the other half.
    // Converted to UTF-8 separately, both halves would become replacement characters; the first
    // has to wait for the second.
    QTest::newRow("a pair of units cut between two pieces")
        << QStringList{QStringLiteral("x") + smiley.left(1), smiley.mid(1) + QStringLiteral("y")} << QString();
}

// The kept output gives back its text whole, as UTF-8 blocks of at most 64 KB
// that add up to the text, and finds what it holds where blocks meet.
void TestRsyncOutput::keptOutput()
{
    // The order of the checks matters: text and search come first, because takeBlocks() leaves the
    // object empty.
    QFETCH(QStringList, pieces);
    QFETCH(QString, across);
    KeptOutput kept;
    for (const QString &piece : pieces)
        kept.append(piece);
    const QString text = pieces.join(QString());
    QCOMPARE(kept.toString(), text);
    // An empty text marks a row without a word to look for across blocks.
    if (!across.isEmpty())
        QVERIFY(kept.contains(across));
    QVERIFY(!kept.contains(QStringLiteral("nowhere")));
    // Hands the blocks over and empties the kept output, as the checks further down expect.
    const QList<QByteArray> blocks = kept.takeBlocks();
    QByteArray joined;
    // The limit is counted in bytes, not characters. Blocks may be shorter than 64 KB, for
    // instance to avoid cutting a character, as long as joining them gives the text's UTF-8 form.
    for (const QByteArray &block : blocks) {
        QVERIFY(block.size() <= 64 * 1024);
        joined += block;
    }
    QCOMPARE(joined, text.toUtf8());
    // Confirms that the row tests what it is meant to: were the text inside the first block,
    // finding it would prove nothing about the place where two blocks meet.
    if (!across.isEmpty())
        QVERIFY(!blocks.constFirst().contains(across.toUtf8()));
    // After the blocks are taken, the object has to be as good as new: it reads as empty, accepts
    // text again, and clear() empties it without handing anything out.
    QVERIFY(kept.isEmpty());
    QCOMPARE(kept.toString(), QString());
    kept.append(QStringLiteral("again"));
    kept.clear();
    QVERIFY(kept.isEmpty());
}

// A prompt has no line end, since the program waits on the same line, so it never becomes a record
// and has to be looked for in the tail. Here it also arrives in two pieces, cut in the middle of
// the address.
void TestRsyncOutput::promptWaitsInTheTail()
{
    OutputRecords records;
    QCOMPARE(records.add(QStringLiteral("Warning: Permanently added '[127.0.0.1]:2222' (ED25519)\r\nbob@127.")),
             QStringList{QStringLiteral("Warning: Permanently added '[127.0.0.1]:2222' (ED25519)")});
    // No CR has come, so there is no finished record, and the tail now holds the line feed left
    // from the warning followed by the whole prompt.
    QCOMPARE(records.add(QStringLiteral("0.0.1's password: ")), QStringList());
    QVERIFY(RsyncOutput::isPasswordPrompt(records.tail()));
    // Forgets the prompt, as after it has been answered. Otherwise it would end up in front of the
    // CR that follows and come out as part of the next record.
    records.clear();
    // The CR directly after the clearing ends an empty record, and its line feed opens the next
    // one. This is why the readers have to accept a leading line feed.
    QCOMPARE(records.add(QStringLiteral("\r\nsending incremental file list\r\n")),
             (QStringList{QString(), QStringLiteral("\nsending incremental file list")}));
    QVERIFY(!RsyncOutput::isPasswordPrompt(records.tail()));
}

// The login is recognised by the first line rsync itself writes, which can come only once ssh or
// sudo has let it through. Both directions and the wording of rsync 2.6 count.
void TestRsyncOutput::login_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("login");
    QTest::newRow("rsync 3, send") << QStringLiteral("sending incremental file list") << true;
    QTest::newRow("rsync 3, after a line feed") << QStringLiteral("\nsending incremental file list") << true;
    QTest::newRow("rsync 3, pull") << QStringLiteral("receiving incremental file list") << true;
    QTest::newRow("rsync 2.6") << QStringLiteral("\nbuilding file list ... done") << true;
    // Letter case and blanks at the end are ignored.
    QTest::newRow("letter case") << QStringLiteral("Sending Incremental File List  ") << true;
    // The record has to match as a whole; a match at its start would take this file name for a
    // login.
    QTest::newRow("a file named after it") << QStringLiteral("sending incremental file list.txt") << false;
    QTest::newRow("a file") << QStringLiteral("\nLibrary/Mail/") << false;
}

void TestRsyncOutput::login()
{
    QFETCH(QString, record);
    QFETCH(bool, login);
    QCOMPARE(RsyncOutput::isLogin(record), login);
}

// Works on the unfinished tail. The trailing blank that ssh writes and sudo's prompt here lacks
// makes no difference, nor does a line feed in front.
void TestRsyncOutput::passwordPrompt_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<bool>("prompt");
    QTest::newRow("sudo -p Password:") << QStringLiteral("Password:") << true;
    QTest::newRow("ssh") << QStringLiteral("bob@127.0.0.1's password: ") << true;
    QTest::newRow("after a line feed") << QStringLiteral("\nPassword:") << true;
    // A progress line is unfinished too while rsync rewrites it, so text waiting in the tail is
    // not yet a prompt.
    QTest::newRow("a line being written") << QStringLiteral("         32,768   2%") << false;
    QTest::newRow("nothing") << QString() << false;
}

void TestRsyncOutput::passwordPrompt()
{
    QFETCH(QString, tail);
    QFETCH(bool, prompt);
    QCOMPARE(RsyncOutput::isPasswordPrompt(tail), prompt);
}

// The expected key has the host as ssh names it, with the address in parentheses, then the key
// type and the fingerprint. No value means that no question is waiting.
void TestRsyncOutput::hostKeyQuestion_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<std::optional<RsyncOutput::HostKey>>("key");
    // The recorded question, up to where ssh waits for the answer.
    const QString refused = recorded(QStringLiteral("host-key-refused.txt"));
    // The 16 is the length of the searched text including its final blank, so the cut falls right
    // behind the question, where the output stood while ssh waited.
    const QString asked = refused.left(refused.indexOf(QLatin1String("[fingerprint])? ")) + 16);
    QTest::newRow("OpenSSH 9, ED25519")
        << asked
        << std::optional(RsyncOutput::HostKey{QStringLiteral("[127.0.0.1]:2223 ([127.0.0.1]:2223)"), QStringLiteral("ED25519"),
                                               QStringLiteral("SHA256:tl75pAY7NEsrYaSyK6TaEZOfmneWg+9ADcTPhXuD+T4")});
    // Older wording: the fingerprint is in hexadecimal pairs without a hash name in front, and the
    // question offers just yes or no. The full stop ending the sentence is not part of the
    // fingerprint.
    QTest::newRow("an older ssh, RSA")
        << QStringLiteral("The authenticity of host 'office.example (10.0.0.9)' can't be established.\r\n"
                          "RSA key fingerprint is 12:f8:7e:78:61:b4:bf:e2:de:24:15:96:4e:d4:72:53.\r\n"
                          "Are you sure you want to continue connecting (yes/no)? ")
        << std::optional(RsyncOutput::HostKey{QStringLiteral("office.example (10.0.0.9)"), QStringLiteral("RSA"),
                                               QStringLiteral("12:f8:7e:78:61:b4:bf:e2:de:24:15:96:4e:d4:72:53")});
    // The question is still in the output, but the tail has moved on to the warning. Looking
    // through the output alone would ask the user a second time.
    QTest::newRow("answered already") << asked + QStringLiteral("\r\nWarning: Permanently added") << std::optional<RsyncOutput::HostKey>();
    QTest::newRow("a password prompt") << QStringLiteral("bob@10.0.0.9's password: ") << std::optional<RsyncOutput::HostKey>();
}

// The question is the output's unfinished tail; what it shows comes before.
void TestRsyncOutput::hostKeyQuestion()
{
    // The tail is made by OutputRecords from the same output, so the test also covers where the
    // last record ends, as it would in a running copy.
    QFETCH(QString, output);
    QFETCH(std::optional<RsyncOutput::HostKey>, key);
    OutputRecords records;
    records.add(output);
    QCOMPARE(RsyncOutput::hostKeyQuestion(records.tail(), output), key);
}

// What marks a finished file is the parenthesis with xfr# or, in rsync 2.6, xfer#. The size is the
// number at the start of the line, and the percentage alone does not decide.
void TestRsyncOutput::transferredBytes_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<std::optional<qint64>>("bytes");
    QTest::newRow("rsync 3, grouped")
        << QStringLiteral("      1,234,567 100%  573.06MB/s    0:00:00 (xfr#1, to-chk=2/4)") << std::optional<qint64>(1234567);
    // Some languages group digits with points. Both signs are dropped from the size, so 1.234.567
    // is 1234567 and not a fraction.
    QTest::newRow("rsync 3, grouped with points")
        << QStringLiteral("      1.234.567 100%  573,06MB/s    0:00:00 (xfr#1, to-chk=2/4)") << std::optional<qint64>(1234567);
    QTest::newRow("rsync 2.6")
        << QStringLiteral("      1234567 100%  573.06MB/s    0:00:00 (xfer#1, to-check=2/4)") << std::optional<qint64>(1234567);
    // rsync 2.6 ends its progress line with a line end, not a CR.
    QTest::newRow("rsync 2.6, after a line feed")
        << QStringLiteral("\n        512 100%    0.00kB/s    0:00:00 (xfer#3, to-check=0/9)") << std::optional<qint64>(512);
    // Zero is a value here, not a missing one, so that an empty file is still counted as
    // transferred.
    QTest::newRow("empty file") << QStringLiteral("              0 100%    0.00kB/s    0:00:00 (xfr#2, to-chk=5/9)")
                                << std::optional<qint64>(0);
    QTest::newRow("no percentage: the number in front")
        << QStringLiteral("   4096 bytes (xfer#3, to-check=0/1)") << std::optional<qint64>(4096);
    // The mark is there but no digits, which gives 0 rather than no value: a file was finished,
    // its size is just not known.
    QTest::newRow("blanks only in front") << QStringLiteral("     (xfr#1, to-chk=0/1)") << std::optional<qint64>(0);
    // Without the mark in parentheses the line is a state in between, which a later one replaces.
    // Counting it would add the same bytes again.
    QTest::newRow("intermediate progress")
        << QStringLiteral("         32,768   2%   31.25MB/s    0:00:00  ") << std::optional<qint64>();
    // A name may hold a number and "100%", but lacks the mark of a finished transfer.
    QTest::newRow("a file") << QStringLiteral("\nLibrary/Mail/1,000 100%") << std::optional<qint64>();
    // A number beyond 64 bits is held at the largest qint64 instead of wrapping round to a small
    // or negative size.
    QTest::newRow("a size that overflows")
        << QStringLiteral("  99999999999999999999999 100%    0.00kB/s    0:00:00 (xfr#1, to-chk=0/1)")
        << std::optional<qint64>(std::numeric_limits<qint64>::max());
}

void TestRsyncOutput::transferredBytes()
{
    QFETCH(QString, record);
    QFETCH(std::optional<qint64>, bytes);
    QCOMPARE(RsyncOutput::transferredBytes(record), bytes);
}

// Reads the size from rsync's closing summary, with or without grouped digits. Where no size can
// be read the result is 0, which progressValue() treats as an unknown total.
void TestRsyncOutput::totalSize_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<qint64>("size");
    QTest::newRow("rsync 3") << QStringLiteral("\r\ntotal size is 2,469,142  speedup is 6,974.98 (DRY RUN)\r\n")
                             << qint64(2469142);
    QTest::newRow("rsync 2.6") << QStringLiteral("\r\ntotal size is 2469142  speedup is 6974.98\r\n") << qint64(2469142);
    QTest::newRow("none") << QStringLiteral("sending incremental file list\r\n") << qint64(0);
    QTest::newRow("blanks only") << QStringLiteral("\r\ntotal size is   speedup is 0.00\r\n") << qint64(0);
    // The summary comes after the list of files: a name in the list never counts.
    QTest::newRow("the last of two") << QStringLiteral("total size is 12  speedup is 1.00\r\ntotal size is 34  speedup is 1.00")
                                     << qint64(34);
    // The name starts like the summary and stands on a line of its own, yet the real summary
    // further down gives the 7.
    QTest::newRow("a file named like a size, in the list")
        << QStringLiteral("sending incremental file list\r\ntotal size is 900000000000\r\n\r\nsent 1 bytes  received 2 "
                          "bytes  6.00 bytes/sec\r\ntotal size is 7  speedup is 0.00 (DRY RUN)\r\n")
        << qint64(7);
    // This name matches the summary's wording completely, so the pattern cannot tell them apart;
    // the position does, as the later of the two counts.
    QTest::newRow("a file named like the summary, in the list")
        << QStringLiteral("\ntotal size is 900,000,000,000  speedup is 1.00\r\n\ntotal size is 7  speedup is 1.00\r\n")
        << qint64(7);
    // Held at the largest qint64, as for the size of a single file.
    QTest::newRow("a size that overflows") << QStringLiteral("total size is 99,999,999,999,999,999,999,999  speedup is 1.00")
                                           << std::numeric_limits<qint64>::max();
    QTest::newRow("a file named after it, not at the start")
        << QStringLiteral("my total size is 99\r\ntotal size is 7  speedup is 1.00\r\n") << qint64(7);
}

void TestRsyncOutput::totalSize()
{
    QFETCH(QString, output);
    QFETCH(qint64, size);
    QCOMPARE(RsyncOutput::totalSize(output), size);
}

// The verdict weighs the exit status first, then what was said before the login. The rows combine
// the same few texts with different statuses and orders to show which of them wins.
void TestRsyncOutput::verdict_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<RunVerdict>("verdict");

    const QString error = QStringLiteral("\r\nrsync error: unexplained error (code 255) at io.c(232) [sender=3.5.0]\r\n");
    const QString timeout = QStringLiteral("ssh: connect to host 10.0.0.9 port 22: Operation timed out\r\n");
    const QString prompt = QStringLiteral("\r\nbob@10.0.0.9's password: ");
    QTest::newRow("success") << QStringLiteral("total size is 7  speedup is 1.00\r\n") << 0 << RunVerdict::Succeeded;
    // Exit status 24 means that source files disappeared during the copy, which happens with files
    // in use. The run still counts as succeeded, unlike 23.
    QTest::newRow("files vanished") << QStringLiteral("file has vanished: \"/home/u/x\"\r\n") << 24
                                    << RunVerdict::Succeeded;
    QTest::newRow("rsync error") << error << 12 << RunVerdict::Failed;
    // The exit status decides; a record that says otherwise is a file's name.
    QTest::newRow("a file named rsync error, exit status 0")
        << QStringLiteral("sending incremental file list\r\nrsync error: nothing wrong.txt\r\n") << 0
        << RunVerdict::Succeeded;
    // Even a genuine error line does not turn exit status 0 into a failure.
    QTest::newRow("rsync error, exit status 0") << error << 0 << RunVerdict::Succeeded;
    // sudo ended the run before rsync could start, so there is no rsync error to find; the status
    // other than 0 is enough.
    QTest::newRow("failure without rsync error, such as a refused sudo rule")
        << QStringLiteral("Sorry, user bob is not allowed to execute '/usr/bin/env rsync' as alice.\r\n") << 1
        << RunVerdict::Failed;
    QTest::newRow("a file named rsync error") << QStringLiteral("\nnotes/rsync error: why.txt\r\n") << 0
                                              << RunVerdict::Succeeded;
    // Ending at a prompt means the password was not given or not accepted, so the run failed for
    // want of a login even without a message saying so.
    QTest::newRow("ends asking for a password") << prompt << 255 << RunVerdict::AuthenticationFailed;
    QTest::newRow("time-out") << timeout << 255 << RunVerdict::CannotConnect;
    // ssh names the cause and rsync then adds its general error. The more telling line has to win
    // although it is not the last.
    QTest::newRow("time-out, then rsync error") << timeout + error << 255 << RunVerdict::CannotConnect;
    // The order is turned round here: the error comes first and the prompt at the end still
    // decides.
    QTest::newRow("rsync error, then a password prompt") << error + prompt << 255 << RunVerdict::AuthenticationFailed;
    // After the login only rsync speaks: the names of the files it copies.
    const QString login = QStringLiteral("sending incremental file list\r\n");
    QTest::newRow("a file named after a connection failure")
        << login + QStringLiteral("ssh: Connection refused\r\n") << 0 << RunVerdict::Succeeded;
    // Before the login these two lines would point to an untrusted host and a refused login.
    // Behind it they are names in the list of files.
    QTest::newRow("a file named after a refusal")
        << login + QStringLiteral("Host key verification failed.\r\nPermission denied (publickey).\r\n") << 0
        << RunVerdict::Succeeded;
    // The words "Permission denied" concern a file at the destination and come after the login, so
    // this must not be reported as a wrong password.
    QTest::newRow("a file that may not be written")
        << login + QStringLiteral("rsync: [receiver] mkstemp \"/b/.x\" failed: Permission denied (13)\r\n") + error
        << 23 << RunVerdict::Failed;
    // 137 is how a shell reports a process ended by signal 9, as 128 + 9. Nothing in the output
    // tells of it, so the status alone makes it a failure.
    QTest::newRow("killed") << QStringLiteral("sending incremental file list\r\n") << 137 << RunVerdict::Failed;
}

void TestRsyncOutput::verdict()
{
    QFETCH(QString, output);
    QFETCH(int, exitStatus);
    QFETCH(RunVerdict, verdict);
    QCOMPARE(RsyncOutput::verdict(output, exitStatus), verdict);
}

// The reason is meant for people: the program's name, the path and the trailing code are cut away,
// so that 'rsync: [receiver] write failed on "...": No space left on device (28)' leaves "No space
// left on device".
void TestRsyncOutput::failureReason_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");
    const QString login = QStringLiteral("sending incremental file list\r\n");
    const QString summary =
        QStringLiteral("rsync error: some files/attrs were not transferred (see previous errors) (code 23) at "
                       "main.c(1394) [sender=3.5.0]\r\n");
    QTest::newRow("full disk")
        << login + QStringLiteral("big.bin\r\nrsync: [receiver] write failed on \"/b/Docs/big.bin\": No space left on "
                                  "device (28)\r\n") + summary
        << QStringLiteral("No space left on device");
    // rsync wrote the error behind an unfinished progress line, with no line end between them. The
    // reason has to be found in the middle of a record, not just at its start.
    QTest::newRow("full disk, after the progress it cut short")
        << login + QStringLiteral("big.raw\r\n\r         32,768   0%    0.00kB/s    0:00:00  rsync: [receiver] write "
                                  "failed on \"/b/big.raw\": No space left on device (28)\r\nrsync error: error in file "
                                  "IO (code 11) at receiver.c(657) [receiver=3.5.0]\r\n")
        << QStringLiteral("No space left on device");
    // The quoted name itself holds a colon and a number in parentheses. Cutting at the first
    // colon, or at the first such number, would give a piece of the name instead of the reason
    // behind it.
    QTest::newRow("a name with a colon in front of the reason")
        << login + QStringLiteral("rsync: [sender] send_files failed to open \"/h/a: b (1)\": Permission denied (13)\r\n")
        << QStringLiteral("Permission denied");
    // With nothing more precise in front, rsync's summary has to serve, without its prefix and
    // without the part from "(code 11)" on.
    QTest::newRow("only rsync's summary")
        << QStringLiteral("rsync error: error in file IO (code 11) at receiver.c(380) [receiver=3.5.0]\r\n")
        << QStringLiteral("error in file IO");
    // The parenthesis here is part of the message and not an error number, so it stays, as does
    // the bracket at the end.
    QTest::newRow("no error code")
        << QStringLiteral("rsync: connection unexpectedly closed (0 bytes received so far) [sender]\r\n")
        << QStringLiteral("connection unexpectedly closed (0 bytes received so far) [sender]");
    // This line has no program name in front and is given back whole.
    QTest::newRow("sudo not allowed")
        << QStringLiteral("Sorry, user bob is not allowed to execute '/usr/bin/env rsync --server' as alice on x.\r\n")
        << QStringLiteral("Sorry, user bob is not allowed to execute '/usr/bin/env rsync --server' as alice on x.");
    QTest::newRow("sudo") << QStringLiteral("sudo: a password is required\r\n") << QStringLiteral("a password is required");
    // An empty reason stands for a run in which nothing was found to complain about.
    QTest::newRow("nothing went wrong") << login + QStringLiteral("\r\ntotal size is 7  speedup is 1.00\r\n") << QString();
    // Recorded runs: the first reason counts, not rsync's summary after it.
    QTest::newRow("missing source") << recorded(QStringLiteral("missing-source-dry-run.txt"))
                                    << QStringLiteral("No such file or directory");
    QTest::newRow("read-only backup") << recorded(QStringLiteral("read-only.txt"))
                                      << QStringLiteral("Operation not permitted");
    // A colon inside the message stays together with host and port, since here no quoted path
    // stands in front of it.
    QTest::newRow("connection refused") << recorded(QStringLiteral("connection-refused.txt"))
                                        << QStringLiteral("connect to host 127.0.0.1 port 1: Connection refused");
    QTest::newRow("sudo, wrong passwords") << recorded(QStringLiteral("sudo-refused-passwords.txt"))
                                           << QStringLiteral("2 incorrect password attempts");
    QTest::newRow("host key refused") << recorded(QStringLiteral("host-key-refused.txt"))
                                      << QStringLiteral("Host key verification failed.");
}

void TestRsyncOutput::failureReason()
{
    QFETCH(QString, output);
    QFETCH(QString, reason);
    QCOMPARE(RsyncOutput::failureReason(output), reason);
}

// Maps bytes onto a fixed integer range from 0 to ProgressScale. The sizes are doubles, so large
// sums and the division need no care about integer overflow.
void TestRsyncOutput::progressValue_data()
{
    QTest::addColumn<double>("transferred");
    QTest::addColumn<double>("total");
    QTest::addColumn<std::optional<qint32>>("value");
    // Without a total there is nothing to divide by, so the result has no value, which differs
    // from 0, the start of a known total.
    QTest::newRow("size unknown") << 100.0 << 0.0 << std::optional<qint32>();
    QTest::newRow("start") << 0.0 << 300.0 << std::optional<qint32>(0);
    // A third of the scale, written as a number: a different ProgressScale would make this row
    // fail and so draw attention to the change.
    QTest::newRow("a third") << 100.0 << 300.0 << std::optional<qint32>(21845);
    QTest::newRow("all") << 33782.0 << 33782.0 << std::optional<qint32>(ProgressScale);
    // Files can grow between the dry run and the copy. 500 of 300 would be well beyond the end, so
    // the value stops at the scale.
    QTest::newRow("more than the dry runs said") << 500.0 << 300.0 << std::optional<qint32>(ProgressScale);
}

void TestRsyncOutput::progressValue()
{
    QFETCH(double, transferred);
    QFETCH(double, total);
    QFETCH(std::optional<qint32>, value);
    // The leading colons are needed because inside the class the plain name means this test slot,
    // not the function under test.
    QCOMPARE(::progressValue(transferred, total), value);
}

// A dry run's output is read for what a copy would delete. Names come from marked records, counts
// from the summary where it has them. The column sourceEntries leaves out the copied folder
// itself: "4 (reg: 2, dir: 2)" gives 3, while a single file, "1 (reg: 1)", gives 1.
void TestRsyncOutput::deletions_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<qint64>("files");
    QTest::addColumn<qint64>("folders");
    // Names as they are on the disk, in rsync's order, folders with their final slash. Escapes are
    // undone in one pass: \#303\#251 becomes the two bytes of an accented e, while \#134#012
    // becomes a backslash followed by the plain text #012. A second pass would turn that into a
    // line feed.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint64>("sourceEntries");
    QTest::addColumn<qint64>("kept"); // of those, the entries the target holds already
    // %1 takes the number of files in the source and %2 the number of deletions. The created files
    // are fixed at 0, so in the rows using this text the target holds every source entry already.
    const QString summary = QStringLiteral("\r\n\r\nNumber of files: %1\r\nNumber of created files: 0\r\n"
                                           "Number of deleted files: %2\r\nNumber of regular files transferred: 0\r\n"
                                           "\r\nsent 117 bytes  received 48 bytes  330.00 bytes/sec\r\n"
                                           "total size is 4  speedup is 0.02 (DRY RUN)\r\n");
    const QString list = QStringLiteral("sending incremental file list\r\n");
    // A record as the sizing pass writes it: the marker, rsync's itemized
    // changes (11 characters), a blank, the name.
    const auto record = [](const QString &itemized, const QString &name) {
        // The name has to begin at a fixed column: "*deleting" has 9 characters and is filled up
        // to 11, the length of ">f+++++++++". Without the filling, a name's own leading blanks
        // could not be told from the gap.
        return QLatin1String(RsyncCommand::RecordMarker) + itemized.leftJustified(11) + QLatin1Char(' ') + name
            + QStringLiteral("\r\n");
    };
    const auto deleting = [&record](const QString &name) { return record(QStringLiteral("*deleting"), name); };
    QTest::newRow("nothing deleted")
        << list + record(QStringLiteral(">f+++++++++"), QStringLiteral("a"))
            + summary.arg(QStringLiteral("4 (reg: 2, dir: 2)"), QStringLiteral("0"))
        << qint64(0) << qint64(0) << QStringList() << qint64(3) << qint64(3);
    // The summary's breakdown gives 2 files and 1 folder, matching the three names, of which
    // "old/" is the folder.
    QTest::newRow("files and folders, every name")
        << list + deleting(QStringLiteral("old/x")) + deleting(QStringLiteral("old/")) + deleting(QStringLiteral("y"))
            + record(QStringLiteral(">f+++++++++"), QStringLiteral("a"))
            + summary.arg(QStringLiteral("4 (reg: 2, dir: 2)"), QStringLiteral("3 (reg: 2, dir: 1)"))
        << qint64(2) << qint64(1) << QStringList{QStringLiteral("old/x"), QStringLiteral("old/"), QStringLiteral("y")}
        << qint64(3) << qint64(3);
    // The names decide nothing: a file named like a deletion, or like the
    // summary, is sent; one named like a deletion record is deleted as itself.
    QTest::newRow("names that look like deletions and a summary")
        << list + record(QStringLiteral(">f+++++++++"), QStringLiteral("deleting y"))
            + QStringLiteral("deleting z\r\n")
            + record(QStringLiteral(">f+++++++++"), QStringLiteral("Number of deleted files: 900"))
            + summary.arg(QStringLiteral("3 (reg: 2, dir: 1)"), QStringLiteral("0"))
        << qint64(0) << qint64(0) << QStringList() << qint64(2) << qint64(2);
    // After the record's fixed columns everything is name, so the word "deleting" at its start
    // stays part of it.
    QTest::newRow("a file named like a deletion, deleted")
        << list + deleting(QStringLiteral("deleting IMPORTANT.doc"))
            + summary.arg(QStringLiteral("1 (dir: 1)"), QStringLiteral("1 (reg: 1)"))
        << qint64(1) << qint64(0) << QStringList{QStringLiteral("deleting IMPORTANT.doc")} << qint64(0) << qint64(0);
    // rsync escapes the bytes it would not print, and a backslash that would
    // read as such an escape; blanks at either end belong to the name.
    QTest::newRow("escaped names, blanks kept")
        << list + deleting(QStringLiteral("l\\#303\\#251t\\#303\\#251")) + deleting(QStringLiteral("two\\#012lines"))
            + deleting(QStringLiteral(" a\\#134#012b\\c*?[ ")) + deleting(QStringLiteral("tab\there"))
            + summary.arg(QStringLiteral("1 (dir: 1)"), QStringLiteral("4 (reg: 4)"))
        << qint64(4) << qint64(0)
        << QStringList{QStringLiteral("l\u00e9t\u00e9"), QStringLiteral("two\nlines"),
                       QStringLiteral(" a\\#012b\\c*?[ "), QStringLiteral("tab\there")}
        << qint64(0) << qint64(0);
    // A comma both groups digits and separates the kinds: "1,204 (reg: 1,200, dir: 4)" is 1200
    // files and 4 folders. Only one name is listed, which shows that the counts come from the
    // summary and not from the names.
    QTest::newRow("an empty source, grouped digits")
        << list + deleting(QStringLiteral("a.jpg"))
            + summary.arg(QStringLiteral("1 (dir: 1)"), QStringLiteral("1,204 (reg: 1,200, dir: 4)"))
        << qint64(1200) << qint64(4) << QStringList{QStringLiteral("a.jpg")} << qint64(0) << qint64(0);
    // There is no folder in the breakdown, so nothing is taken off and the file itself is the one
    // entry.
    QTest::newRow("a single file") << list + summary.arg(QStringLiteral("1 (reg: 1)"), QStringLiteral("0"))
                                   << qint64(0) << qint64(0) << QStringList() << qint64(1) << qint64(1);
    // The target has a folder of the same name with mostly different contents. Of the 4 entries
    // the folder itself is taken off, leaving 3, and 2 of those are newly created, so just 1 is
    // there already.
    QTest::newRow("an unrelated folder of the name there")
        << list + deleting(QStringLiteral("y2")) + deleting(QStringLiteral("y1"))
            + record(QStringLiteral(">f+++++++++"), QStringLiteral("x2"))
            + record(QStringLiteral(">f+++++++++"), QStringLiteral("x3"))
            + QStringLiteral("\r\nNumber of files: 4 (reg: 3, dir: 1)\r\n"
                             "Number of created files: 2 (reg: 2)\r\nNumber of deleted files: 2 (reg: 2)\r\n"
                             "total size is 4  speedup is 0.02 (DRY RUN)\r\n")
        << qint64(2) << qint64(0) << QStringList{QStringLiteral("y2"), QStringLiteral("y1")} << qint64(3) << qint64(1);
    // An rsync that counts no deletions in its summary, and a terminal that
    // ends lines with line feeds alone.
    QTest::newRow("no count in the summary, line feeds")
        << QString(deleting(QStringLiteral("old/x")) + deleting(QStringLiteral("old/"))
                   + QStringLiteral("\r\nNumber of files: 5\r\ntotal size is 4  speedup is 0.02\r\n"))
               .remove(QLatin1Char('\r'))
        << qint64(1) << qint64(1) << QStringList{QStringLiteral("old/x"), QStringLiteral("old/")} << qint64(5) << qint64(5);
}

// Compares the five results separately, so a failure names the value that is wrong.
void TestRsyncOutput::deletions()
{
    QFETCH(QString, output);
    QFETCH(qint64, files);
    QFETCH(qint64, folders);
    QFETCH(QStringList, names);
    QFETCH(qint64, sourceEntries);
    QFETCH(qint64, kept);

    const RsyncOutput::Deletions found = RsyncOutput::deletions(output);
    QCOMPARE(found.files, files);
    QCOMPARE(found.folders, folders);
    QCOMPARE(found.names, names);
    QCOMPARE(found.sourceEntries, sourceEntries);
    // The source entries less those the run would create. A small number beside many deletions
    // suggests that the target is not an earlier copy of this source.
    QCOMPARE(found.targetKept, kept);
}

// Runs without a display, as the readers work on text alone. The .moc file below belongs to the
// Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestRsyncOutput)
#include "tst_rsyncoutput.moc"
