/*
 * Draws an image file from the application's resources folder over the whole widget, and nothing
 * when the application object, the folder or a readable image is missing.
 */
#include "ApplicationIconCanvas.h"

#include "App.h"

#include <QImage>
#include <QPainter>

ApplicationIconCanvas::ApplicationIconCanvas(QWidget *parent)
    : QWidget(parent)
{
}

void ApplicationIconCanvas::paintEvent(QPaintEvent *)
{
    const App *app = App::instance();
    if (!app || app->MyResourcesFolder.isEmpty())
        return;
    const QImage icon(app->MyResourcesFolder + QStringLiteral("/ApplicationIcon.png"));
    if (icon.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretches to the widget's shape, whatever the image's proportions.
    painter.drawImage(rect(), icon);
}
