#include "KeptOutput.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace {

constexpr qsizetype blockSize = 64 * 1024;

} // namespace

void KeptOutput::append(QStringView text)
{
    // A character of two UTF-16 units cut between two texts is kept whole.
    const QByteArray bytes = m_encoder.encode(text);
    for (QByteArrayView rest(bytes); !rest.isEmpty();) {
        if (m_blocks.isEmpty() || m_blocks.constLast().size() == blockSize) {
            m_blocks.append(QByteArray());
            m_blocks.last().reserve(blockSize);
        }
        QByteArray &block = m_blocks.last();
        const qsizetype taken = std::min(rest.size(), blockSize - block.size());
        block.append(rest.first(taken));
        rest = rest.sliced(taken);
    }
}

void KeptOutput::clear()
{
    m_blocks.clear();
    m_encoder.resetState();
}

QList<QByteArray> KeptOutput::takeBlocks()
{
    m_encoder.resetState();
    return std::exchange(m_blocks, {});
}

bool KeptOutput::contains(QStringView text) const
{
    // The text may be a password: its encoded copy is wiped once looked for.
    QByteArray wanted = QStringEncoder(QStringEncoder::Utf8).encode(text);
    const bool found = containsBytes(wanted);
    wanted.fill('\0');
    return found;
}

bool KeptOutput::containsBytes(const QByteArray &wanted) const
{
    if (wanted.isEmpty())
        return true;
    for (qsizetype i = 0; i < m_blocks.size(); ++i) {
        if (m_blocks[i].contains(wanted))
            return true;
        // Where the text would begin in this block and end in the next.
        if (i + 1 < m_blocks.size()) {
            const qsizetype reach = wanted.size() - 1;
            const QByteArray across = m_blocks[i].right(reach) + m_blocks[i + 1].left(reach);
            if (across.contains(wanted))
                return true;
        }
    }
    return false;
}

QString KeptOutput::toString() const
{
    qsizetype size = 0;
    for (const QByteArray &block : m_blocks)
        size += block.size();
    QString text;
    text.reserve(size);
    QStringDecoder decoder(QStringDecoder::Utf8);
    for (const QByteArray &block : m_blocks)
        text += decoder.decode(block);
    return text;
}
