#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

// Makes a folder refuse new files for as long as it lives. Permissions alone do not stop root,
// who runs the CI, so as root the folder is also made immutable.
class TUnwritableDir
{
public:
    explicit TUnwritableDir(const QString& path) : m_path(path)
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
        if (Writable())
            m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
    }
    ~TUnwritableDir()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TUnwritableDir(const TUnwritableDir&) = delete;
    TUnwritableDir& operator=(const TUnwritableDir&) = delete;

    // False when this machine offers no way to stop writes here; the test should then skip.
    bool Holds() const { return !Writable(); }

private:
    bool Writable() const
    {
        QTemporaryFile probe(m_path + QStringLiteral("/probe-XXXXXX"));
        return probe.open();
    }

    QString m_path;
    bool m_immutable = false;
};
