#pragma once
// The longest text a box takes where it sets no limit of its own: far more than any name,
// note or path needs, and small enough that a window showing it stays quick and every
// file holding such texts has a bounded size.

inline constexpr int textfeldHöchstlänge = 32767;
