// The marked-up text field: the runs its markup gives, its links and the
// files it reads.

#include "AboutField.h"

#include "TestFiles.h"
#include "UrlRecorder.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

namespace {

// The quotes make empty runs and spaces at the ends visible, and a line end is written as a
// backslash and an n, so each run stays on one line in a failure message.
QString quoted(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

// A run as read: its text in quotes, then "b", "i", "u", its colour, its
// size and its font where it has them.
QString describe(const AboutField::StyleRun &run)
{
    // The parts come in a fixed order, so a whole run can be compared as one string: bold text x
    // at 20 pixels reads 'x' b 20px.
    QStringList parts{quoted(run.text)};
    const QTextCharFormat &format = run.format;
    if (format.fontWeight() >= QFont::Bold)
        parts << QStringLiteral("b");
    if (format.fontItalic())
        parts << QStringLiteral("i");
    if (format.fontUnderline())
        parts << QStringLiteral("u");
    // Colour, size and font are listed only if the run sets them itself; what it merely takes over
    // from the field stays out. That is how the tests tell "no size given" from a size equal to
    // the default.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        parts << format.foreground().color().name();
    if (format.hasProperty(QTextFormat::FontPixelSize))
        parts << QString::number(format.intProperty(QTextFormat::FontPixelSize)) + QStringLiteral("px");
    if (format.hasProperty(QTextFormat::FontFamilies))
        parts << format.fontFamilies().toStringList().join(QLatin1Char(','));
    return parts.join(QLatin1Char(' '));
}

// A field without runs gives an empty list, which differs from a field with one empty run, shown
// as ''. readsTextFiles relies on that difference.
QStringList describe(const AboutField &field)
{
    QStringList runs;
    for (const AboutField::StyleRun &run : field.StyleRuns())
        runs << describe(run);
    return runs;
}

// The link of this markup is run 1, characters 6 to 14 of the text.
const QString linkMarkup = QStringLiteral("Go to [URL|https://example.test/x=the site] now");

} // namespace

// Each test gets a new, shown field, so no text, link or handler passes from one test to the next.
class TestAboutField : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AboutField> m_field;

    // A click that leaves the caret at `position`, as a user's click between two characters does.
    void clickAt(int position)
    {
        // A separate cursor on the same document, so that working out the place does not move the
        // field's own caret. cursorRect answers in viewport coordinates, hence the click on the
        // viewport.
        QTextCursor cursor(m_field->document());
        cursor.setPosition(position);
        QTest::mouseClick(m_field->viewport(), Qt::LeftButton, {}, m_field->cursorRect(cursor).center());
        // Confirms that the click landed where it was meant to. A failure here marks the test as
        // failed but returns only from this helper, so the caller runs on.
        QCOMPARE(m_field->textCursor().selectionStart(), position);
    }

    // The links the field reported, as "text -> target".
    QStringList m_clicked;
    void recordClicks(bool takeThem)
    {
        // The value returned tells the field whether the link has been dealt with: after true it
        // leaves the link alone, after false it opens the target itself.
        m_field->LinkClicked = [this, takeThem](const QString &text, const QString &target) {
            m_clicked << text + QStringLiteral(" -> ") + target;
            return takeThem;
        };
    }

private slots:
    void init()
    {
        m_field = std::make_unique<AboutField>();
        m_field->resize(400, 200);
        m_field->show();
        // The clicks need a field that is on screen and laid out, since their places come from the
        // drawn text.
        QVERIFY(QTest::qWaitForWindowExposed(m_field.get()));
        // The test object lives through the whole run, so links recorded by the previous test are
        // dropped here.
        m_clicked.clear();
    }

    void cleanup()
    {
        m_field.reset();
    }

    void fieldShowsTextItDoesNotEdit()
    {
        QVERIFY(m_field->isReadOnly());
        QVERIFY(m_field->acceptRichText());
    }

