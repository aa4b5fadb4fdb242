#pragma once

#include <QPixmap>
#include <QWidget>

// A horizontal engraved separator: a dark line above a lighter one, one pixel
// each, across the full width at mid-height; the rest is transparent. The
// lines are drawn once, for the size the control has when it is first shown.
class FWLine : public QWidget
{
    Q_OBJECT

public:
    explicit FWLine(QWidget *parent = nullptr);

signals:
    // The control is opening: raised before its lines are drawn.
    void OPen();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_backdrop;
    bool m_opened = false;
};
