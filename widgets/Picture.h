#pragma once

#include <QImage>
#include <QWidget>

// A picture drawn at the top left as it is, without the copy a pixmap label would keep.
class TPicture : public QWidget
{
    Q_OBJECT
public:
    explicit TPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
