#pragma once
// Key codes as key handlers receive them (KeyDown/KeyUp). Plain numbers, so the
// cores that interpret keys need no widget header.

namespace platform {

// The codes come in runs: a run names its first code, each further key is one
// more. Digits and letters are their characters; the digit, letter, number-pad
// and function-key runs go on past the keys named here (vbKeyA + 25 is Z).
// clang-format off
enum VbKey : int {
    vbKeyBack = '\b', vbKeyTab,
    vbKeyReturn = '\r',
    vbKeyShift = 16, vbKeyControl, vbKeyMenu,
    vbKeyEscape = 27,
    vbKeySpace = ' ', vbKeyPageUp, vbKeyPageDown, vbKeyEnd, vbKeyHome, vbKeyLeft, vbKeyUp, vbKeyRight, vbKeyDown,
    vbKeyInsert = 45, vbKeyDelete,
    vbKey0 = '0',
    vbKeyA = 'A', vbKeyB, vbKeyC, vbKeyN = 'N', vbKeyV = 'V',
    vbKeyApps = 93, // the context-menu key
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106, vbKeyAdd,
    vbKeySubtract = 109, vbKeyDecimal, vbKeyDivide, vbKeyF1, vbKeyF10 = vbKeyF1 + 9, vbKeyF12 = vbKeyF1 + 11,
    // The German keyboard's keys beside the letters: the umlauts and ß, and the
    // main block's plus, comma, minus and period.
    vbKeyUmlautU = 186, vbKeyPlus, vbKeyComma, vbKeyMinus, vbKeyPeriod,
    vbKeyUmlautO = 192,
    vbKeySharpS = 219,
    vbKeyUmlautA = 222,
};
// clang-format on

} // namespace platform
