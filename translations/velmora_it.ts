<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora versione 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Informazioni su Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Icona di Velmora</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>Scelta della data</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Inizializzazione dei socket di Windows non riuscita.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Voci:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 – un piccolo diario</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Voci del diario</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>Errore di scrittura del file</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora non può registrare le modifiche nel suo registro accanto a vl.dat%1.

Verranno salvate all’uscita, ma andrebbero perse se Velmora si fermasse prima.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>vl.dat in questa cartella è cifrato.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>Unire %1 rimuoverebbe %2 delle %3 voci del diario.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>Unire e rimuoverle? Se sì, il diario così com’è ora viene conservato in vl-backups/; se no, non viene unito né rimosso nulla.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora non può aprire vl.dat in questa cartella. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Il backup più recente che si apre con questa passphrase è %1. Per usarlo, copialo sopra vl.dat mentre Velmora è chiuso.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>Nessun backup in %1 si apre con questa passphrase.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>Le versioni precedenti del diario sono conservate in %1.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora si chiude ora; non è stato cambiato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>L’ultima sessione di Velmora non si è chiusa correttamente.

%n modifica è stata recuperata e verrà salvata all’uscita.</numerusform>
            <numerusform>L’ultima sessione di Velmora non si è chiusa correttamente.

%n modifiche sono state recuperate e verranno salvate all’uscita.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora ha trovato modifiche lasciate da una sessione precedente che non appartengono a questo vl.dat, quindi non sono state applicate.

Sono state conservate come %1.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>Questo diario è già aperto in un altro Velmora (processo %1).

Puoi continuare: il Velmora che esce per ultimo conserva la versione di vl.dat dell’altro come copia in conflitto in %2.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>Questo diario è già aperto in un altro Velmora.

Puoi continuare: il Velmora che esce per ultimo conserva la versione di vl.dat dell’altro come copia in conflitto in %1.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>vl.dat in questa cartella è troppo grande perché Velmora lo legga: leggerlo richiederebbe circa %1 MB di memoria, e Velmora ora può usarne %2 MB.

Il diario è mostrato vuoto e vl.dat non verrà modificato. Esci e riavvia Velmora quando ci sarà più memoria libera (o con un vl.dat più piccolo).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora non può leggere vl.dat in questa cartella.

Il diario è mostrato vuoto e vl.dat non verrà modificato. Esci, verifica di poter leggere vl.dat e riavvia Velmora.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora non può salvare vl.dat qui: il file o la sua cartella sono di sola lettura.

Le modifiche verranno scritte in un file di salvataggio all’uscita e vl.dat resterà com’è. Per salvare qui, rendi scrivibili vl.dat e la sua cartella.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>L’altra versione è stata conservata come %1.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>Nessuna data impostata.<byte value="xd"/>
Nessuna voce aggiunta.<byte value="xd"/>
Scegli una data.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>Questa voce è già nell’elenco.<byte value="xd"/>
Vuoi davvero aggiungerla?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>Digita la passphrase attuale del diario.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>Impossibile verificare la passphrase su vl.dat. %1

Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>Memoria insufficiente per ricavare una chiave dalla passphrase.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>La cifratura blocca questo diario con una passphrase scelta da te. Senza di essa nessuno può aprire il diario, tu compreso: una passphrase dimenticata non può essere recuperata, né da Velmora né da altri.

vl.dat viene scritto subito cifrato. Poi ogni backup, copia in conflitto e copia conservata in %1 viene riscritta cifrata, una alla volta: la versione non cifrata di ciascuna sparisce appena quella cifrata è sul disco.

Cifrare il diario?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>Cifra diario</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>Digita la passphrase due volte.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>Il diario non è stato cifrato.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>Il diario è cifrato.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>Digita la nuova passphrase due volte.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>La passphrase non è stata cambiata.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>La passphrase è cambiata: quella vecchia non apre più il diario né le sue copie.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>Rimuovere la cifratura scrive subito vl.dat in chiaro, e ogni backup, copia in conflitto e copia conservata in %1 viene riscritta in chiaro: chiunque possa leggere questa cartella potrà leggere il diario.

