// Stand-in until the account editor arrives: it will show Form3 modally here.
#include "startup/account_setup_hook.h"

void kontenEinrichten() {}
