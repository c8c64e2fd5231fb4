#pragma once
// The most characters a text box takes where it sets no limit of its own, as the edit
// control of the platform the program was written for.

inline constexpr int textfeldHöchstlänge = 32767;
