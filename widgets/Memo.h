#pragma once

#include <QString>
#include <QWidget>

// The never-shown holder of the result text. A text edit would turn CR LF into its own
// paragraph breaks; this keeps the text byte for byte.
class TMemo : public QWidget
{
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr) : QWidget(parent) { setVisible(false); }
    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

private:
    QString m_text;
};
