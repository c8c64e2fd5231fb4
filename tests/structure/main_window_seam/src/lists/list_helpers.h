// A header that passes the main window on to whoever includes it.
#pragma once
#include "main_window/main_window.h"
