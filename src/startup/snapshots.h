#pragma once
// Copies of the data files at start and at exit.

// The start snapshot: every *.dat of the data folder into `start`.
void sichstart();
// The exit snapshot into `ende`, and the automatic backup when it is switched on.
void sichende();
