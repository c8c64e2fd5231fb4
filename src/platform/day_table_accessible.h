#pragma once
// The calendar's day table as screen readers read it: a table named as the
// calendar, whose days are named by their date in words with weekday, month
// and year ("Mittwoch, 16. Dezember 2026", the long date format of the locale
// service), not by the bare number the table shows. The toolkit's own notices
// (the keyboard moving to another day, a day chosen) then speak the date.

namespace platform {

class Calendar;

// Gives the day table of a new calendar this reading.
void nameDaysByDate(Calendar& kalender);

} // namespace platform
