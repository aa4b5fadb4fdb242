/*
 * Draws the chooser from a State fetched through a callback and hands the same geometry to
 * assistive technology, so that what is announced lies where it is painted. Each paint asks
 * ChooserGeometry for a layout, then composes highlight, kind strip, shades and prompt from back
 * to front. Presses are left to Canvas, and an accessible click goes through Canvas::click, so it
 * takes the same path as the mouse.
 */
#include "DestinationKindChooser.h"

#include "AccessibleParts.h"

#include "DestKind.h"
#include "Exceptions.h"
#include "FillGradiant.h"
#include "Fonts.h"
#include "ResourcePictures.h"
#include "Strings.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace ChooserGeometry;

namespace {

struct Kind
{
    qint32 kind;
    const char *file;
    QString (*caption)();
    QString (*description)();
};

// The order here is the order in which assistive technology meets the kinds; the places on screen
// come from pictureX.
const Kind kinds[] = {
    {DestKindFolder, "Folder.png", Strings::FolderStr, Strings::CopyDataToAFolderStr},
    {DestKindComputer, "computer128128.png", Strings::ComputerStr, Strings::CopyDataToAComputerStr},
    {DestKindUserAccount, "home.png", Strings::UserAccountStr, Strings::CopyDataToAnotherAccountStr},
};

QFont chooserFont(bool bold)
{
    QFont font = Fonts::named(QStringLiteral("Lucida Grande"), 12);
    font.setBold(bold);
    return font;
}

// `picture` showing through a mask in which black is opaque, white fully
// transparent and a grey v lets (255 - v) / 255 of it show.
QImage masked(QImage picture, QImage mask)
{
    mask = mask.convertToFormat(QImage::Format_Grayscale8);
    // An alpha channel counts the other way round, 255 being opaque, so the mask is inverted
    // before it is used as one.
    mask.invertPixels();
    picture.setAlphaChannel(mask);
    return picture;
}

// The highlight's picture; none while the resources folder cannot be found.
Picture highlightPicture()
{
    try {
        return walllight();
    } catch (const NilObjectException &) {
        return nullptr;
    }
}

} // namespace

// `pictures` is kept by reference and has to outlive the chooser.
DestinationKindChooser::DestinationKindChooser(ResourcePictures &pictures, std::function<State()> state,
                                               QWidget *parent)
    : Canvas(parent)
    , m_pictures(pictures)
    , m_state(std::move(state))
{
    setAccessibleParts(*this, [this] { return accessibleParts(); }, [this](QPoint at) { click(at); });
    setAccessibleName(Strings::SelectADestinationTypeStr());
}

// Each kind where its picture and caption stand, checked while it is shown.
QList<AccessiblePart> DestinationKindChooser::accessibleParts() const
{
    const State state = m_state();
    // Only stripX is used here, so a highlight width of 0 does no harm.
    const Layout at = ChooserGeometry::layout(state, width(), 0);
    QList<AccessiblePart> parts;
    for (const Kind &kind : kinds) {
        // The area runs from the picture's top to 6 pixels below the caption's baseline, 144
        // pixels in all. Without a strip the place is empty, yet the kind is still listed.
        const QRect place = at.stripX ? QRect(*at.stripX + pictureX(kind.kind), kindPictureTop, kindPictureWidth,
                                              captionBaseline + 6 - kindPictureTop)
                                      : QRect();
        // Cutting the place to the widget keeps parts of the strip that hang over the bar's edges
        // from being reported outside it.
        parts.append({kind.caption(), kind.description(), place & rect(), QAccessible::RadioButton, true,
                      state.Index == kind.kind});
    }
    return parts;
}

QImage DestinationKindChooser::kindStrip() const
{
    QImage strip(stripWidth, height(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter g(&strip);
    for (const Kind &kind : kinds) {
        // A picture that cannot be had leaves a gap; its caption is still drawn.
        if (const Picture picture = m_pictures.picture(QString::fromLatin1(kind.file)))
            g.drawImage(QPoint(pictureX(kind.kind), kindPictureTop), *picture);
    }
    g.setFont(chooserFont(true));
    g.setPen(Qt::white);
    // Measured for the image painted on, so that the centring fits the text as drawn there.
    const QFontMetricsF metrics(g.font(), &strip);
    for (const Kind &kind : kinds) {
        const QString caption = kind.caption();
        g.drawText(QPoint(captionX(kind.kind, metrics.horizontalAdvance(caption)), captionBaseline), caption);
    }
    return strip;
}

QImage DestinationKindChooser::shade(int D, bool left) const
{
    QImage black(D, height(), QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    QImage mask(D, height(), QImage::Format_RGB32);
    QPainter g(&mask);
    // Grey 50 lets 205 / 255 of the black show, about four fifths, so the neighbour's picture
    // stays faintly visible at the very edge.
    const QColor nearlyOpaque(50, 50, 50);
    FillGradiant(g, 0, 0, D, height(), left ? nearlyOpaque : Qt::white, left ? Qt::white : nearlyOpaque, true);
    // The painter must be done with the mask before its pixels are converted.
    g.end();
    return masked(black, mask);
}

void DestinationKindChooser::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const int W = width();
    g.fillRect(rect(), Qt::black);

    const Picture highlight = highlightPicture();
    const Layout at = ChooserGeometry::layout(m_state(), W, highlight ? highlight->width() : 0);
    if (at.highlightX && highlight) {
        // An even opacity has the effect of a mask of one grey: at W = 420 the grey is 127, and
        // 128 / 255, about half, of the highlight shows.
        g.setOpacity((255 - at.highlightGrey) / 255.0);
        g.drawImage(QPoint(*at.highlightX, 0), *highlight);
        // Without this the strip and shades would be drawn as faint as the highlight.
        g.setOpacity(1.0);
    }
    if (at.stripX)
        g.drawImage(QPoint(*at.stripX, 0), kindStrip());
    // The shades come after the strip because they have to darken the pictures under them.
    if (at.leftShade)
        g.drawImage(QPoint(0, 0), shade(at.shadeWidth, true));
    if (at.rightShade)
        g.drawImage(QPoint(W - at.shadeWidth, 0), shade(at.shadeWidth, false));

    g.setFont(chooserFont(false));
    g.setPen(Qt::white);
    g.drawText(QPoint(14, 25), Strings::SelectADestinationTypeStr() + QStringLiteral(" :"));
}
