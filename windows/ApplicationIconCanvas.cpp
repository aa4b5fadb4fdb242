#include "ApplicationIconCanvas.h"

#include "App.h"

#include <QPainter>

ApplicationIconCanvas::ApplicationIconCanvas(QWidget *parent)
    : QWidget(parent)
{
    if (const App *app = App::instance(); app && !app->MyResourcesFolder.isEmpty())
        m_icon.load(app->MyResourcesFolder + QStringLiteral("/ApplicationIcon.png"));
}

void ApplicationIconCanvas::paintEvent(QPaintEvent *)
{
    if (m_icon.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_icon);
}
