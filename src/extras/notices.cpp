// Stand-in until the notices from the maker's page arrive.
#include "startup/main_window.h"

void Form1::meldungen1() {}
