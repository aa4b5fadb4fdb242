#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// The add and info buttons fill the 37 x 22 place the bar leaves them.
constexpr QSize buttonSize(37, 22);
// The metal capsule: 22 high, its end caps 3 wide.
constexpr int capsuleHeight = 22;
constexpr int capWidth = 3;

enum class State { Normal, Pressed, Disabled };

// The glyph's colour, and whether it has a light line under it that makes it
// look pressed into the bar.
struct GlyphLook
{
    QColor ink;
    bool embossed;
};

GlyphLook look(State state)
{
    switch (state) {
    case State::Pressed:
        return {QColor(18, 18, 18), true};
    case State::Disabled:
        return {QColor(128, 128, 128), false};
    default:
        return {QColor(62, 62, 62), true};
    }
}

// A bar button: the glyph drawn by `draw` centred in the button, with its
// emboss a pixel lower; a held button sits in a darker hollow.
template <typename Draw>
QImage barButton(State state, Draw draw)
{
    QImage image = Artwork::transparentImage(buttonSize.width(), buttonSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (state == State::Pressed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 46));
        painter.drawRoundedRect(QRectF(5, 1, 27, 20), 4, 4);
    }
    const GlyphLook glyph = look(state);
    const QPointF centre(buttonSize.width() / 2.0, buttonSize.height() / 2.0);
    if (glyph.embossed)
        draw(painter, centre + QPointF(0, 1), QColor(236, 236, 236, 170));
    draw(painter, centre, glyph.ink);
    return image;
}

void plus(QPainter &painter, QPointF centre, const QColor &ink)
{
    painter.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre + QPointF(-6, 0), centre + QPointF(6, 0));
    painter.drawLine(centre + QPointF(0, -6), centre + QPointF(0, 6));
}

// A ring with an "i" in it.
void info(QPainter &painter, QPointF centre, const QColor &ink)
{
    painter.setPen(QPen(ink, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 7.5, 7.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(centre + QPointF(0, -3.6), 1.3, 1.3);
    painter.drawRect(QRectF(centre.x() - 1.1, centre.y() - 1.2, 2.2, 6));
}

// The whole capsule, narrow: a rounded rectangle of brushed metal, lighter
// at the top, darker when held. The bar cuts its ends and a middle column out.
QImage capsule(bool pressed)
{
    QImage image = Artwork::transparentImage(3 * capWidth, capsuleHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient metal(0, 0, 0, capsuleHeight);
    metal.setColorAt(0.0, pressed ? QColor(176, 176, 176) : QColor(252, 252, 252));
    metal.setColorAt(0.5, pressed ? QColor(150, 150, 150) : QColor(226, 226, 226));
    metal.setColorAt(0.51, pressed ? QColor(140, 140, 140) : QColor(212, 212, 212));
    metal.setColorAt(1.0, pressed ? QColor(156, 156, 156) : QColor(236, 236, 236));
    painter.setPen(QPen(QColor(84, 84, 84), 1));
    painter.setBrush(metal);
    painter.drawRoundedRect(QRectF(0.5, 0.5, image.width() - 1, capsuleHeight - 1), 3, 3);
    return image;
}

QImage leftCap(bool pressed)
{
    return capsule(pressed).copy(0, 0, capWidth, capsuleHeight);
}

QImage middle(bool pressed)
{
    return capsule(pressed).copy(capWidth + 1, 0, 1, capsuleHeight);
}

QImage rightCap(bool pressed)
{
    return capsule(pressed).copy(2 * capWidth, 0, capWidth, capsuleHeight);
}

} // namespace

namespace Artwork {

QList<Picture> actionBarPictures()
{
    QList<Picture> pictures;
    const struct
    {
        const char *letter;
        State state;
    } states[] = {{"N", State::Normal}, {"P", State::Pressed}, {"D", State::Disabled}};
    for (const auto &[letter, state] : states) {
        const QString suffix = QLatin1String(letter) + QLatin1String(".png");
        pictures.append({QStringLiteral("add-") + suffix, [state] { return barButton(state, plus); }});
        pictures.append({QStringLiteral("info-") + suffix, [state] { return barButton(state, info); }});
        if (state == State::Disabled)
            continue; // the copy buttons are disabled by their captions' colour alone
        const bool pressed = state == State::Pressed;
        pictures.append({QStringLiteral("button_metal_left-") + suffix, [pressed] { return leftCap(pressed); }});
        pictures.append({QStringLiteral("button_metal_middle-") + suffix, [pressed] { return middle(pressed); }});
        pictures.append({QStringLiteral("button_metal_right-") + suffix, [pressed] { return rightCap(pressed); }});
    }
    return pictures;
}

} // namespace Artwork
