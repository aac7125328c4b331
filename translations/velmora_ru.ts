<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora, версия 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>О программе Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Значок Velmora</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>Выбор даты</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Не удалось инициализировать сокеты Windows.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Записей:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 — маленький дневник</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Записи дневника</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Сохранение в файл</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>Ошибка записи файла</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora не может записать ваши изменения в журнал рядом с vl.dat%1.

Они будут сохранены при выходе, но пропадут, если Velmora остановится раньше.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>Файл vl.dat в этой папке зашифрован.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>Слияние %1 удалило бы %2 из %3 записей вашего дневника.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>Выполнить слияние и удалить их? Если да, дневник в нынешнем виде будет сохранён в vl-backups/; если нет, ничего не будет ни слито, ни удалено.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora не может открыть vl.dat в этой папке. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Самая новая резервная копия, которая открывается этой парольной фразой, — %1. Чтобы воспользоваться ею, скопируйте её поверх vl.dat при закрытой Velmora.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>Ни одна резервная копия в %1 не открывается этой парольной фразой.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>Прежние версии дневника хранятся в %1.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora сейчас закроется; ничего не изменено.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>Прошлый сеанс Velmora завершился некорректно.

%n изменение восстановлено и будет сохранено при выходе.</numerusform>
            <numerusform>Прошлый сеанс Velmora завершился некорректно.

%n изменения восстановлены и будут сохранены при выходе.</numerusform>
            <numerusform>Прошлый сеанс Velmora завершился некорректно.

%n изменений восстановлено и будет сохранено при выходе.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora нашла изменения, оставленные прежним сеансом, которые не относятся к этому vl.dat, поэтому они не применены.

Они сохранены как %1.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>Этот дневник уже открыт в другой Velmora (процесс %1).

Можно продолжать: Velmora, закрытая последней, сохранит версию vl.dat другой как копию конфликта в %2.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>Этот дневник уже открыт в другой Velmora.

Можно продолжать: Velmora, закрытая последней, сохранит версию vl.dat другой как копию конфликта в %1.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>Файл vl.dat в этой папке слишком велик для Velmora: для чтения нужно около %1 МБ памяти, а Velmora сейчас может использовать %2 МБ.

Дневник показан пустым, vl.dat не будет изменён. Выйдите и запустите Velmora снова, когда освободится больше памяти (или с меньшим vl.dat).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora не может прочитать vl.dat в этой папке.

Дневник показан пустым, vl.dat не будет изменён. Выйдите, убедитесь, что у вас есть право читать vl.dat, и запустите Velmora снова.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora не может сохранить здесь vl.dat: файл или его папка доступны только для чтения.

Ваши изменения при выходе будут записаны в спасательный файл, а vl.dat останется как есть. Чтобы сохранять здесь, разрешите запись в vl.dat и его папку.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>Другая версия сохранена как %1.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>Дата не задана.<byte value="xd"/>
Запись не добавлена.<byte value="xd"/>
Выберите дату.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>Эта запись уже есть в списке.<byte value="xd"/>
Вы действительно хотите её добавить?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>Введите текущую парольную фразу дневника.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>Не удаётся проверить парольную фразу по vl.dat. %1

Ничего не изменено.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>Недостаточно памяти, чтобы получить ключ из парольной фразы.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>Шифрование запирает этот дневник парольной фразой, которую вы выберете. Без неё никто не сможет открыть дневник, включая вас: забытую парольную фразу невозможно восстановить ни Velmora, ни кому-либо ещё.

vl.dat сразу будет записан в зашифрованном виде. Затем каждая резервная копия, копия конфликта и сохранённая копия в %1 будет по очереди перезаписана в зашифрованном виде: незашифрованная версия каждой удаляется, как только зашифрованная оказывается на диске.

Зашифровать дневник?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>Шифрование дневника</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>Введите парольную фразу дважды.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>Дневник не зашифрован.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>Дневник зашифрован.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>Введите новую парольную фразу дважды.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>Парольная фраза не изменена.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>Парольная фраза изменена: старая больше не открывает ни дневник, ни его копии.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>Снятие шифрования сразу записывает vl.dat без шифрования, и каждая резервная копия, копия конфликта и сохранённая копия в %1 перезаписывается без шифрования: любой, кто может читать эту папку, сможет прочитать дневник.

Снять шифрование?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>Снятие шифрования</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>Дневник больше не зашифрован.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>Не удалось прочитать vl.dat при запуске Velmora, поэтому он оставлен как есть.

