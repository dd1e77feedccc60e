#pragma once

#include <QString>

// Writes the result text to a file, each of its lines ended by CR LF; an empty text gives an
// empty file. Returns the error text to report, or an empty text on success.
QString SaveResultText(const QString& fileName, const QString& text);
