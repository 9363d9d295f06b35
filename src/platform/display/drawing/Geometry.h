#pragma once

#include <algorithm>
#include <cmath>

namespace display {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned rectangle. A rectangle with no extent is empty and takes no part in unions, so an
// element that shows nothing adds nothing to its parent's bounds.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool contains(Point p) const { return !empty() && p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Whether `other` lies wholly inside this rectangle, edges included.
    bool encloses(const Rect& other) const
    {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }

    Rect united(const Rect& other) const
    {
        if (other.empty())
            return *this;
        if (empty())
            return other;
        double left = std::min(x, other.x);
        double top = std::min(y, other.y);
        return { left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top };
    }
    // The part of both; empty (of no width or height) when they do not overlap.
    Rect intersected(const Rect& other) const
    {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return { left, top, std::max(0.0, std::min(right(), other.right()) - left), std::max(0.0, std::min(bottom(), other.bottom()) - top) };
    }
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty). Y grows downwards, so a positive
// rotation turns clockwise on screen.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform translation(double x, double y) { return { 1, 0, 0, 1, x, y }; }
    static Transform scaling(double sx, double sy) { return { sx, 0, 0, sy, 0, 0 }; }
    static Transform rotation(double degrees);

    Point map(Point p) const { return { a * p.x + c * p.y + tx, b * p.x + d * p.y + ty }; }
    Rect mapRect(const Rect& r) const;
    // This map applied after `inner`: (this * inner)(p) == this(inner(p)).
    Transform operator*(const Transform& inner) const;
    Transform inverted() const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
};

inline Transform Transform::rotation(double degrees)
{
    // Quarter turns are the common case (camera video) and must stay exact, or a turned picture's
    // bounds pick up a stray 1e-14 and its measured size is no longer a whole number.
    double turns = degrees / 90.0;
    if (turns == std::floor(turns)) {
        int quarter = ((static_cast<long long>(turns) % 4) + 4) % 4;
        static constexpr double COS[] = { 1, 0, -1, 0 };
        static constexpr double SIN[] = { 0, 1, 0, -1 };
        return { COS[quarter], SIN[quarter], -SIN[quarter], COS[quarter], 0, 0 };
    }
    double radians = degrees * M_PI / 180.0;
    double cosine = std::cos(radians);
    double sine = std::sin(radians);
    return { cosine, sine, -sine, cosine, 0, 0 };
}

inline Rect Transform::mapRect(const Rect& r) const
{
    if (r.empty())
        return {};
    Point corners[] = { map({ r.x, r.y }), map({ r.right(), r.y }), map({ r.x, r.bottom() }), map({ r.right(), r.bottom() }) };
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return { left, top, right - left, bottom - top };
}

inline Transform Transform::operator*(const Transform& o) const
{
    return {
        a * o.a + c * o.b,
        b * o.a + d * o.b,
        a * o.c + c * o.d,
        b * o.c + d * o.d,
        a * o.tx + c * o.ty + tx,
        b * o.tx + d * o.ty + ty,
    };
}

inline Transform Transform::inverted() const
{
    double det = a * d - b * c;
    if (det == 0)
        return { 0, 0, 0, 0, 0, 0 };
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return { ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty) };
}

}
