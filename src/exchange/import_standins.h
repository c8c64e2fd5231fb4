#pragma once
// The import's options window and profiles are not built yet; the assistant
// calls them only through these functions.

// Opens the import options modally (nothing yet).
void importoptionenZeigen();
// Closes the import options when they are open.
void importoptionenSchließen();