Ничего не изменено.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Ничего не изменено: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat и %n копия в %1 перезаписаны.</numerusform>
            <numerusform>vl.dat и %n копии в %1 перезаписаны.</numerusform>
            <numerusform>vl.dat и %n копий в %1 перезаписаны.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>В vl.dat были строки, которые Velmora не понимает. Файл в прежнем виде сохранён как %1.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>Эти файлы не открываются ключом дневника, поэтому их не удалось перезаписать, и они оставлены как есть:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>Этот дневник зашифрован, а отчёт — обычная страница: report.htm будет содержать дневник без шифрования, доступный любому, кто может читать эту папку.

Записать отчёт?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>Отчёт получился бы слишком большим (более %1 МБ), поэтому страница не записана.

Проверьте, нет ли в заголовках и текстах меток отчёта, таких как #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>Страница создана.
Она записана в:
%1
Открыть её?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Ошибка загрузки файла</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>Ошибка сохранения файла.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Самая новая зашифрованная резервная копия — %1. Чтобы воспользоваться ею, скопируйте её поверх vl.dat при закрытой Velmora.</translation>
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
        <translation>Дни года</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следующий год</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Парольная фраза:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Ещё раз:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>Новая парольная фраза</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Парольная фраза:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>Парольная фраза может быть не длиннее %1 байт.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>Парольная фраза не может быть пустой.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>Парольные фразы не совпадают. Введите парольную фразу дважды ещё раз.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Неверная парольная фраза. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 нужен графический рабочий стол, но он не найден (DISPLAY и WAYLAND_DISPLAY не заданы).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1 — неизвестный Velmora календарь (gregorian, jalali, islamic-civil); показан григорианский.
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
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n слово</numerusform>
            <numerusform>%n слова</numerusform>
            <numerusform>%n слов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Н&amp;азад</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Совпадения</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>Нет подходящих записей</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 из %n записи</numerusform>
            <numerusform>%1 из %n записей</numerusform>
            <numerusform>%1 из %n записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>Подходит %n запись</numerusform>
            <numerusform>Подходят %n записи</numerusform>
            <numerusform>Подходят %n записей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Сегодня: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>В этот день</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>В этот день в прошлые годы ничего не было написано.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(%n год назад)</numerusform>
            <numerusform>(%n года назад)</numerusform>
            <numerusform>(%n лет назад)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>Неделю назад (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>Месяц назад (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>Год назад (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>Не найдено программы, чтобы открыть страницу:

%1

Откройте её в веб-браузере.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>Записи по месяцам</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n день (с %1 по %2)</numerusform>
            <numerusform>%n дня (с %1 по %2)</numerusform>
            <numerusform>%n дней (с %1 по %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Записей:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>Записей без календарной даты:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>Дней с записями:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Слов:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>Слов на запись:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>Первая дата:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>Последняя дата:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Самая длинная серия:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Текущая серия:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;О программе Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Найти…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>&amp;Зашифровать дневник…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>Сменить &amp;парольную фразу…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>&amp;Снять шифрование…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;Метки…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>С&amp;татистика…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>&amp;В этот день…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>Подсчёт меток…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n метка</numerusform>
            <numerusform>%n метки</numerusform>
            <numerusform>%n меток</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Переименование метки</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>Новое имя для %1 (если метка с таким именем уже есть, они будут объединены):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 — недопустимая метка.

Метка — это # и за ним буквы, цифры, _ или -, среди которых хотя бы одна буква.

Ничего не изменено.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>Ни одна запись не изменится: %1 уже везде написана как %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>Метка %1 уже существует: %2 будет объединена с ней.

Изменить %n запись?</numerusform>
            <numerusform>Метка %1 уже существует: %2 будет объединена с ней.

Изменить %n записи?</numerusform>
            <numerusform>Метка %1 уже существует: %2 будет объединена с ней.

Изменить %n записей?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>Переименовать %1 в %2 в %n записи?</numerusform>
            <numerusform>Переименовать %1 в %2 в %n записях?</numerusform>
            <numerusform>Переименовать %1 в %2 в %n записях?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 объединена с %2: изменена %n запись</numerusform>
            <numerusform>%1 объединена с %2: изменены %n записи</numerusform>
            <numerusform>%1 объединена с %2: изменено %n записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 переименована в %2: изменена %n запись</numerusform>
            <numerusform>%1 переименована в %2: изменены %n записи</numerusform>
            <numerusform>%1 переименована в %2: изменено %n записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;Показать метки, содержащие:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>Показать метки, содержащие</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Пере&amp;именовать…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>Состояние меток</translation>
    </message>
</context>
</TS>
