#pragma once

#include <QString>

// Writes the result text to a file, each of its lines ended by CR LF, as the files library writes
// every file; an empty text gives an empty file. Returns the error text to report,
// "Cannot create file "<path>". <reason>", or an empty text on success.
QString SaveResultText(const QString& fileName, const QString& text);
