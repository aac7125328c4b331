#include "platform/ui/CalendarChoice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ui/Translation.h"

QCalendar AfxDisplayCalendar()
{
    const char* chosen = std::getenv("VELMORA_CALENDAR");
    if (chosen && *chosen) {
        if (std::strcmp(chosen, "gregorian") == 0)
            return QCalendar(QCalendar::System::Gregorian);
        if (std::strcmp(chosen, "jalali") == 0)
            return QCalendar(QCalendar::System::Jalali);
        if (std::strcmp(chosen, "islamic-civil") == 0)
            return QCalendar(QCalendar::System::IslamicCivil);
        static bool told = false;
        if (!told) {
            told = true;
            std::fputs(AfxArgs(AfxTr("CalendarChoice", "velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows "
                                                       "(gregorian, jalali, islamic-civil); the Gregorian one is "
                                                       "shown.\n"),
                               {CString(chosen)})
                           .GetString(),
                       stderr);
        }
    }
    if (AfxLanguage() == "fa")
        return QCalendar(QCalendar::System::Jalali);
    return QCalendar(QCalendar::System::Gregorian);
}
