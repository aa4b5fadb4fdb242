#include "PageFlip.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

PageFlip::PageFlip(QWidget &window, int option)
    : QWidget(&window)
    , m_from(window.grab())
    , m_option(option)
{
    setObjectName(QStringLiteral("PageFlip"));
    hide();
    m_turn.setStartValue(0.0);
    m_turn.setEndValue(180.0);
    m_turn.setEasingCurve(QEasingCurve::InOutSine);
    connect(&m_turn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_turn, &QVariantAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
}

void PageFlip::Invoke(double seconds)
{
    m_to = parentWidget()->grab();
    setGeometry(parentWidget()->rect());
    raise();
    show();
    m_turn.setDuration(int(seconds * 1000));
    m_turn.start();
}

bool PageFlip::isRunning() const
{
    return m_turn.state() == QAbstractAnimation::Running;
}

void PageFlip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const double turned = m_turn.currentValue().toDouble();
    // The old face until it stands edge-on, then the new one, turned the rest of the way.
    const bool oldFace = turned < 90.0;
    const double angle = (oldFace ? turned : turned - 180.0) * (m_option == 2 ? -1.0 : 1.0);
    // Edge-on, the face has no width.
    if (std::abs(std::abs(angle) - 90.0) < 0.5)
        return;
    // Qt's turn about an axis sees the plane from 1024 pixels away; seen from
    // twice the window's width, the near edge grows as a turning card's does.
    const double closer = 1024.0 / (2.0 * qMax(width(), 1));
    const QPointF centre = QRectF(rect()).center();
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.scale(1 / closer, 1 / closer);
    turn.rotate(angle, Qt::YAxis);
    turn.scale(closer, closer);
    turn.translate(-centre.x(), -centre.y());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(turn);
    painter.drawPixmap(0, 0, oldFace ? m_from : m_to);
}
