<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora wersja 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>O programie Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Ikona Velmory</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>Wybór daty</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Nie udało się zainicjować gniazd Windows.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Wpisy:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 – mały dziennik</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Wpisy dziennika</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora nie może zapisać zmian w swoim rejestrze obok vl.dat%1.

Zostaną zapisane przy zamknięciu, ale przepadłyby, gdyby Velmora zatrzymała się wcześniej.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>Plik vl.dat w tym folderze jest zaszyfrowany.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>Scalenie %1 usunęłoby %2 z %3 wpisów dziennika.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>Scalić i usunąć je? Jeśli tak, dziennik w obecnym stanie zostanie zachowany w vl-backups/; jeśli nie, nic nie zostanie scalone ani usunięte.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora nie może otworzyć vl.dat w tym folderze. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Najnowsza kopia zapasowa, którą otwiera to hasło, to %1. Aby jej użyć, skopiuj ją na vl.dat przy zamkniętej Velmorze.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>Żadna kopia zapasowa w %1 nie otwiera się tym hasłem.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>Wcześniejsze wersje dziennika są przechowywane w %1.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora kończy teraz pracę; niczego nie zmieniono.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>Poprzednie uruchomienie Velmory nie zakończyło się prawidłowo.

Odzyskano %n zmianę; zostanie zapisana przy zamknięciu.</numerusform>
            <numerusform>Poprzednie uruchomienie Velmory nie zakończyło się prawidłowo.

Odzyskano %n zmiany; zostaną zapisane przy zamknięciu.</numerusform>
            <numerusform>Poprzednie uruchomienie Velmory nie zakończyło się prawidłowo.

Odzyskano %n zmian; zostaną zapisane przy zamknięciu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora znalazła zmiany pozostawione przez wcześniejsze uruchomienie, które nie należą do tego vl.dat, więc ich nie zastosowano.

Zachowano je jako %1.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>Ten dziennik jest już otwarty w innej Velmorze (proces %1).

Możesz kontynuować: Velmora zamknięta jako ostatnia zachowa wersję vl.dat tej drugiej jako kopię konfliktową w %2.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>Ten dziennik jest już otwarty w innej Velmorze.

Możesz kontynuować: Velmora zamknięta jako ostatnia zachowa wersję vl.dat tej drugiej jako kopię konfliktową w %1.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>Plik vl.dat w tym folderze jest za duży, by Velmora mogła go odczytać: potrzeba by około %1 MB pamięci, a Velmora może teraz użyć %2 MB.

Dziennik jest pokazany pusty, a vl.dat nie zostanie zmieniony. Zakończ i uruchom Velmorę ponownie, gdy będzie więcej wolnej pamięci (albo z mniejszym vl.dat).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora nie może odczytać vl.dat w tym folderze.

Dziennik jest pokazany pusty, a vl.dat nie zostanie zmieniony. Zakończ, upewnij się, że możesz czytać vl.dat, i uruchom Velmorę ponownie.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora nie może tu zapisać vl.dat: plik lub jego folder jest tylko do odczytu.

Twoje zmiany zostaną przy zamknięciu zapisane w pliku ratunkowym, a vl.dat pozostanie bez zmian. Aby zapisywać tutaj, zezwól na zapis do vl.dat i jego folderu.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>Drugą wersję zachowano jako %1.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>Nie ustawiono daty.<byte value="xd"/>
Nie dodano wpisu.<byte value="xd"/>
Wybierz datę.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>Ten wpis jest już na liście.<byte value="xd"/>
Czy na pewno chcesz go dodać?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>Wpisz obecne hasło dziennika.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>Nie można sprawdzić hasła względem vl.dat. %1

Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>Za mało pamięci, by wyprowadzić klucz z hasła.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>Szyfrowanie zamyka ten dziennik hasłem, które wybierzesz. Bez niego nikt nie otworzy dziennika, również ty: zapomnianego hasła nie da się odzyskać, ani Velmorze, ani nikomu innemu.

vl.dat zostanie od razu zapisany w postaci zaszyfrowanej. Następnie każda kopia zapasowa, konfliktowa i zachowana w %1 zostanie po kolei zapisana na nowo w postaci zaszyfrowanej: niezaszyfrowana wersja każdej znika, gdy tylko zaszyfrowana jest na dysku.

Zaszyfrować dziennik?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>Szyfruj dziennik</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>Wpisz hasło dwa razy.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>Dziennik nie został zaszyfrowany.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>Dziennik jest zaszyfrowany.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>Wpisz nowe hasło dwa razy.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>Hasło nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>Hasło zostało zmienione: stare nie otwiera już dziennika ani jego kopii.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>Usunięcie szyfrowania od razu zapisuje vl.dat bez szyfrowania, a każda kopia zapasowa, konfliktowa i zachowana w %1 zostanie zapisana na nowo bez szyfrowania: każdy, kto może czytać ten folder, będzie mógł przeczytać dziennik.

