#pragma once

#include "Canvas.h"
#include "ChooserGeometry.h"

#include <functional>

class ResourcePictures;

// The top bar: the three destination kinds as large pictures with their
// captions on black, under a prompt, the kind shown under a highlight and its
// neighbours shaded toward the bar's edges. It draws from the state it is
// given, at its width of the moment.
class DestinationKindChooser : public Canvas
{
    Q_OBJECT

public:
    // `state` is asked at every paint.
    DestinationKindChooser(ResourcePictures &pictures, std::function<ChooserGeometry::State()> state,
                           QWidget *parent);

    // The three kinds, as assistive technology names them.
    QList<struct AccessiblePart> accessibleParts() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The three pictures and their captions side by side, on transparent.
    QImage kindStrip() const;
    // Black, `D` wide, most opaque at the bar's edge (the left edge for the
    // left shade) and fading out toward the middle.
    QImage shade(int D, bool left) const;

    ResourcePictures &m_pictures;
    std::function<ChooserGeometry::State()> m_state;
};
