<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora Version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Velmora-Symbol</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>Datumsauswahl</translation>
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
        <translation>Die Windows-Sockets konnten nicht initialisiert werden.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Einträge:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 – ein kleines Tagebuch</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Tagebucheinträge</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora kann Ihre Änderungen nicht in seinem Journal neben vl.dat festhalten%1.

Sie werden beim Beenden gespeichert, gingen aber verloren, wenn Velmora vorher abbräche.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>vl.dat in diesem Ordner ist verschlüsselt.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>Das Zusammenführen von %1 würde %2 der %3 Einträge Ihres Tagebuchs entfernen.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>Zusammenführen und die Einträge entfernen? Wenn ja, wird das Tagebuch in seinem jetzigen Stand in vl-backups/ aufbewahrt; wenn nein, wird nichts zusammengeführt und nichts entfernt.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora kann vl.dat in diesem Ordner nicht öffnen. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Die neueste Sicherung, die sich mit dieser Passphrase öffnen lässt, ist %1. Um sie zu verwenden, kopieren Sie sie bei geschlossenem Velmora über vl.dat.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>Keine Sicherung in %1 lässt sich mit dieser Passphrase öffnen.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>Frühere Fassungen des Tagebuchs werden in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora wird jetzt beendet; nichts wurde geändert.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>Velmora wurde beim letzten Mal nicht ordnungsgemäß beendet.

%n Änderung wurde wiederhergestellt und wird beim Beenden gespeichert.</numerusform>
            <numerusform>Velmora wurde beim letzten Mal nicht ordnungsgemäß beendet.

%n Änderungen wurden wiederhergestellt und werden beim Beenden gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora hat Änderungen eines früheren Laufs gefunden, die nicht zu dieser vl.dat gehören; sie wurden daher nicht übernommen.

Sie wurden als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>Dieses Tagebuch ist bereits in einem anderen Velmora geöffnet (Prozess %1).

Sie können weiterarbeiten: Das Velmora, das zuletzt beendet wird, bewahrt die Fassung des anderen von vl.dat als Konfliktkopie in %2 auf.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>Dieses Tagebuch ist bereits in einem anderen Velmora geöffnet.

Sie können weiterarbeiten: Das Velmora, das zuletzt beendet wird, bewahrt die Fassung des anderen von vl.dat als Konfliktkopie in %1 auf.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>vl.dat in diesem Ordner ist zu groß für Velmora: Das Lesen bräuchte etwa %1 MB Speicher, und Velmora darf jetzt %2 MB verwenden.

Das Tagebuch wird leer angezeigt, und vl.dat wird nicht geändert. Beenden Sie Velmora und starten Sie es erneut, wenn mehr Speicher frei ist (oder mit einer kleineren vl.dat).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora kann vl.dat in diesem Ordner nicht lesen.

Das Tagebuch wird leer angezeigt, und vl.dat wird nicht geändert. Beenden Sie Velmora, stellen Sie sicher, dass Sie vl.dat lesen dürfen, und starten Sie Velmora erneut.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora kann vl.dat hier nicht speichern: Die Datei oder ihr Ordner ist schreibgeschützt.

Ihre Änderungen werden beim Beenden in eine Rettungsdatei geschrieben, und vl.dat bleibt, wie es ist. Um hier zu speichern, machen Sie vl.dat und den Ordner beschreibbar.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>Die andere Fassung wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>Kein Datum gesetzt.<byte value="xd"/>
Kein Eintrag hinzugefügt.<byte value="xd"/>
Bitte wählen Sie ein Datum.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>Dieser Eintrag steht bereits in der Liste.<byte value="xd"/>
Möchten Sie ihn wirklich hinzufügen?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>Geben Sie die aktuelle Passphrase des Tagebuchs ein.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>Die Passphrase kann nicht an vl.dat geprüft werden. %1

Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>Es ist nicht genug Speicher frei, um aus der Passphrase einen Schlüssel abzuleiten.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>Die Verschlüsselung sperrt dieses Tagebuch mit einer Passphrase Ihrer Wahl. Ohne sie kann niemand das Tagebuch öffnen, auch Sie nicht: Eine vergessene Passphrase lässt sich weder von Velmora noch von jemand anderem wiederherstellen.

vl.dat wird sofort verschlüsselt geschrieben. Danach wird jede Sicherung, Konflikt- und aufbewahrte Kopie in %1 nacheinander verschlüsselt neu geschrieben: Die unverschlüsselte Fassung einer Kopie verschwindet, sobald ihre verschlüsselte auf der Festplatte steht.

Das Tagebuch verschlüsseln?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>Tagebuch verschlüsseln</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>Geben Sie die Passphrase zweimal ein.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>Das Tagebuch wurde nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>Das Tagebuch ist verschlüsselt.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>Geben Sie die neue Passphrase zweimal ein.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>Die Passphrase wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>Die Passphrase ist geändert: Die alte öffnet weder das Tagebuch noch seine Kopien.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>Das Entfernen der Verschlüsselung schreibt vl.dat sofort unverschlüsselt, und jede Sicherung, Konflikt- und aufbewahrte Kopie in %1 wird unverschlüsselt neu geschrieben: Wer diesen Ordner lesen kann, kann dann das Tagebuch lesen.

