// The key's bevel: eight colour sets of nine small pieces each, painted here pixel by pixel
// from the sets' colours and stretched by the key to the boxes of its layout (modKeyLayout).
//
// Pieces, numbered as on a telephone keypad: 1 top-left corner, 2 top edge, 3 top-right
// corner, 4 left edge, 5 top face, 6 right edge, 7 bottom-left corner with the left end of the
// front face, 8 front face, 9 bottom-right corner with the right end of the front face. The
// right-hand pieces are the mirror images of the left-hand ones.
#pragma once

#include <QImage>

namespace orvane {

inline constexpr int BevelSets = 8;
inline constexpr int BevelPieces = 9;

// The set a key's Color selects: 1 to 8 as given; 0, and any value that names no set, the
// black set 3.
int BevelSet(int intColor);

// Piece 1 to 9 of set 1 to 8, painted once and kept for the whole run.
const QImage& BevelPiece(int intSet, int intPiece);

// The piece painted afresh; BevelPiece keeps these.
QImage PaintBevelPiece(int intSet, int intPiece);

}  // namespace orvane
