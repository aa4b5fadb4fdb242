/*
 * Paints a one-line prompt over a gradient and offers the same text to assistive technology. Both
 * go through text() with the kind read at that moment, so the header needs a repaint, but no call
 * with a new value, when the kind changes.
 */
#include "DestinationHeader.h"

#include "AccessibleParts.h"

#include "DestKind.h"
#include "Fonts.h"
#include "Strings.h"
#include "mGraphics.h"

#include <QPainter>

namespace {

const QColor gradientTop(120, 120, 120);
const QColor gradientBottom(73, 73, 73);
constexpr int textSize = 11;
constexpr int textLeft = 6;

} // namespace

// Only a reference to `kind` is kept, so the variable must outlive the header.
DestinationHeader::DestinationHeader(const qint32 &kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    // With no kind chosen the header is out of sight, and says nothing.
    setAccessibleParts(*this, [this] {
        if (m_kind == DestKindNone)
            return QList<AccessiblePart>();
        return QList<AccessiblePart>{{text(m_kind), {}, rect(), QAccessible::StaticText, true, std::nullopt}};
    });
}

QString DestinationHeader::text(qint32 kind)
{
    QString prompt;
    switch (kind) {
    case DestKindFolder:
        prompt = Strings::SelectAFolderStr();
        break;
    case DestKindComputer:
        prompt = Strings::SelectAComputerStr();
        break;
    case DestKindUserAccount:
        prompt = Strings::SelectAUserAccountStr();
        break;
    default:
        break;
    }
    // The suffix is added for an unknown kind too, giving just " :".
    return prompt + QStringLiteral(" :");
}

// Line 0 is left alone: it lies above the window's content and is never seen.
void DestinationHeader::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    mGraphics::gradient(g, 1, height() - 2, gradientTop, gradientBottom);
    g.setFont(Fonts::named(QStringLiteral("Lucida Grande"), textSize));
    g.setPen(Qt::white);
    // The baseline for a height of 20 is (20 - 11) / 2 + 10 = 14, the division dropping its
    // remainder.
    g.drawText(textLeft, (height() - textSize) / 2 + 10, text(m_kind));
}
