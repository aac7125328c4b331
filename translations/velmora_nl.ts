<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora versie 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Over Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Velmora-pictogram</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>Datum kiezen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Het initialiseren van de Windows-sockets is mislukt.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 – een klein dagboek</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Dagboekitems</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Opslaan in bestand</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>Fout bij schrijven van bestand</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora kan uw wijzigingen niet vastleggen in het logboek naast vl.dat%1.

Ze worden opgeslagen als u afsluit, maar gaan verloren als Velmora eerder stopt.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>vl.dat in deze map is versleuteld.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>Samenvoegen van %1 zou %2 van de %3 items van uw dagboek verwijderen.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>Samenvoegen en ze verwijderen? Zo ja, dan wordt het dagboek zoals het nu is bewaard in vl-backups/; zo nee, dan wordt niets samengevoegd en niets verwijderd.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora kan vl.dat in deze map niet openen. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>De nieuwste reservekopie die met deze wachtzin opent is %1. Kopieer die over vl.dat terwijl Velmora gesloten is om haar te gebruiken.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>Geen enkele reservekopie in %1 opent met deze wachtzin.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>Eerdere versies van het dagboek worden bewaard in %1.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora sluit nu af; er is niets gewijzigd.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>Velmora is de vorige keer niet goed afgesloten.

%n wijziging is hersteld en wordt opgeslagen als u afsluit.</numerusform>
            <numerusform>Velmora is de vorige keer niet goed afgesloten.

%n wijzigingen zijn hersteld en worden opgeslagen als u afsluit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora vond wijzigingen van een eerdere sessie die niet bij deze vl.dat horen; ze zijn daarom niet toegepast.

Ze zijn bewaard als %1.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>Dit dagboek is al geopend in een andere Velmora (proces %1).

U kunt doorgaan: de Velmora die als laatste afsluit, bewaart de versie van vl.dat van de andere als conflictkopie in %2.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>Dit dagboek is al geopend in een andere Velmora.

U kunt doorgaan: de Velmora die als laatste afsluit, bewaart de versie van vl.dat van de andere als conflictkopie in %1.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>vl.dat in deze map is te groot voor Velmora: inlezen zou ongeveer %1 MB geheugen vergen, en Velmora mag nu %2 MB gebruiken.

Het dagboek wordt leeg getoond en vl.dat wordt niet gewijzigd. Sluit af en start Velmora opnieuw als er meer geheugen vrij is (of met een kleinere vl.dat).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora kan vl.dat in deze map niet lezen.

Het dagboek wordt leeg getoond en vl.dat wordt niet gewijzigd. Sluit af, zorg dat u vl.dat mag lezen en start Velmora opnieuw.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora kan vl.dat hier niet opslaan: het bestand of de map is alleen-lezen.

Uw wijzigingen worden bij afsluiten naar een reddingsbestand geschreven en vl.dat blijft zoals het is. Maak vl.dat en de map schrijfbaar om hier op te slaan.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>De andere versie is bewaard als %1.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>Geen datum ingesteld.<byte value="xd"/>
Geen item toegevoegd.<byte value="xd"/>
Kies een datum.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>Dit item staat al in de lijst.<byte value="xd"/>
Wilt u het echt toevoegen?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>Typ de huidige wachtzin van het dagboek.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>De wachtzin kan niet tegen vl.dat worden gecontroleerd. %1

Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>Er is niet genoeg geheugen om een sleutel uit de wachtzin af te leiden.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>Versleutelen vergrendelt dit dagboek met een wachtzin die u kiest. Zonder die wachtzin kan niemand het dagboek openen, uzelf ook niet: een vergeten wachtzin kan niet worden hersteld, niet door Velmora en door niemand anders.

vl.dat wordt meteen versleuteld geschreven. Daarna wordt elke reservekopie, conflictkopie en bewaarde kopie in %1 een voor een versleuteld herschreven: de onversleutelde versie verdwijnt zodra de versleutelde op schijf staat.

Het dagboek versleutelen?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>Dagboek versleutelen</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>Typ de wachtzin twee keer.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>Het dagboek is niet versleuteld.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>Het dagboek is versleuteld.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>Typ de nieuwe wachtzin twee keer.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>De wachtzin is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>De wachtzin is gewijzigd: de oude opent het dagboek en de kopieën niet meer.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>Het verwijderen van de versleuteling schrijft vl.dat meteen onversleuteld, en elke reservekopie, conflictkopie en bewaarde kopie in %1 wordt onversleuteld herschreven: iedereen die deze map kan lezen, kan dan het dagboek lezen.

