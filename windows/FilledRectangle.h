#pragma once

#include <QColor>
#include <QWidget>

// A rectangle control: filled in one colour, with a border one pixel wide in
// another. The controls laid over it are its siblings, made after it.
class FilledRectangle : public QWidget
{
public:
    FilledRectangle(QWidget *parent, const QColor &fill, const QColor &border);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    QColor m_border;
};
