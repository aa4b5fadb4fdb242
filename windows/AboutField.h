#pragma once

#include <QList>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextEdit>

#include <functional>

// A text field that shows styled, read-only text, built from the bracket
// markup of FieldMarkup.h, with clickable links. A click inside a link goes
// to LinkClicked; when nobody takes it there, the link's target is opened in
// the default browser.
//
// The field keeps its own table of the runs it appended, empty runs
// included, so that a link is known by the index of its run.
class AboutField : public QTextEdit
{
    Q_OBJECT

public:
    // A run of the text in one style: its characters from start up to end.
    struct StyleRun
    {
        int start;
        int end;
        QString text;
        QTextCharFormat format;
    };

    explicit AboutField(QWidget *parent = nullptr);

    // Replaces the whole text by the runs the markup describes.
    void MakeFrom(const QString &markup);
    // Builds the text from the UTF-8 file at `path` as MakeFrom does. Without
    // a file there, nothing changes; a file that cannot be read leaves the
    // field empty.
    void ReadTextFile(const QString &path);

    // The runs of the text built last, in order.
    const QList<StyleRun> &StyleRuns() const { return m_runs; }

    // A click in a link, with the link's text and target: answers true when
    // it has dealt with the click, so that the target is not opened.
    std::function<bool(const QString &text, const QString &target)> LinkClicked;

protected:
    // The click moves the caret first; a link is hit when the selection
    // starts strictly inside its run.
    void mousePressEvent(QMouseEvent *event) override;

    // Link i is shown by the run of index LinkAtStyle[i] and leads to Link[i].
    QList<qint32> LinkAtStyle;
    QStringList Link;

private:
    void emptyText();
    // Appends a run; its line ends start new paragraphs of the default alignment.
    void appendRun(const QString &text, const QTextCharFormat &format);
    void alignLastParagraph(Qt::Alignment alignment);

    QList<StyleRun> m_runs;
};
