#pragma once
// Where a new book without accounts lets the user enter them.

// Shows the account editor modally; does nothing until that editor exists.
void kontenEinrichten();
