#pragma once
// The program's own pictures (SVG resources) as icons, drawn once at two sizes so that they stay
// sharp on a scaled screen.
#include <QIcon>
#include <QString>

namespace oz {

// A picture by its resource path (":/pictures/book1.svg").
QIcon SvgIcon(const QString& resource, int size);

}  // namespace oz
