/*
 * Keeps a picture's colours and its transparency in two RGB32 images of equal size and joins them
 * only for drawing. A pair starts blank from a size or is split out of a file's alpha channel.
 * Pieces of other pairs are then laid over it, the same copy running on colours and mask so that
 * they stay aligned, and composed turns the grey levels back into alpha.
 */
#include "MaskedPicture.h"

#include <QPainter>

namespace {

QImage filled(QSize size, qreal devicePixelRatio, QRgb colour)
{
    // The image is allocated in device pixels, then told its ratio so that painters work in
    // logical ones: 10 x 10 at ratio 2 holds 20 x 20 pixels.
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(colour);
    return image;
}

void copyOver(QImage &target, const QImage &source, const QRectF &from, const QRectF &to)
{
    QPainter painter(&target);
    // Source mode overwrites the target's pixels instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, source, from);
}

} // namespace

MaskedPicture::MaskedPicture(QSize size, qreal devicePixelRatio)
    : m_picture(filled(size, devicePixelRatio, qRgb(255, 255, 255)))
    , m_mask(filled(size, devicePixelRatio, qRgb(0, 0, 0)))
{
}

MaskedPicture MaskedPicture::fromFile(const QString &path)
{
    // Unpremultiplied ARGB32 lets the loop read the colours as they are. Converting a null image
    // gives a null image, so one test below covers a failed load.
    const QImage file = QImage(path).convertToFormat(QImage::Format_ARGB32);
    MaskedPicture loaded;
    if (file.isNull())
        return loaded;
    loaded.m_picture = QImage(file.size(), QImage::Format_RGB32);
    loaded.m_mask = QImage(file.size(), QImage::Format_RGB32);
    for (int y = 0; y < file.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(file.constScanLine(y));
        auto *colours = reinterpret_cast<QRgb *>(loaded.m_picture.scanLine(y));
        auto *grey = reinterpret_cast<QRgb *>(loaded.m_mask.scanLine(y));
        for (int x = 0; x < file.width(); ++x) {
            colours[x] = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
            // The mask is alpha turned round: alpha 64 gives grey 191, which composed turns back
            // into 255 - 191 = 64.
            const int transparency = 255 - qAlpha(in[x]);
            grey[x] = qRgb(transparency, transparency, transparency);
        }
    }
    return loaded;
}

QSize MaskedPicture::size() const
{
    return m_picture.deviceIndependentSize().toSize();
}

void MaskedPicture::fillMask(int grey)
{
    m_mask.fill(qRgb(grey, grey, grey));
}

QImage MaskedPicture::composed() const
{
    QImage result(m_picture.size(), QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        const auto *colours = reinterpret_cast<const QRgb *>(m_picture.constScanLine(y));
        const auto *grey = reinterpret_cast<const QRgb *>(m_mask.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            out[x] = qRgba(qRed(colours[x]), qGreen(colours[x]), qBlue(colours[x]), 255 - qRed(grey[x]));
    }
    result.setDevicePixelRatio(m_picture.devicePixelRatio());
    // Conversion comes last because the loop writes unpremultiplied values; premultiplied is the
    // format QPainter blends efficiently.
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void MaskedPicture::drawPiece(const MaskedPicture &source, QPoint at)
{
    drawPiece(source, QRect(QPoint(0, 0), source.size()), QRect(at, source.size()));
}

void MaskedPicture::drawPiece(const MaskedPicture &source, const QRect &from, const QRect &to)
{
    if (source.isNull())
        return;
    copyOver(m_picture, source.m_picture, from, to);
    copyOver(m_mask, source.m_mask, from, to);
}
