/*
 * Paints an area of the page by running a handler that can be replaced later.
 */
#include "PaintBox.h"
#include "Form.h"

#include <QMouseEvent>

TPaintBox::TPaintBox(TForm* form, const QRect& bounds, THandler handler)
    : TWidgetControl(form, form, bounds)
    , onPaint(std::move(handler))
{
    setAttribute(Qt::WA_NoSystemBackground);
    attach();
}

void TPaintBox::paintOnCanvas()
{
    if (onPaint)
        onPaint();
}

// Accepting the press keeps Qt from passing it on to the parent widget.
void TPaintBox::mousePressEvent(QMouseEvent* e) { e->accept(); }
