<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora versión 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Icono de Velmora</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>Selección de fecha</translation>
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
        <translation>Falló la inicialización de los sockets de Windows.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Entradas:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 – un pequeño diario</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Entradas del diario</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>Error al escribir el archivo</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora no puede registrar sus cambios en su registro junto a vl.dat%1.

Se guardarán al salir, pero se perderían si Velmora se detuviera antes.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>vl.dat está cifrado en esta carpeta.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>Fusionar %1 eliminaría %2 de las %3 entradas de su diario.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>¿Fusionar y eliminarlas? Si lo hace, el diario tal como está ahora se guarda en vl-backups/; si no, no se fusiona ni se elimina nada.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora no puede abrir vl.dat en esta carpeta. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>La copia de seguridad más reciente que se abre con esta frase de contraseña es %1. Para usarla, cópiela sobre vl.dat con Velmora cerrado.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>Ninguna copia de seguridad de %1 se abre con esta frase de contraseña.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>Las versiones anteriores del diario se guardan en %1.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora se cierra ahora; no se ha cambiado nada.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>La última sesión de Velmora no terminó correctamente.

Se ha recuperado %n cambio, que se guardará al salir.</numerusform>
            <numerusform>La última sesión de Velmora no terminó correctamente.

Se han recuperado %n cambios, que se guardarán al salir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora encontró cambios dejados por una sesión anterior que no pertenecen a este vl.dat, así que no se aplicaron.

Se guardaron como %1.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>Este diario ya está abierto en otro Velmora (proceso %1).

Puede continuar: el Velmora que se cierre en último lugar guarda la versión de vl.dat del otro como copia en conflicto en %2.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>Este diario ya está abierto en otro Velmora.

Puede continuar: el Velmora que se cierre en último lugar guarda la versión de vl.dat del otro como copia en conflicto en %1.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>vl.dat es demasiado grande en esta carpeta para que Velmora lo lea: leerlo requeriría unos %1 MB de memoria, y Velmora puede usar ahora %2 MB.

El diario se muestra vacío y vl.dat no se modificará. Salga e inicie Velmora de nuevo cuando haya más memoria libre (o con un vl.dat más pequeño).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora no puede leer vl.dat en esta carpeta.

El diario se muestra vacío y vl.dat no se modificará. Salga, asegúrese de que puede leer vl.dat e inicie Velmora de nuevo.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora no puede guardar vl.dat aquí: el archivo o su carpeta son de solo lectura.

Los cambios que haga se escribirán en un archivo de rescate al salir, y vl.dat quedará como está. Para guardar aquí, permita la escritura en vl.dat y en su carpeta.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>La otra versión se guardó como %1.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>No hay fecha.<byte value="xd"/>
No se ha añadido ninguna entrada.<byte value="xd"/>
Elija una fecha.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>Esta entrada ya está en la lista.<byte value="xd"/>
¿Seguro que quiere añadirla?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>Escriba la frase de contraseña actual del diario.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>No se puede comprobar la frase de contraseña con vl.dat. %1

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>No hay memoria suficiente para derivar una clave de la frase de contraseña.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>Cifrar bloquea este diario con una frase de contraseña que usted elige. Sin ella nadie puede abrir el diario, usted incluido: una frase de contraseña olvidada no se puede recuperar, ni Velmora ni nadie.

vl.dat se escribe cifrado de inmediato. Después, cada copia de seguridad, copia en conflicto y copia conservada de %1 se reescribe cifrada, una a una: la versión sin cifrar de cada una desaparece en cuanto su versión cifrada está en el disco.

¿Cifrar el diario?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>Cifrar diario</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>Escriba la frase de contraseña dos veces.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>El diario no se ha cifrado.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>El diario está cifrado.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>Escriba la nueva frase de contraseña dos veces.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>La frase de contraseña no se ha cambiado.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>La frase de contraseña ha cambiado: la anterior ya no abre el diario ni sus copias.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>Quitar el cifrado escribe vl.dat sin cifrar de inmediato, y cada copia de seguridad, copia en conflicto y copia conservada de %1 se reescribe sin cifrar: cualquiera que pueda leer esta carpeta podrá leer el diario.

