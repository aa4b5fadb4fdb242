/*
 * Prepares the panel on its first showing, then keeps a ready-made picture of its surface in p and
 * paints by copying it. setVisible runs Event_Open before the base class shows the window; that
 * styles the controls and calls DoRefresh, which has redrawBackground build p. paintEvent asks
 * redrawBackground again, so a changed size or pixel ratio gets a new picture without a call from
 * outside.
 */
#include "WNDOSXFloatingWindow.h"

#include "FloatingPanelPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The panel's text fields: one-line and multi-line edit fields.
QList<QWidget *> editFields(const QWidget &panel)
{
    QList<QWidget *> fields;
    for (QWidget *control : panel.findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QTextEdit *>(control)
            || qobject_cast<QPlainTextEdit *>(control))
            fields << control;
    return fields;
}

void styleStaticText(QLabel &label)
{
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, QColor(255, 255, 255));
    label.setPalette(colours);
    QFont font = label.font();
    font.setBold(false);
    label.setFont(font);
}

// Light text on a dark ground; the panel's own frame stands in for the
// field's frame and focus ring.
void styleEditField(QWidget &field)
{
    QPalette colours = field.palette();
    colours.setColor(QPalette::Text, QColor(239, 239, 239));
    colours.setColor(QPalette::Base, QColor(43, 43, 43));
    field.setPalette(colours);
    // QLineEdit is no QFrame and needs its own call; both multi-line fields are QFrames.
    if (auto *line = qobject_cast<QLineEdit *>(&field))
        line->setFrame(false);
    else if (auto *area = qobject_cast<QFrame *>(&field))
        area->setFrameShape(QFrame::NoFrame);
}

} // namespace

WNDOSXFloatingWindow::WNDOSXFloatingWindow(QWidget *parent)
    : OSXWindow(parent, Qt::Tool)
{
    // Only what the panel paints shows; the rest lets the desktop through.
    // Qt takes this only before the native window exists.
    setAttribute(Qt::WA_TranslucentBackground);
}

void WNDOSXFloatingWindow::setVisible(bool visible)
{
    if (visible && !m_opened) {
        m_opened = true;
        // m_opened is already true here, so a slot of Open that shows the panel does not start a
        // second opening.
        Event_Open();
    }
    OSXWindow::setVisible(visible);
}

void WNDOSXFloatingWindow::Event_Open()
{
    setHideTitleBar(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(38, 38, 38));
    setPalette(background);
    for (QLabel *label : findChildren<QLabel *>())
        styleStaticText(*label);
    for (QWidget *field : editFields(*this))
        styleEditField(*field);
    DoRefresh(false);
    emit Open();
}

void WNDOSXFloatingWindow::DoRefresh(bool force)
{
    redrawBackground(force);
    update();
    InvalidateShadow();
}

void WNDOSXFloatingWindow::redrawBackground(bool force)
{
    const qreal ratio = devicePixelRatioF();
    if (!force && !p.isNull() && p.deviceIndependentSize().toSize() == size() && p.devicePixelRatio() == ratio)
        return;
    headerHeight = FloatingPanelPicture::headerHeight;
    QList<QRect> frames;
    // isVisibleTo tells whether a field would show once the panel does. isVisible would be false
    // for the first picture, drawn before the panel appears, and its frames would be left out.
    for (const QWidget *field : editFields(*this))
        if (field->isVisibleTo(this))
            frames << QRect(field->mapTo(this, QPoint(0, 0)), field->size());
    p = FloatingPanelPicture::draw(size(), windowTitle(), frames, ratio);
}

void WNDOSXFloatingWindow::paintEvent(QPaintEvent *)
{
    redrawBackground(false);
    QPainter painter(this);
    // Source replaces the pixels together with their alpha instead of blending, so translucent
    // parts do not build up over what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, p);
}
