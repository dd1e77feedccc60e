#pragma once

// The core libraries speak UTF-8 std::string; the window speaks QString.

#include <QString>

#include <string>

inline std::string ToStd(const QString& text)
{
    return text.toUtf8().toStdString();
}

inline QString FromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