    // Text before, between and after tags forms runs of its own, even when empty, which is why
    // most rows with a single tag expect '' on either side.
    void markupGivesRuns_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("a link") << "Go to [URL|x=the site] now"
                                << QStringList{"'Go to '", "'the site' u #0000ff", "' now'"};
        QTest::newRow("empty runs before and after") << "[B=a] and [I=b]"
                                                     << QStringList{"''", "'a' b", "' and '", "'b' i", "''"};
        QTest::newRow("URL without a target: only underlined") << "[URL=x]" << QStringList{"''", "'x' u", "''"};
        // The target is what stands between the bar and the first =, here p?a; the rest, 1=go, is
        // the text shown, further = included.
        QTest::newRow("a target ends at the first =") << "[URL|p?a=1=go]"
                                                      << QStringList{"''", "'1=go' u #0000ff", "''"};
        // The tag is taken to begin at the first [, so the words "note] [" end up in no run and
        // only the letter B has an effect.
        QTest::newRow("a [ that opens no tag joins the next") << "[note] [B=x]" << QStringList{"''", "'x' b", "''"};
        // The heading's own grey wins over the red asked for by C. The row for S with H1 shows the
        // same for sizes: 20 pixels and not 9.
        QTest::newRow("a heading over a colour") << "[CH2|FF0000=x]" << QStringList{"''", "'x' i #606060 11px", "''"};
        QTest::newRow("bold, italic, underlined, sized") << "[BIUS|18=x]" << QStringList{"''", "'x' b i u 18px", "''"};
        QTest::newRow("H1") << "[H1=x]" << QStringList{"''", "'x' b 20px", "''"};
        QTest::newRow("H3") << "[H3=x]" << QStringList{"''", "'x' b u 14px", "''"};
        QTest::newRow("a heading over a size") << "[SH1|9=x]" << QStringList{"''", "'x' b 20px", "''"};
        QTest::newRow("colour") << "[C|00ff80=x]" << QStringList{"''", "'x' #00ff80", "''"};
        // The digits fill from the left: FF0 is read as FF, 00, 00, and not in the short web form,
        // which would give ffff00.
        QTest::newRow("a short colour: the missing digits are 0") << "[C|FF0=x]" << QStringList{"''", "'x' #ff0000", "''"};
        // The expected colour goes by pairs: zz gives 00, 1G gives 01 and 9Q gives 09, together
        // #000109.
        QTest::newRow("digits that are not hexadecimal are 0") << "[C|zz1G9Q=x]"
                                                               << QStringList{"''", "'x' #000109", "''"};
        QTest::newRow("a colour without a parameter") << "[C=x]" << QStringList{"''", "'x'", "''"};
        QTest::newRow("a size that is no number: the field's own") << "[S|big=x]" << QStringList{"''", "'x'", "''"};
        // The fraction is cut off, not rounded: 12.7 gives 12.
        QTest::newRow("a size with a fraction") << "[S|12.7=x]" << QStringList{"''", "'x' 12px", "''"};
        QTest::newRow("a font") << "[P|Courier=x]" << QStringList{"''", "'x' Courier", "''"};
        // The brackets and the letter still disappear from the text; it just gets no style.
        // Without an =, as in the row "no =", the brackets stay as plain text.
        QTest::newRow("letters in lower case are no tags") << "[b=x]" << QStringList{"''", "'x'", "''"};
        QTest::newRow("no tag") << "no tag [ here" << QStringList{"'no tag [ here'"};
        QTest::newRow("no =") << "[B x]" << QStringList{"'[B x]'"};
        // Empty markup still gives one empty run, not none.
        QTest::newRow("nothing") << "" << QStringList{"''"};
        QTest::newRow("line ends in the runs") << "a\n[B=b\nc]\nd" << QStringList{"'a\\n'", "'b\\nc' b", "'\\nd'"};
    }

    void markupGivesRuns()
    {
        QFETCH(QString, markup);
        QFETCH(QStringList, runs);
        m_field->MakeFrom(markup);
        QCOMPARE(describe(*m_field), runs);
    }

    void runsTellWhereTheyStand()
    {
        // The text comes to seven characters. The bold a is 0 to 1, " and" with its line end is
        // five characters, 1 to 6, and the b is 6 to 7. Ends are exclusive, so each run starts
        // where the one before ends, and an empty run has equal start and end.
        m_field->MakeFrom(QStringLiteral("[B=a] and\r\n[I=b]"));
        QCOMPARE(m_field->toPlainText(), QStringLiteral("a and\nb"));
        QList<QPair<int, int>> ranges;
        for (const AboutField::StyleRun &run : m_field->StyleRuns())
            ranges << qMakePair(run.start, run.end);
        // A line end, one or two characters, is one character of the text.
        QCOMPARE(ranges, (QList<QPair<int, int>>{{0, 0}, {0, 1}, {1, 6}, {6, 7}, {7, 7}}));
    }

    // One entry per paragraph. Alignment belongs to the whole paragraph, so in "then [D=end]" the
    // word before the tag moves to the right as well, and the next paragraph starts from the left
    // again.
    void alignmentHoldsOneParagraph_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QList<int>>("alignments");
        const int left = Qt::AlignLeft;
        const int centre = Qt::AlignHCenter;
        const int right = Qt::AlignRight;
        QTest::newRow("centred title, text after") << "[M=Title]\nmore text" << QList<int>{centre, left};
        QTest::newRow("text before, right-aligned end") << "first\nthen [D=end]" << QList<int>{left, right};
        QTest::newRow("the last of several wins") << "[GMD=x]\ny" << QList<int>{right, left};
        QTest::newRow("left after centred") << "[M=a]\n[G=b]" << QList<int>{centre, left};
    }

    void alignmentHoldsOneParagraph()
    {
        QFETCH(QString, markup);
        QFETCH(QList<int>, alignments);
        m_field->MakeFrom(markup);
        QList<int> found;
        // Walks the paragraphs in order until next() yields an invalid block. The mask drops the
        // vertical flags, which would otherwise spoil the comparison with the plain horizontal
        // values.
        for (QTextBlock block = m_field->document()->begin(); block.isValid(); block = block.next())
            found << int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        QCOMPARE(found, alignments);
    }

    // The caret must stand strictly inside the link's run.
    void clickInALink_data()
    {
        // The link's text has eight characters from 6 to 14, so the carets that count are 7 to 13;
        // the two boundaries themselves do not.
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("hit");
        QTest::newRow("before the link") << 3 << false;
        QTest::newRow("at its first boundary") << 6 << false;
        QTest::newRow("after its first character") << 7 << true;
        QTest::newRow("before its last character") << 13 << true;
        QTest::newRow("at its last boundary") << 14 << false;
        QTest::newRow("after the link") << 16 << false;
    }

    void clickInALink()
    {
        QFETCH(int, position);
        QFETCH(bool, hit);
        UrlRecorder browser({"https"});
        m_field->MakeFrom(linkMarkup);
        recordClicks(true);
        clickAt(position);
        QCOMPARE(m_clicked, hit ? QStringList{"the site -> https://example.test/x"} : QStringList());
        // The handler takes the link, so nothing may reach the browser even in the rows where the
        // link is hit.
        QVERIFY(browser.opened.isEmpty());
    }

    void aLinkNobodyTakesIsOpened_data()
    {
        QTest::addColumn<bool>("handler");
        QTest::addColumn<bool>("takes");
        QTest::addColumn<bool>("opened");
        // The link is opened unless there is a handler and it takes the link. Without a handler
        // the field's LinkClicked stays as init() left it, unset.
        QTest::newRow("no handler") << false << false << true;
        QTest::newRow("the handler declines") << true << false << true;
        QTest::newRow("the handler takes it") << true << true << false;
    }

    void aLinkNobodyTakesIsOpened()
    {
        QFETCH(bool, handler);
        QFETCH(bool, takes);
        QFETCH(bool, opened);
        UrlRecorder browser({"https"});
        m_field->MakeFrom(linkMarkup);
        if (handler)
            recordClicks(takes);
        // Well inside the link, which spans 6 to 14.
        clickAt(10);
        QCOMPARE(m_clicked.size(), handler ? 1 : 0);
        QCOMPARE(browser.opened, opened ? QList<QUrl>{QUrl("https://example.test/x")} : QList<QUrl>());
    }

    void aNewTextKeepsNoLinkOfTheOld()
    {
        m_field->MakeFrom(linkMarkup);
        m_field->MakeFrom(QStringLiteral("[B=Plain] words, no link at all"));
        recordClicks(true);
        // Position 10 was inside the old link and now falls in "words", so a range kept from the
        // first text would still report a click.
        clickAt(10);
        QVERIFY(m_clicked.isEmpty());
    }

    void readsTextFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("a file") << "notes.txt" << QStringList{"'Caf\u00e9 '", "'cr\u00e8me' b", "''"};
        // A missing file and an empty name leave the earlier text alone, whereas a path that
        // exists but cannot be read as a file clears the field, down to no runs at all.
        QTest::newRow("no file there: unchanged") << "missing.txt" << QStringList{"'before'"};
        QTest::newRow("no file given: unchanged") << "" << QStringList{"'before'"};
        QTest::newRow("a folder, which cannot be read: empty") << "folder" << QStringList();
    }

    void readsTextFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, runs);
        QTemporaryDir folder;
        // The accented letters are written as their UTF-8 bytes, so the row also checks the
        // decoding. A hex escape takes in every hex digit after it; here a space and an m end the
        // two escapes.
        writeFile(folder.filePath(QStringLiteral("notes.txt")), "Caf\xc3\xa9 [B=cr\xc3\xa8me]");
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        m_field->MakeFrom(QStringLiteral("before"));

        // The empty name is passed on as it is, because joined to the folder's path it would name
        // the folder itself and test the wrong case.
        m_field->ReadTextFile(file.isEmpty() ? QString() : folder.filePath(file));
        QCOMPARE(describe(*m_field), runs);
        if (runs.isEmpty())
            QCOMPARE(m_field->toPlainText(), QString());
    }
};

QTEST_MAIN(TestAboutField)
#include "tst_aboutfield.moc"
