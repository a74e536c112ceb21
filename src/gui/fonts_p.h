#pragma once
// The Qt fonts standing for the model's fonts: the faces that stand in for a font name and
// the pixel size of a point size at a scale.
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include "forms/controls.h"

namespace gui::detail {

// The font of a control at a scale: the model's point size at 96 dots per inch, scaled.
QFont makeFont(const forms::Font& font, double factor);
// The family list standing for a model font name.
QStringList fontFamilies(const QString& name);
// The font a word-wrapped caption is painted in within a box of the given size: the font
// itself when the wrapped text fits, else the same face a pixel smaller, and smaller again,
// until it fits (at least half the size, so a box too small for any readable size gets that).
// The text is measured as QPainter::drawText lays it out with flags, so what fits is painted.
QFont fitWrapped(const QFont& font, const QString& text, QSize box, int flags);

}  // namespace gui::detail
