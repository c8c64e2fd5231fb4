#pragma once
// Key codes as key handlers receive them (KeyDown/KeyUp). Plain numbers, so the
// cores that interpret keys need no widget header.

namespace platform {

enum VbKey : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,
    vbKeyA = 65,
    vbKeyB = 66,
    vbKeyC = 67,
    vbKeyN = 78,
    vbKeyV = 86,
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
    vbKeyF12 = 123,
    // The German keyboard's letter keys beyond A to Z.
    vbKeyUmlautU = 186,
    vbKeyUmlautO = 192,
    vbKeySharpS = 219,
    vbKeyUmlautA = 222,
};

} // namespace platform
