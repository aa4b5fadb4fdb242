#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

// The output of a run, kept until its end: the UTF-8 bytes of its text in
// blocks of a fixed size, so that it costs about its own bytes however long
// it grows, and can be written out block by block.
class KeptOutput
{
public:
    void append(QStringView text);
    void clear();
    bool isEmpty() const { return m_blocks.isEmpty(); }
    // The blocks in order, which the kept output gives up.
    QList<QByteArray> takeBlocks();
    // Whether the text holds `text`, one shorter than a block, across the
    // blocks' ends too.
    bool contains(QStringView text) const;
    // The whole text.
    QString toString() const;

private:
    bool containsBytes(const QByteArray &wanted) const;

    QList<QByteArray> m_blocks;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
};