Usunąć szyfrowanie?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>Usuń szyfrowanie</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>Dziennik nie jest już zaszyfrowany.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>Nie udało się odczytać vl.dat przy uruchomieniu Velmory, więc pozostaje bez zmian.

Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Niczego nie zmieniono: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>Zapisano na nowo vl.dat i %n kopię w %1.</numerusform>
            <numerusform>Zapisano na nowo vl.dat i %n kopie w %1.</numerusform>
            <numerusform>Zapisano na nowo vl.dat i %n kopii w %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat zawierał wiersze, których Velmora nie rozumie. Plik w dotychczasowej postaci zachowano jako %1.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>Tych plików nie otwiera klucz dziennika, więc nie dało się ich zapisać na nowo i pozostały bez zmian:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>Ten dziennik jest zaszyfrowany, ale raport to zwykła strona: report.htm będzie zawierał dziennik bez szyfrowania, czytelny dla każdego, kto może czytać ten folder.

Zapisać raport?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>Raport byłby za duży (ponad %1 MB), więc nie zapisano żadnej strony.

Sprawdź, czy tytuły i teksty nie zawierają znaczników raportu, takich jak #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>Strona została utworzona.
Zapisano ją w:
%1
Czy chcesz ją wyświetlić?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Błąd wczytywania pliku</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>Błąd zapisywania pliku.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Najnowsza zaszyfrowana kopia zapasowa to %1. Aby jej użyć, skopiuj ją na vl.dat przy zamkniętej Velmorze.</translation>
    </message>
</context>
<context>
    <name>CFiguresWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Days of the year</source>
        <translation>Dni roku</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Poprzedni rok</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Następny rok</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Powtórz:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>Nowe hasło</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>Hasło może mieć najwyżej %1 bajtów.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>Hasło nie może być puste.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>Oba hasła się różnią. Wpisz hasło jeszcze raz dwa razy.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Błędne hasło. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 wymaga środowiska graficznego, a żadnego nie znaleziono (DISPLAY i WAYLAND_DISPLAY nie są ustawione).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1 to nie kalendarz znany Velmorze (gregorian, jalali, islamic-civil); pokazywany jest gregoriański.
</translation>
    </message>
</context>
<context>
    <name>DayFigures</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <comment>%n entry</comment>
        <translation>
            <numerusform>%n wpis</numerusform>
            <numerusform>%n wpisy</numerusform>
            <numerusform>%n wpisów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n słowo</numerusform>
            <numerusform>%n słowa</numerusform>
            <numerusform>%n słów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Następny</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Poprzedni</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Szukanie…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>Żaden wpis nie pasuje</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 z %n wpisu</numerusform>
            <numerusform>%1 z %n wpisów</numerusform>
            <numerusform>%1 z %n wpisów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>Pasuje %n wpis</numerusform>
            <numerusform>Pasują %n wpisy</numerusform>
            <numerusform>Pasuje %n wpisów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Dziś: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>Tego dnia</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>W poprzednich latach tego dnia nic nie napisano.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(%n rok temu)</numerusform>
            <numerusform>(%n lata temu)</numerusform>
            <numerusform>(%n lat temu)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>Tydzień temu (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>Miesiąc temu (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>Rok temu (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>Nie znaleziono programu do otwarcia strony:

%1

Otwórz ją w przeglądarce.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>Wpisy w poszczególnych miesiącach</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n dzień (od %1 do %2)</numerusform>
            <numerusform>%n dni (od %1 do %2)</numerusform>
            <numerusform>%n dni (od %1 do %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Wpisy:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>Wpisy bez daty kalendarzowej:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>Dni z wpisami:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Słowa:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>Słowa na wpis:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>Pierwsza data:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>Ostatnia data:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Najdłuższa seria:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Obecna seria:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;O programie Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Znajdź…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>&amp;Szyfruj dziennik…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>Zmień &amp;hasło…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>&amp;Usuń szyfrowanie…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;Tagi…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>St&amp;atystyki…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>Tego &amp;dnia…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>Liczenie tagów…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n tag</numerusform>
            <numerusform>%n tagi</numerusform>
            <numerusform>%n tagów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Zmień nazwę tagu</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>Nowa nazwa dla %1 (istniejący już tag o tej nazwie zostanie z nim scalony):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 nie jest prawidłowym tagiem.

Tag to # i po nim litery, cyfry, _ lub -, w tym co najmniej jedna litera.

Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>Żaden wpis się nie zmieni: %1 jest już wszędzie zapisany jako %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 jest już tagiem: %2 zostanie z nim scalony.

Zmienić %n wpis?</numerusform>
            <numerusform>%1 jest już tagiem: %2 zostanie z nim scalony.

Zmienić %n wpisy?</numerusform>
            <numerusform>%1 jest już tagiem: %2 zostanie z nim scalony.

Zmienić %n wpisów?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>Zmienić nazwę %1 na %2 w %n wpisie?</numerusform>
            <numerusform>Zmienić nazwę %1 na %2 w %n wpisach?</numerusform>
            <numerusform>Zmienić nazwę %1 na %2 w %n wpisach?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 scalono z %2: zmieniono %n wpis</numerusform>
            <numerusform>%1 scalono z %2: zmieniono %n wpisy</numerusform>
            <numerusform>%1 scalono z %2: zmieniono %n wpisów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 przemianowano na %2: zmieniono %n wpis</numerusform>
            <numerusform>%1 przemianowano na %2: zmieniono %n wpisy</numerusform>
            <numerusform>%1 przemianowano na %2: zmieniono %n wpisów</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;Pokaż tagi zawierające:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>Pokaż tagi zawierające</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Wpisy</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Zmień &amp;nazwę…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>Stan tagów</translation>
    </message>
</context>
</TS>