¿Quitar el cifrado?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>Quitar cifrado</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>El diario ya no está cifrado.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>vl.dat no se pudo leer al iniciar Velmora, así que se deja como está.

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>No se ha cambiado nada: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>Se han reescrito vl.dat y %n copia de %1.</numerusform>
            <numerusform>Se han reescrito vl.dat y %n copias de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat contenía líneas que Velmora no entiende. El archivo tal como estaba se ha guardado como %1.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>Estos archivos no se abren con la clave del diario, así que no se pudieron reescribir y se dejaron como estaban:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>Este diario está cifrado, pero el informe es una página normal: report.htm contendrá el diario sin cifrar, legible para cualquiera que pueda leer esta carpeta.

¿Escribir el informe?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>El informe sería demasiado grande (más de %1 MB), así que no se ha escrito ninguna página.

Compruebe si los títulos y textos contienen marcadores del informe como #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>Su página se ha generado.
Se ha escrito en:
%1
¿Quiere verla?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Error al cargar el archivo</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>Error al guardar el archivo.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>La copia de seguridad cifrada más reciente es %1. Para usarla, cópiela sobre vl.dat con Velmora cerrado.</translation>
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
        <translation>Días del año</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Frase de contraseña:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>Nueva frase de contraseña</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Frase de contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>Una frase de contraseña puede tener como máximo %1 bytes.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>La frase de contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>Las dos frases de contraseña no coinciden. Escríbala otra vez dos veces.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Frase de contraseña incorrecta. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 necesita un escritorio gráfico y no se ha encontrado ninguno (DISPLAY y WAYLAND_DISPLAY no están definidas).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1 no es un calendario que Velmora conozca (gregorian, jalali, islamic-civil); se muestra el gregoriano.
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
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n palabra</numerusform>
            <numerusform>%n palabras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Distinguir &amp;mayúsculas</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>Ninguna entrada coincide</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 de %n entrada</numerusform>
            <numerusform>%1 de %n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>%n entrada coincide</numerusform>
            <numerusform>%n entradas coinciden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Hoy: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>Un día como hoy</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>No se escribió nada en este día en años anteriores.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(hace %n año)</numerusform>
            <numerusform>(hace %n años)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>Hace una semana (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>Hace un mes (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>Hace un año (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>No se encontró ningún programa para abrir la página:

%1

Ábrala con un navegador web.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>Entradas por mes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n día (del %1 al %2)</numerusform>
            <numerusform>%n días (del %1 al %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Entradas:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>Entradas sin fecha de calendario:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>Días con entradas:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Palabras:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>Palabras por entrada:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>Primera fecha:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>Última fecha:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Racha más larga:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Racha actual:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Acerca de Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Buscar…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>&amp;Cifrar diario…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>Cambiar &amp;frase de contraseña…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>&amp;Quitar cifrado…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;Etiquetas…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>E&amp;stadísticas…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>&amp;Un día como hoy…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>Contando etiquetas…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Renombrar etiqueta</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>Nuevo nombre de %1 (si ya existe una etiqueta con ese nombre, se fusionará con ella):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 no es una etiqueta válida.

Una etiqueta es # seguido de letras, dígitos, _ o -, y al menos uno de ellos debe ser una letra.

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>No cambia ninguna entrada: %1 ya se escribe %2 en todas partes.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 ya es una etiqueta: %2 se fusionará con ella.

¿Cambiar %n entrada?</numerusform>
            <numerusform>%1 ya es una etiqueta: %2 se fusionará con ella.

¿Cambiar %n entradas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>¿Renombrar %1 a %2 en %n entrada?</numerusform>
            <numerusform>¿Renombrar %1 a %2 en %n entradas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 fusionada con %2: %n entrada cambiada</numerusform>
            <numerusform>%1 fusionada con %2: %n entradas cambiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 renombrada a %2: %n entrada cambiada</numerusform>
            <numerusform>%1 renombrada a %2: %n entradas cambiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;Mostrar etiquetas que contengan:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>Mostrar etiquetas que contengan</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renombrar…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>Estado de las etiquetas</translation>
    </message>
</context>
</TS>
