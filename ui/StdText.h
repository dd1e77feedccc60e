#pragma once

// The core libraries speak UTF-8 std::string and std::filesystem::path; the window speaks QString.

#include <QFileInfo>
#include <QString>

#include <filesystem>
#include <string>

inline std::string ToStd(const QString& text)
{
    return text.toUtf8().toStdString();
}

inline QString FromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A file name as the core opens it, whatever its characters and the system.
inline std::filesystem::path ToPath(const QString& fileName)
{
    return QFileInfo(fileName).filesystemFilePath();
}
