#pragma once
// A rectangle in pixels, for deciding where a window or figure can stand without covering work.
#include <algorithm>

namespace oz {

struct Area {
    double left = 0, top = 0, width = 0, height = 0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    // The two share some of their inside (touching edges do not count).
    bool Meets(const Area& o) const {
        return !Empty() && !o.Empty() && left < o.Right() && o.left < Right() && top < o.Bottom() &&
               o.top < Bottom();
    }
    // The size of the part the two share.
    double Overlap(const Area& o) const {
        const double w = std::min(Right(), o.Right()) - std::max(left, o.left);
        const double h = std::min(Bottom(), o.Bottom()) - std::max(top, o.top);
        return w > 0 && h > 0 ? w * h : 0;
    }
    bool Within(const Area& o) const {
        return left >= o.left && top >= o.top && Right() <= o.Right() && Bottom() <= o.Bottom();
    }
    Area MovedTo(double x, double y) const { return {x, y, width, height}; }
};

}  // namespace oz
