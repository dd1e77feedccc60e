#include "Picture.h"

#include <QPainter>

void TPicture::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void TPicture::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_image);
}
