#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

// A drawing at its own size at the top left, rendered from its SVG for the screen's pixel ratio,
// so that it stays as sharp as the text beside it at any scale.
class TPicture : public QWidget
{
    Q_OBJECT
public:
    explicit TPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    // An SVG file or resource; the picture's size is the drawing's own.
    void setSvg(const QString& path);
    QString svg() const { return m_path; }
    QSize pictureSize() const { return m_size; }
    // The drawing as painted at the widget's present device pixel ratio.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path;
    QSize m_size;
    mutable QImage m_image;
};

// The SVG drawn into `size` logical pixels at `devicePixelRatio`: the build's rendering for that
// ratio, else the SVG drawn now, else the nearest rendering scaled; transparent where there is none.
QImage RenderSvgImage(const QString& path, const QSize& size, qreal devicePixelRatio);
QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio);
// The size the SVG gives itself, or an empty size.
QSize SvgSize(const QString& path);
