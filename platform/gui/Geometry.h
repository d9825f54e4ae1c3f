#pragma once
// Points, sizes and rectangles of the widget tree, in pixels of the viewport.
#include <algorithm>

namespace gui {

struct Point {
    float x = 0;
    float y = 0;
    Point() = default;
    Point(float px, float py) : x(px), y(py) {}
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
};

struct Size {
    float width = 0;
    float height = 0;
    Size() = default;
    // A square size made from one value, as the tutorial highlights are sized.
    explicit Size(float side) : width(side), height(side) {}
    Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    Rect() = default;
    Rect(float px, float py, float w, float h) : x(px), y(py), width(w), height(h) {}
    Rect(Point p, Size s) : x(p.x), y(p.y), width(s.width), height(s.height) {}

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point position() const { return {x, y}; }
    Size size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Half-open: a point on the right or bottom edge lies outside.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    // The common part of two rectangles; empty (width or height 0) when they do not meet.
    Rect intersect(const Rect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

}  // namespace gui
