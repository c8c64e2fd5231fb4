// Stand-in until the notices from the maker's page arrive.
#include "main_window/main_window.h"

void Form1::meldungen1() {}