De versleuteling verwijderen?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>Versleuteling verwijderen</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>Het dagboek is niet meer versleuteld.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>vl.dat kon bij het starten van Velmora niet worden gelezen en blijft daarom zoals het is.

Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Er is niets gewijzigd: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat en %n kopie in %1 zijn herschreven.</numerusform>
            <numerusform>vl.dat en %n kopieën in %1 zijn herschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat bevatte regels die Velmora niet begrijpt. Het bestand zoals het was is bewaard als %1.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>Deze bestanden openen niet met de sleutel van het dagboek; ze konden daarom niet worden herschreven en zijn gelaten zoals ze zijn:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>Dit dagboek is versleuteld, maar het verslag is een gewone pagina: report.htm bevat het dagboek onversleuteld, leesbaar voor iedereen die deze map kan lezen.

Het verslag schrijven?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>Het verslag zou te groot worden (meer dan %1 MB); er is daarom geen pagina geschreven.

Controleer titels en teksten op plaatshouders van het verslag zoals #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>Uw pagina is gemaakt.
De pagina is geschreven naar:
%1
Wilt u haar bekijken?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Fout bij laden van bestand</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>Fout bij opslaan van bestand.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>De nieuwste versleutelde reservekopie is %1. Kopieer die over vl.dat terwijl Velmora gesloten is om haar te gebruiken.</translation>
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
        <translation>Dagen van het jaar</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorig jaar</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Volgend jaar</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Wachtzin:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Herhalen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>Nieuwe wachtzin</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Wachtzin:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Wachtzin</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>Een wachtzin mag hoogstens %1 bytes lang zijn.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>De wachtzin mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>De twee wachtzinnen zijn niet gelijk. Typ de wachtzin opnieuw twee keer.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Onjuiste wachtzin. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 heeft een grafische werkomgeving nodig en er is er geen gevonden (DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1 is geen kalender die Velmora kent (gregorian, jalali, islamic-civil); de gregoriaanse wordt getoond.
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
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n woord</numerusform>
            <numerusform>%n woorden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>V&amp;orige</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Overeenkomsten</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Bezig met zoeken…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>Geen items gevonden</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 van %n item</numerusform>
            <numerusform>%1 van %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>%n item gevonden</numerusform>
            <numerusform>%n items gevonden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Vandaag: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>Op deze dag</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>Op deze dag is in eerdere jaren niets geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(%n jaar geleden)</numerusform>
            <numerusform>(%n jaar geleden)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>Een week geleden (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>Een maand geleden (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>Een jaar geleden (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>Er is geen programma gevonden om de pagina te openen:

%1

Open haar met een webbrowser.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>Items per maand</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n dag (%1 t/m %2)</numerusform>
            <numerusform>%n dagen (%1 t/m %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>Items zonder kalenderdatum:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>Dagen met items:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Woorden:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>Woorden per item:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>Eerste datum:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>Laatste datum:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Langste reeks:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Huidige reeks:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Over Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Zoeken…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>Dagboek &amp;versleutelen…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>&amp;Wachtzin wijzigen…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>Versleuteling ve&amp;rwijderen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;Tags…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistieken…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>Op deze &amp;dag…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>Tags worden geteld…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n tag</numerusform>
            <numerusform>%n tags</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Tag hernoemen</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>Nieuwe naam voor %1 (een bestaande tag met die naam wordt ermee samengevoegd):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 is geen geldige tag.

Een tag is # gevolgd door letters, cijfers, _ of -, waarvan minstens één een letter is.

Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>Geen item verandert: %1 is overal al als %2 geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 is al een tag: %2 wordt ermee samengevoegd.

%n item wijzigen?</numerusform>
            <numerusform>%1 is al een tag: %2 wordt ermee samengevoegd.

%n items wijzigen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>%1 hernoemen naar %2 in %n item?</numerusform>
            <numerusform>%1 hernoemen naar %2 in %n items?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 samengevoegd met %2: %n item gewijzigd</numerusform>
            <numerusform>%1 samengevoegd met %2: %n items gewijzigd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 hernoemd naar %2: %n item gewijzigd</numerusform>
            <numerusform>%1 hernoemd naar %2: %n items gewijzigd</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;Toon tags die dit bevatten:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>Toon tags die dit bevatten</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Hernoemen…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>Status van de tags</translation>
    </message>
</context>
</TS>
