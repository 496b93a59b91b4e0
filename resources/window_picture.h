// The picture in the add-in's window: a smiling stick figure in the top-left corner of a white sheet.
// The build draws it, and stores it in the window's layout as an embedded object.
#pragma once

#include <cstdint>
#include <vector>

namespace folvane {

struct Colour {
    uint8_t red, green, blue;
};

struct Point {
    int x, y;  // from the left edge and from the top row
};

// A line through the points, drawn with a round pen; or, with no pen, the convex shape that they go
// round clockwise.
struct Shape {
    Colour colour;
    int penWidth;
    std::vector<Point> points;
};

struct Drawing {
    int width, height;
    Colour background;
    std::vector<Shape> shapes;   // later ones cover earlier ones
    uint64_t created, modified;  // FILETIMEs
};

inline Drawing WindowPicture() {
    constexpr Colour kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGreen{0, 255, 0};
    constexpr int kFilled = 0;
    // clang-format off
    return {
        .width = 790,
        .height = 483,
        .background = kWhite,
        .shapes = {
            // head
            {kBlack, 5, {{66, 10}, {82, 11}, {97, 15}, {109, 22}, {117, 32}, {119, 43}, {116, 55}, {108, 66},
                         {97, 74}, {83, 78}, {68, 79}, {52, 77}, {39, 71}, {29, 61}, {24, 49}, {25, 37},
                         {31, 25}, {41, 16}, {53, 11}, {66, 10}}},
            // eyes
            {kBlack, 3, {{49, 31}, {50, 31}, {50, 32}, {49, 32}}},
            {kBlack, 5, {{72, 30}, {73, 30}}},
            // mouth
            {kBlack, 5, {{48, 56}, {54, 61}, {62, 64}, {71, 64}, {80, 61}, {86, 56}}},
            // body
            {kGreen, kFilled, {{61, 87}, {69, 87}, {83, 112}, {41, 119}}},
            {kBlack, 5, {{61, 87}, {41, 119}, {83, 112}, {69, 87}}},
            // neck
            {kBlack, 5, {{62, 82}, {60, 84}, {63, 85}, {73, 85}, {76, 82}, {62, 82}}},
            // arms
            {kBlack, 5, {{96, 76}, {130, 76}}},
            {kBlack, 5, {{55, 93}, {30, 94}, {7, 95}}},
            // legs
            {kBlack, 5, {{62, 120}, {52, 159}}},
            {kBlack, 5, {{77, 116}, {71, 155}}},
        },
        .created = 0x01C6248D74AA8A00,
        .modified = 0x01C6248DB2D2B5A0,
    };
    // clang-format on
}

}  // namespace folvane
