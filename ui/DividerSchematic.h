#pragma once

#include "Picture.h"

#include <QString>

// The divider schematic with the chosen values written beside R1, R2 and R3.
class TDividerSchematic : public TPicture
{
    Q_OBJECT
public:
    explicit TDividerSchematic(QWidget* parent = nullptr);

    // Empty texts leave the parts bare.
    void SetValues(const QString& r1, const QString& r2, const QString& r3);
    QStringList Values() const { return {m_r1, m_r2, m_r3}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_r1;
    QString m_r2;
    QString m_r3;
};
