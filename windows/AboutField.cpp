/*
 * Builds a read-only styled text from parsed markup and finds the link under a click. MakeFrom
 * empties the field, then appends run after run, noting for a link the index of its run;
 * ReadTextFile ends in MakeFrom. The tables m_runs, LinkAtStyle and Link describe the document
 * together, so they are emptied and filled along with it. mousePressEvent reads them back to turn
 * a caret position into a target.
 */
#include "AboutField.h"

#include "FieldMarkup.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

AboutField::AboutField(QWidget *parent)
    : QTextEdit(parent)
{
    // Styled and multi-line, as a text edit is; shown, not edited.
    setReadOnly(true);
}

void AboutField::emptyText()
{
    clear();
    m_runs.clear();
    LinkAtStyle.clear();
    Link.clear();
}

void AboutField::MakeFrom(const QString &markup)
{
    emptyText();
    for (const FieldMarkup::MarkedRun &run : FieldMarkup::parse(markup)) {
        if (run.link) {
            // Taken before appendRun, so the size is the index this run is about to get. In "see
            // [URL|x=here]" the plain "see " is run 0 and the link run 1, from 4 to 8.
            LinkAtStyle.append(qint32(m_runs.size()));
            Link.append(*run.link);
        }
        appendRun(run.text, run.format);
        if (run.alignment)
            alignLastParagraph(*run.alignment);
    }
}

void AboutField::ReadTextFile(const QString &path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return;
    emptyText();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    // Tested before parsing, so that half-read content is not shown.
    if (file.error() != QFileDevice::NoError)
        return;
    MakeFrom(QString::fromUtf8(content));
}

void AboutField::appendRun(const QString &text, const QTextCharFormat &format)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const int start = cursor.position();
    const QStringList lines = text.split(lineEnd);
    // A line end becomes one block break, which takes one position: "a\r\nb" moves the end by 3,
    // though the text has 4 characters.
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (k > 0)
            cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(lines[k], format);
    }
    m_runs.append({start, cursor.position(), text, format});
}

void AboutField::alignLastParagraph(Qt::Alignment alignment)
{
    QTextCursor cursor(document()->lastBlock());
    // Starting from the paragraph's present format keeps its other properties.
    QTextBlockFormat paragraph = cursor.blockFormat();
    paragraph.setAlignment(alignment);
    cursor.setBlockFormat(paragraph);
}

void AboutField::mousePressEvent(QMouseEvent *event)
{
    QTextEdit::mousePressEvent(event);
    const int selectionStart = textCursor().selectionStart();
    for (qsizetype i = 0; i < LinkAtStyle.size(); ++i) {
        const StyleRun &run = m_runs.at(LinkAtStyle[i]);
        if (run.start < selectionStart && selectionStart < run.end) {
            // The handler may build another text: keep what it is told.
            const QString text = run.text;
            const QString target = Link[i];
            if (!LinkClicked || !LinkClicked(text, target))
                QDesktopServices::openUrl(QUrl(target));
            // Leaves without touching run again, since the handler may have emptied m_runs.
            return;
        }
    }
}
