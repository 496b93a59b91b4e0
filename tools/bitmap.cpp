// Paints in whole numbers and without shades, so that the pixels depend on nothing but the drawing.
#include "tools/writers.h"

namespace folvane {
namespace {

Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
int64_t Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
int64_t Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// Whether the pixel is within half the pen's width of the line. Distances are compared squared.
bool UnderPen(Point pixel, Point from, Point to, int penWidth) {
    const Point line = to - from, fromStart = pixel - from, fromEnd = pixel - to;
    const int64_t reach = penWidth * penWidth;
    if (Dot(fromStart, line) <= 0) return 4 * Dot(fromStart, fromStart) <= reach;
    if (Dot(fromEnd, line) >= 0) return 4 * Dot(fromEnd, fromEnd) <= reach;
    return 4 * Cross(line, fromStart) * Cross(line, fromStart) <= reach * Dot(line, line);
}

bool Covers(const Shape& shape, Point pixel) {
    const std::vector<Point>& points = shape.points;
    if (shape.penWidth > 0) {
        for (size_t i = 1; i < points.size(); ++i) {
            if (UnderPen(pixel, points[i - 1], points[i], shape.penWidth)) return true;
        }
        return false;
    }
    // Going clockwise round a convex shape, its inside is to the right of every edge.
    for (size_t i = 0; i < points.size(); ++i) {
        if (Cross(points[(i + 1) % points.size()] - points[i], pixel - points[i]) < 0) return false;
    }
    return true;
}

Colour ColourAt(const Drawing& drawing, Point pixel) {
    Colour colour = drawing.background;
    for (const Shape& shape : drawing.shapes) {
        if (Covers(shape, pixel)) colour = shape.colour;
    }
    return colour;
}

}  // namespace

Buffer PaintBitmap(const Drawing& drawing) {
    ByteWriter pixels;
    for (int y = drawing.height - 1; y >= 0; --y) {  // the bottom row is stored first
        for (int x = 0; x < drawing.width; ++x) {
            const Colour colour = ColourAt(drawing, {x, y});
            pixels.U8(colour.blue).U8(colour.green).U8(colour.red);
        }
        pixels.PadTo(4);
    }

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = drawing.width;
    header.biHeight = drawing.height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = pixels.Size();
    return ByteWriter().Value(header).Append(pixels.Take()).Take();
}

}  // namespace folvane
