#include "widgets/modBevel.h"

#include <array>
#include <cstdint>

namespace orvane {

namespace {

// The roles of the pixels. The colours of the first three are common to all sets.
enum Role : uint8_t {
    rCorner,
    rBorder,
    rGroove,
    rFace,
    rBevel,
    rBevelLight,
    rShade,
    rFrontHighlight,
    rFront,
    rLowerBevel,
    rCornerFace,  // the face colour as it stands inside the bottom corners
    RoleCount
};

using Palette = std::array<QRgb, RoleCount>;

constexpr QRgb Opaque(uint32_t rgb) {
    return 0xFF000000u | rgb;
}

// Face, bevel, bevel light, shade, front highlight, front, lower bevel, corner face.
constexpr std::array<std::array<uint32_t, 8>, BevelSets> SetColors = {{
    {0xFAA931, 0x967349, 0xCB8A31, 0x2E2E31, 0xF5C091, 0xF5A434, 0x967349, 0xFAA931},  // gold
    {0x4AAEBD, 0x2B7785, 0x459EAC, 0x004346, 0xABC0C1, 0x04A9BA, 0x2B7785, 0x4AACB9},  // blue
    {0x393B42, 0x2E2729, 0x2E2E31, 0x0E100A, 0x777379, 0x313131, 0x2E2729, 0x3E3E3E},  // black
    {0xCECFC6, 0x929091, 0xC4C4C2, 0x777777, 0xFAFCEF, 0xC5C6BE, 0x777777, 0xCCCDC5},  // light grey
    {0x949294, 0x383639, 0x4D4D51, 0x2E2E31, 0xC0C0C1, 0x777777, 0x4D4D51, 0x929091},  // mid grey
    {0x948639, 0x6D6C29, 0x817339, 0x2E2E31, 0xC0B889, 0x7E7439, 0x6D6C29, 0x90873C},  // olive
    {0x65431D, 0x473521, 0x4E3516, 0x32200C, 0x9C8867, 0x5B3B14, 0x473521, 0x65431D},  // brown
    {0xD9C8B6, 0xC1A28D, 0xEED5BF, 0x5B4013, 0xF4D9C6, 0xD2C1AD, 0xC1A28D, 0xD9C8B6},  // beige
}};

// The blue and black sets paint their top edge and front face in slightly different shades:
// border, groove, bevel, bevel light, front highlight, front, lower bevel.
constexpr std::array<uint32_t, 7> BlueEdgeColors = {0x392429, 0x081008, 0x297584, 0x429EAD,
                                                    0xADC3C6, 0x00AABD, 0x004142};
constexpr std::array<uint32_t, 7> BlackEdgeColors = {0x392724, 0x0F1407, 0x2E2724, 0x2E312E,
                                                     0x79767D, 0x2E312E, 0x2E2724};

Palette PaletteFor(int set, int piece) {
    const auto& colors = SetColors[set - 1];
    Palette palette{};
    palette[rCorner] = Opaque(0x433431);
    palette[rBorder] = Opaque(0x382729);
    palette[rGroove] = Opaque(0x0E100A);
    const Role setRoles[] = {rFace,           rBevel, rBevelLight, rShade,
                             rFrontHighlight, rFront, rLowerBevel, rCornerFace};
    for (int n = 0; n < 8; ++n)
        palette[setRoles[n]] = Opaque(colors[n]);

    if ((set == 2 || set == 3) && (piece == 2 || piece == 8)) {
        const auto& edge = set == 2 ? BlueEdgeColors : BlackEdgeColors;
        const Role edgeRoles[] = {rBorder,         rGroove, rBevel,     rBevelLight,
                                  rFrontHighlight, rFront,  rLowerBevel};
        for (int n = 0; n < 7; ++n)
            palette[edgeRoles[n]] = Opaque(edge[n]);
    }
    return palette;
}

// The left-hand corners, row by row from the top, columns from the outside in.
constexpr Role TopCorner[6][4] = {
    {rCorner, rCorner, rBorder, rBorder}, {rCorner, rBorder, rGroove, rGroove},
    {rBorder, rGroove, rGroove, rGroove}, {rBorder, rGroove, rShade, rShade},
    {rBorder, rGroove, rShade, rBevel},   {rBorder, rGroove, rBevel, rBevel},
};
constexpr Role BottomCorner[15][4] = {
    {rBorder, rGroove, rBevel, rBevelLight},
    {rBorder, rGroove, rBevel, rFrontHighlight},
    {rBorder, rGroove, rBevel, rFrontHighlight},
    {rBorder, rGroove, rBevelLight, rFrontHighlight},
    {rBorder, rGroove, rBevelLight, rFrontHighlight},
    {rBorder, rGroove, rFrontHighlight, rCornerFace},
    {rBorder, rGroove, rFrontHighlight, rCornerFace},
    {rBorder, rGroove, rFrontHighlight, rCornerFace},
    {rBorder, rGroove, rFrontHighlight, rFront},
    {rBorder, rGroove, rCornerFace, rFront},
    {rBorder, rGroove, rFrontHighlight, rFront},
    {rBorder, rGroove, rLowerBevel, rFront},
    {rBorder, rGroove, rGroove, rLowerBevel},
    {rCorner, rBorder, rGroove, rGroove},
    {rCorner, rCorner, rBorder, rBorder},
};
// The edges, from the outside in: the top edge row by row, the side edges column by column.
constexpr Role Edge[6] = {rBorder, rGroove, rGroove, rBevel, rBevel, rBevelLight};
constexpr Role SideEdge[4] = {rBorder, rGroove, rBevel, rBevelLight};
constexpr Role FrontFace[15] = {rFrontHighlight, rFront, rFront,      rFront,  rFront,
                                rFront,          rFront, rFront,      rFront,  rFront,
                                rFront,          rFront, rLowerBevel, rGroove, rBorder};

QSize PieceSize(int set, int piece) {
    switch (piece) {
        case 2:
            return QSize(set == 2 || set == 3 ? 6 : 4, 6);
        case 4:
            return QSize(4, set == 5 ? 5 : 6);
        case 5:
            return QSize(set == 4 ? 5 : 6, 6);
        case 7:
        case 9:
            return QSize(4, 15);
        case 8:
            return set <= 3 ? QSize(6, 16) : QSize(4, 15);
        default:
            return QSize(4, 6);  // the top corners and the right edge
    }
}

// The role of pixel (x, y) of a piece whose image is `width` pixels wide.
Role RoleAt(int set, int piece, int x, int y, int width) {
    // Columns counted from the outside in: the right-hand pieces are mirrored.
    const int inward = (piece == 3 || piece == 6 || piece == 9) ? width - 1 - x : x;
    switch (piece) {
        case 1:
        case 3:
            return TopCorner[y][inward];
        case 2:
            return Edge[y];
        case 4:
        case 6:
            return SideEdge[inward];
        case 5:
            return rFace;
        case 7:
        case 9:
            return BottomCorner[y][inward];
        default:  // 8: the light sets start their front face with a row of the top face
            if (set <= 3) return y == 0 ? rFace : FrontFace[y - 1];
            return FrontFace[y];
    }
}

}  // namespace

int BevelSet(int intColor) {
    return intColor >= 1 && intColor <= BevelSets ? intColor : 3;
}

QImage PaintBevelPiece(int intSet, int intPiece) {
    intSet = BevelSet(intSet);
    const QSize size = PieceSize(intSet, intPiece);
    const Palette palette = PaletteFor(intSet, intPiece);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, palette[RoleAt(intSet, intPiece, x, y, size.width())]);
        }
    }
    return image;
}

const QImage& BevelPiece(int intSet, int intPiece) {
    static const std::array<QImage, BevelSets* BevelPieces> pieces = [] {
        std::array<QImage, BevelSets * BevelPieces> all;
        for (int s = 1; s <= BevelSets; ++s) {
            for (int n = 1; n <= BevelPieces; ++n)
                all[(s - 1) * BevelPieces + n - 1] = PaintBevelPiece(s, n);
        }
        return all;
    }();
    static const QImage none;
    if (intPiece < 1 || intPiece > BevelPieces) return none;
    return pieces[(BevelSet(intSet) - 1) * BevelPieces + (intPiece - 1)];
}

}  // namespace orvane