Rimuovere la cifratura?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>Rimuovi cifratura</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>Il diario non è più cifrato.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>vl.dat non è stato letto all’avvio di Velmora, quindi viene lasciato com’è.

Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Non è stato cambiato nulla: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat e %n copia in %1 sono stati riscritti.</numerusform>
            <numerusform>vl.dat e %n copie in %1 sono stati riscritti.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat conteneva righe che Velmora non comprende. Il file così com’era è stato conservato come %1.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>Questi file non si aprono con la chiave del diario, quindi non è stato possibile riscriverli e sono stati lasciati come sono:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>Questo diario è cifrato, ma il resoconto è una pagina semplice: report.htm conterrà il diario in chiaro, leggibile da chiunque possa leggere questa cartella.

Scrivere il resoconto?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>Il resoconto sarebbe troppo grande (oltre %1 MB), quindi non è stata scritta alcuna pagina.

Controlla se titoli e testi contengono segnaposto del resoconto come #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>La pagina è stata generata.
È stata scritta in:
%1
Vuoi vederla?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Errore nel caricamento del file</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>Errore nel salvataggio del file.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Il backup cifrato più recente è %1. Per usarlo, copialo sopra vl.dat mentre Velmora è chiuso.</translation>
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
        <translation>Giorni dell’anno</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Anno successivo</translation>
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
        <translation>Ripeti:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>Nuova passphrase</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>Una passphrase può essere lunga al massimo %1 byte.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>La passphrase non può essere vuota.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>Le due passphrase non coincidono. Digita di nuovo la passphrase due volte.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Passphrase errata. Riprova.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 ha bisogno di un desktop grafico, e non ne è stato trovato nessuno (DISPLAY e WAYLAND_DISPLAY non sono impostate).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1 non è un calendario noto a Velmora (gregorian, jalali, islamic-civil); viene mostrato quello gregoriano.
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
            <numerusform>%n voce</numerusform>
            <numerusform>%n voci</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n parola</numerusform>
            <numerusform>%n parole</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Corrispondenze</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>Nessuna voce corrisponde</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 di %n voce</numerusform>
            <numerusform>%1 di %n voci</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>%n voce corrisponde</numerusform>
            <numerusform>%n voci corrispondono</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Oggi: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>Accadde oggi</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>Negli anni precedenti non è stato scritto nulla in questo giorno.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(%n anno fa)</numerusform>
            <numerusform>(%n anni fa)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>Una settimana fa (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>Un mese fa (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>Un anno fa (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>Nessun programma trovato per aprire la pagina:

%1

Aprila con un browser web.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>Voci al mese</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n giorno (dal %1 al %2)</numerusform>
            <numerusform>%n giorni (dal %1 al %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Voci:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>Voci senza data di calendario:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>Giorni con voci:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>Parole per voce:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>Prima data:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>Ultima data:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Serie più lunga:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Serie attuale:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Informazioni su Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Trova…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>&amp;Cifra diario…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>Cambia &amp;passphrase…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>&amp;Rimuovi cifratura…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>Ta&amp;g…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiche…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>&amp;Accadde oggi…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>Conteggio dei tag in corso…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n tag</numerusform>
            <numerusform>%n tag</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Rinomina tag</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>Nuovo nome di %1 (un tag con quel nome già presente verrà unito a questo):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 non è un tag valido.

Un tag è # seguito da lettere, cifre, _ o -, di cui almeno una lettera.

Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>Nessuna voce cambia: %1 è già scritto %2 ovunque.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 è già un tag: %2 verrà unito a esso.

Cambiare %n voce?</numerusform>
            <numerusform>%1 è già un tag: %2 verrà unito a esso.

Cambiare %n voci?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>Rinominare %1 in %2 in %n voce?</numerusform>
            <numerusform>Rinominare %1 in %2 in %n voci?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 unito a %2: %n voce cambiata</numerusform>
            <numerusform>%1 unito a %2: %n voci cambiate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 rinominato in %2: %n voce cambiata</numerusform>
            <numerusform>%1 rinominato in %2: %n voci cambiate</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;Mostra i tag che contengono:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>Mostra i tag che contengono</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Rinomina…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>Stato dei tag</translation>
    </message>
</context>
</TS>
