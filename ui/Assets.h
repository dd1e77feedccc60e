#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

// The drawings, SVG resources rendered for the screen's pixel ratio where they are shown.

// The window icon, drawn at whatever size and scale it is asked for.
QIcon AppIcon();
// The maker's logo, 64 x 64.
QString LogoSvg();
// The divider schematic, 290 x 236: black lines on white, as printed; its words in the language of
// the texts.
QString SchematicSvg();
// Both windows' font: a sans serif present on a fresh machine, 11 pixels high.
QFont WindowFont();
