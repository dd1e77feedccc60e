#pragma once

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The pictures are drawn at build time at the sizes shown here.

// The window icon at 16 and 32 pixels.
QIcon AppIcon();
// The maker's logo, 64 x 64.
QPixmap LogoPixmap();
// The divider schematic at its own size, 290 x 236, read in place from the program's resources.
QImage SchematicImage();
// Both windows' font: a sans serif present on a fresh machine, 11 pixels high.
QFont WindowFont();