Die Verschlüsselung entfernen?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>Verschlüsselung entfernen</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>Das Tagebuch ist nicht mehr verschlüsselt.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>vl.dat konnte beim Start von Velmora nicht gelesen werden und bleibt daher, wie es ist.

Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Nichts wurde geändert: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat und %n Kopie in %1 wurden neu geschrieben.</numerusform>
            <numerusform>vl.dat und %n Kopien in %1 wurden neu geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat enthielt Zeilen, die Velmora nicht versteht. Die Datei wurde in ihrem bisherigen Stand als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>Diese Dateien lassen sich mit dem Schlüssel des Tagebuchs nicht öffnen; sie konnten daher nicht neu geschrieben werden und blieben, wie sie sind:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>Dieses Tagebuch ist verschlüsselt, der Bericht aber ist eine einfache Seite: report.htm wird das Tagebuch unverschlüsselt enthalten, lesbar für jeden, der diesen Ordner lesen kann.

Den Bericht schreiben?</translation>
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
        <translation>Text</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>Der Bericht würde zu groß (mehr als %1 MB), daher wurde keine Seite geschrieben.

Prüfen Sie Titel und Texte auf Platzhalter des Berichts wie #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>Ihre Seite wurde erstellt.
Ihre Seite wurde geschrieben nach:
%1
Möchten Sie sie ansehen?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>Fehler beim Speichern der Datei.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Die neueste verschlüsselte Sicherung ist %1. Um sie zu verwenden, kopieren Sie sie bei geschlossenem Velmora über vl.dat.</translation>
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
        <translation>Tage des Jahres</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>Neue Passphrase</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>Eine Passphrase darf höchstens %1 Bytes lang sein.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>Die Passphrase darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>Die beiden Passphrasen stimmen nicht überein. Geben Sie die Passphrase noch einmal zweimal ein.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Falsche Passphrase. Versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 braucht eine grafische Arbeitsumgebung, und es wurde keine gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1 ist kein Kalender, den Velmora kennt (gregorian, jalali, islamic-civil); der gregorianische wird gezeigt.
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
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>Kein Eintrag passt</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 von %n Eintrag</numerusform>
            <numerusform>%1 von %n Einträgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>%n Eintrag passt</numerusform>
            <numerusform>%n Einträge passen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Heute: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>An diesem Tag</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>An diesem Tag wurde in früheren Jahren nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(vor %n Jahr)</numerusform>
            <numerusform>(vor %n Jahren)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>Vor einer Woche (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>Vor einem Monat (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>Vor einem Jahr (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>Es wurde kein Programm gefunden, das die Seite öffnet:

%1

Öffnen Sie sie mit einem Webbrowser.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>Einträge pro Monat</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n Tag (%1 bis %2)</numerusform>
            <numerusform>%n Tage (%1 bis %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Einträge:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>Einträge ohne Kalenderdatum:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>Tage mit Einträgen:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Wörter:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>Wörter pro Eintrag:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>Erstes Datum:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>Letztes Datum:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Längste Serie:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Aktuelle Serie:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Über Velmora …</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Suchen …	Strg+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>Tagebuch &amp;verschlüsseln …</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>&amp;Passphrase ändern …</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>Verschlüsselung &amp;entfernen …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>Schlag&amp;wörter …</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>Stat&amp;istik …</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>&amp;An diesem Tag …</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>Schlagwörter werden gezählt …</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n Schlagwort</numerusform>
            <numerusform>%n Schlagwörter</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Schlagwort umbenennen</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>Neuer Name für %1 (ein vorhandenes Schlagwort dieses Namens wird damit zusammengeführt):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 ist kein gültiges Schlagwort.

Ein Schlagwort ist # gefolgt von Buchstaben, Ziffern, _ oder -, darunter mindestens ein Buchstabe.

Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>Kein Eintrag ändert sich: %1 ist überall schon als %2 geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 ist bereits ein Schlagwort: %2 wird damit zusammengeführt.

%n Eintrag ändern?</numerusform>
            <numerusform>%1 ist bereits ein Schlagwort: %2 wird damit zusammengeführt.

%n Einträge ändern?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>%1 in %n Eintrag in %2 umbenennen?</numerusform>
            <numerusform>%1 in %n Einträgen in %2 umbenennen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 mit %2 zusammengeführt: %n Eintrag geändert</numerusform>
            <numerusform>%1 mit %2 zusammengeführt: %n Einträge geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 in %2 umbenannt: %n Eintrag geändert</numerusform>
            <numerusform>%1 in %2 umbenannt: %n Einträge geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;Schlagwörter, die Folgendes enthalten:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>Schlagwörter, die Folgendes enthalten</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Schlagwort</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen …</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>Status der Schlagwörter</translation>
    </message>
</context>
</TS>
