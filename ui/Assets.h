#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>

// The window icon at 16 and 32 pixels, drawn from the same picture.
QIcon AppIcon();
QPixmap LogoPixmap(int size);
// The divider schematic at its own size, 290 x 236.
QPixmap SchematicPixmap();
// Both windows' font: a sans serif present on a fresh machine, 11 pixels high.
QFont WindowFont();
