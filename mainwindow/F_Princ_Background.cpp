// The window's own painting: the status strip under the chooser and the step guide.

#include "F_Princ.h"

#include "BackgroundGeometry.h"
#include "DestinationKindChooser.h"
#include "FittedTextSize.h"
#include "Fonts.h"
#include "mGraphics.h"
#include "Strings.h"
#include "WindowBackground.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>

namespace {

// What the strip says of the kind shown; without discovery, that computers
// are reached by their typed address.
QString stripText(qint32 kind, bool discoveryOff)
{
    // An unknown kind gives an empty text, so the strip is drawn without words.
    switch (kind) {
    case DestKindNone:
        return Strings::NothingSelectedStr();
    case DestKindFolder:
        return Strings::CopyDataToAFolderStr();
    case DestKindComputer:
        return discoveryOff ? Strings::DiscoveryOffStripStr() : Strings::CopyDataToAComputerStr();
    case DestKindUserAccount:
        return Strings::CopyDataToAnotherAccountStr();
    default:
        return QString();
    }
}

QImage statusStrip(QSize size)
{
    // A new QImage holds undefined pixels, so the lines and the gradient together have to cover
    // it. Row 30 appears only if the strip is at least 31 pixels high; otherwise that last line is
    // clipped away.
    QImage strip(size, QImage::Format_RGB32);
    QPainter g(&strip);
    const int W = strip.width();
    g.setPen(QColor(26, 26, 26));
    g.drawLine(0, 0, W, 0);
    mGraphics::gradient(g, 1, 28, QColor(66, 66, 66), QColor(39, 39, 39));
    g.setPen(QColor(45, 45, 45));
    g.drawLine(0, 29, W, 29);
    g.setPen(QColor(236, 236, 236));
    g.drawLine(0, 30, W, 30);
    return strip;
}

} // namespace

// Paints in content coordinates, from top to bottom of the code: strip, its text, the add button,
// then the guide. Positions come from the chooser's geometry at each paint, so they follow it when
// it moves.
void F_Princ::Event_Paint(QPainter &g)
{
    const QRect topBar = TopBar->geometry();
    const BackgroundGeometry::Layout at =
        BackgroundGeometry::layout(topBar, m_content->size(), Bottombar->height());
    g.drawImage(at.strip.topLeft(), statusStrip(at.strip.size()));

    g.setFont(Fonts::named(QStringLiteral("Lucida Grande"), 11));
    g.setPen(Qt::white);
    const QString text = stripText(m_index, m_discoveryOff);
    // Measured after the font is set and for the device painted on, so that the width used to
    // place the text is the width drawn.
    const qreal textWidth = QFontMetricsF(g.font(), g.device()).horizontalAdvance(text);
    g.drawText(QPoint(BackgroundGeometry::textLeft(topBar, textWidth), at.textBaseline), text);

    const QString addButton = AddDarkPushed ? QStringLiteral("AddDark-P.png") : QStringLiteral("AddDark-N.png");
    // A picture that cannot be had is skipped and the rest is still painted.
    if (const Picture picture = m_pictures.picture(addButton))
        g.drawImage(at.addButton.topLeft(), *picture);

    // The guide is composed in its own image, where steps have guide-relative positions; the
    // gradient goes first because it fills the undefined pixels.
    QImage guide(at.guide.size(), QImage::Format_RGB32);
    QPainter guidePainter(&guide);
    mGraphics::gradient(guidePainter, 0, guide.height(), QColor(255, 255, 255), QColor(214, 214, 214));
    if (PagePanel1->currentIndex() == 0) {
        const bool done[] = {STChecked, m_index != DestKindNone, m_listbox2->ListIndex() != -1};
        for (int step = 0; step < 3; ++step) {
            // With a source ticked but no kind chosen, the steps show Check.png, n2.png and
            // n3.png.
            const QString name = done[step] ? QStringLiteral("Check.png") : QStringLiteral("n%1.png").arg(step + 1);
            if (const Picture picture = m_pictures.picture(name))
                guidePainter.drawImage(at.steps[step], *picture);
        }
    }
    // Painting on the image ends before the image serves as a source.
    guidePainter.end();
    g.drawImage(at.guide.topLeft(), guide);
}

void F_Princ::AdjustSTFontSize(QLabel &label)
{
    // Characters outside Latin-1 do not survive this round trip, so the measured width can differ
    // from that of the text shown.
    const QString text = QString::fromLatin1(label.text().toLatin1());
    // QFontInfo gives the pixel size in use even for a font set in points, for which
    // QFont::pixelSize() returns -1.
    const int size = fittedTextSize(QFontInfo(label.font()).pixelSize(), label.width(), [&](int at) {
        QFont measured = font();
        measured.setPixelSize(at);
        return QFontMetricsF(measured, this).horizontalAdvance(text);
    });
    // Text that already fits leaves the label's font untouched.
    if (size == QFontInfo(label.font()).pixelSize())
        return;
    QFont smaller = label.font();
    smaller.setPixelSize(size);
    label.setFont(smaller);
}

void F_Princ::Transition1()
{
    // Paints before returning, whereas update() would wait for the event loop.
    repaint();
}
