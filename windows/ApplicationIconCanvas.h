#pragma once

#include <QImage>
#include <QWidget>

// Paints the program's icon, scaled to the canvas; blank when the icon is not
// in the resources folder.
class ApplicationIconCanvas : public QWidget
{
public:
    explicit ApplicationIconCanvas(QWidget *parent);

    bool hasIcon() const { return !m_icon.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_icon;
};
