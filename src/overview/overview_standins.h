#pragma once
// Stand-ins for what the overview asks of windows that are not built yet.

// Whether the accounts editor is open (its `kontenfensteraktiv`); always 0 until it exists.
int kontenfensterAktivStandIn();
