// The calendar the date dialog shows: the Gregorian one, the Persian
// (Jalali) one, by default where Velmora speaks Persian, or the Islamic
// civil one. VELMORA_CALENDAR=gregorian|jalali|islamic-civil chooses. Only
// what a person reads follows it: the date text written is always the
// Gregorian YYYY-MM-DD.
#pragma once

#include <QCalendar>

QCalendar AfxDisplayCalendar();
