#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// A picture with its mask, as the kit's controls build them. The mask is a
// grey picture of the same size: white leaves a pixel fully transparent,
// black fully opaque, and a grey level v in between (255 - v) / 255 opaque.
// Both are painted on with QPainter in the picture's own (logical) pixels.
class MaskedPicture
{
public:
    // A null picture.
    MaskedPicture() = default;
    // A new picture: white all over and fully opaque. `devicePixelRatio`
    // gives it that many device pixels per logical pixel.
    explicit MaskedPicture(QSize size, qreal devicePixelRatio = 1.0);

    // The picture of a PNG file with a mask made from the file's alpha
    // channel; null when the file is missing or cannot be read.
    static MaskedPicture fromFile(const QString &path);

    bool isNull() const { return m_picture.isNull(); }
    // In logical pixels.
    QSize size() const;
    int height() const { return size().height(); }

    QImage &picture() { return m_picture; }
    QImage &mask() { return m_mask; }

    // Fills the whole mask with one grey level.
    void fillMask(int grey);
    // The picture drawn through its mask, ready to be drawn with QPainter.
    QImage composed() const;

    // Lays `source` at `at` at its own size: its colours over this picture's
    // and its mask over this mask, replacing what lay there.
    void drawPiece(const MaskedPicture &source, QPoint at);
    // The same, with the `from` part of `source` stretched over `to`.
    void drawPiece(const MaskedPicture &source, const QRect &from, const QRect &to);

private:
    QImage m_picture;
    QImage m_mask;
};
