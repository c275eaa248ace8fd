#pragma once
// The program's pictures: SVG resources compiled into the UI library, loaded here and nowhere
// else. A picture is named by its key ("desk", "wiz1", "arrow1"); the toolbar's buttons live in
// their own folder.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>
#include <string>

namespace oz::qt {

inline constexpr const char* kPictureFolder = "pictures";
inline constexpr const char* kToolbarFolder = "toolbar";

// The parsed picture; null when the key names none. Each is parsed once: the assistant's zoom
// paints one every 10 ms.
QSvgRenderer* Picture(const std::string& key, const char* folder = kPictureFolder);
// Draws a picture at its own size from topLeft, or stretched over rect.
void PaintPicture(QPainter& painter, const std::string& key, QPointF topLeft);
void PaintPicture(QPainter& painter, const std::string& key, const QRectF& rect);
// A picture as an image of its own size, or stretched to size; null when the key names none.
// Each key and size is drawn once.
QImage PictureImage(const std::string& key, QSize size = {});
// A canvas of the given size and resolution filled with `under`, with the picture at its own size
// in the top-left corner: a sheet's background. Drawn once for each and shared by every sheet
// cleared to it, since a workspace holds ten sheets and clears them often.
QImage PictureCanvas(const std::string& key, QSize canvas, QColor under, int dotsPerMeter);
// A picture as an icon of size pixels, with a twice as large one for a scaled screen.
QIcon PictureIcon(const std::string& key, int size, const char* folder = kPictureFolder);

}  // namespace oz::qt
