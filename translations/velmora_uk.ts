<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora, версія 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Про Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Піктограма Velmora</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>Вибір дати</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Не вдалося ініціалізувати сокети Windows.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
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
        <translation>Записів:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 — маленький щоденник</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Записи щоденника</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Збереження у файл</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>Помилка запису файла</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora не може записати ваші зміни до журналу поруч із vl.dat%1.

Їх буде збережено під час виходу, але вони пропадуть, якщо Velmora зупиниться раніше.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>Файл vl.dat у цій теці зашифровано.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>Об’єднання %1 вилучило б %2 з %3 записів вашого щоденника.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>Об’єднати й вилучити їх? Якщо так, щоденник у теперішньому вигляді буде збережено у vl-backups/; якщо ні, нічого не буде ні об’єднано, ні вилучено.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora не може відкрити vl.dat у цій теці. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Найновіша резервна копія, яку відкриває ця парольна фраза, — %1. Щоб скористатися нею, скопіюйте її поверх vl.dat, коли Velmora закрито.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>Жодна резервна копія у %1 не відкривається цією парольною фразою.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>Попередні версії щоденника зберігаються у %1.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora зараз завершить роботу; нічого не змінено.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>Попередній сеанс Velmora завершився некоректно.

%n зміну відновлено, її буде збережено під час виходу.</numerusform>
            <numerusform>Попередній сеанс Velmora завершився некоректно.

%n зміни відновлено, їх буде збережено під час виходу.</numerusform>
            <numerusform>Попередній сеанс Velmora завершився некоректно.

%n змін відновлено, їх буде збережено під час виходу.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora знайшла зміни, залишені попереднім сеансом, які не належать до цього vl.dat, тому їх не застосовано.

Їх збережено як %1.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>Цей щоденник уже відкрито в іншій Velmora (процес %1).

Можна продовжувати: Velmora, яку буде закрито останньою, збереже версію vl.dat іншої як копію конфлікту у %2.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>Цей щоденник уже відкрито в іншій Velmora.

Можна продовжувати: Velmora, яку буде закрито останньою, збереже версію vl.dat іншої як копію конфлікту у %1.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>Файл vl.dat у цій теці завеликий для Velmora: для читання потрібно близько %1 МБ пам’яті, а Velmora зараз може використати %2 МБ.

Щоденник показано порожнім, vl.dat не буде змінено. Вийдіть і запустіть Velmora знову, коли звільниться більше пам’яті (або з меншим vl.dat).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora не може прочитати vl.dat у цій теці.

Щоденник показано порожнім, vl.dat не буде змінено. Вийдіть, переконайтеся, що маєте право читати vl.dat, і запустіть Velmora знову.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora не може зберегти тут vl.dat: файл або його тека доступні лише для читання.

Ваші зміни під час виходу буде записано до рятівного файла, а vl.dat залишиться як є. Щоб зберігати тут, дозвольте запис до vl.dat і його теки.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>Іншу версію збережено як %1.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>Дату не задано.<byte value="xd"/>
Запис не додано.<byte value="xd"/>
Виберіть дату.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>Цей запис уже є у списку.<byte value="xd"/>
Ви справді хочете його додати?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>Введіть поточну парольну фразу щоденника.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>Не вдається перевірити парольну фразу за vl.dat. %1

Нічого не змінено.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>Недостатньо пам’яті, щоб отримати ключ із парольної фрази.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>Шифрування замикає цей щоденник парольною фразою, яку ви оберете. Без неї ніхто не зможе відкрити щоденник, зокрема й ви: забуту парольну фразу неможливо відновити ні Velmora, ні будь-кому іншому.

vl.dat одразу буде записано в зашифрованому вигляді. Потім кожну резервну копію, копію конфлікту та збережену копію у %1 буде по черзі перезаписано в зашифрованому вигляді: незашифрована версія кожної зникає, щойно зашифрована опиняється на диску.

Зашифрувати щоденник?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>Шифрування щоденника</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>Введіть парольну фразу двічі.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>Щоденник не зашифровано.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>Щоденник зашифровано.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>Введіть нову парольну фразу двічі.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>Парольну фразу не змінено.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>Парольну фразу змінено: стара більше не відкриває ні щоденник, ні його копії.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>Зняття шифрування одразу записує vl.dat без шифрування, і кожну резервну копію, копію конфлікту та збережену копію у %1 буде перезаписано без шифрування: будь-хто, хто може читати цю теку, зможе прочитати щоденник.

Зняти шифрування?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>Зняття шифрування</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>Щоденник більше не зашифровано.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>Не вдалося прочитати vl.dat під час запуску Velmora, тому його залишено як є.

Нічого не змінено.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Нічого не змінено: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat і %n копію у %1 перезаписано.</numerusform>
            <numerusform>vl.dat і %n копії у %1 перезаписано.</numerusform>
            <numerusform>vl.dat і %n копій у %1 перезаписано.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>У vl.dat були рядки, яких Velmora не розуміє. Файл у попередньому вигляді збережено як %1.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>Ці файли не відкриваються ключем щоденника, тому їх не вдалося перезаписати, і їх залишено як є:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>Цей щоденник зашифровано, а звіт — звичайна сторінка: report.htm міститиме щоденник без шифрування, доступний кожному, хто може читати цю теку.

Записати звіт?</translation>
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
        <translation>Звіт був би завеликим (понад %1 МБ), тому сторінку не записано.

Перевірте, чи немає в заголовках і текстах міток звіту, як-от #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>Сторінку створено.
Її записано до:
%1
Відкрити її?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Помилка завантаження файла</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>Помилка збереження файла.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Найновіша зашифрована резервна копія — %1. Щоб скористатися нею, скопіюйте її поверх vl.dat, коли Velmora закрито.</translation>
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
        <translation>Дні року</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Попередній рік</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Наступний рік</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Парольна фраза:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Ще раз:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>Нова парольна фраза</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Парольна фраза:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Парольна фраза</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>Парольна фраза може мати не більше %1 байтів.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>Парольна фраза не може бути порожньою.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>Парольні фрази не збігаються. Введіть парольну фразу двічі ще раз.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Неправильна парольна фраза. Спробуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 потребує графічної стільниці, але її не знайдено (DISPLAY і WAYLAND_DISPLAY не задано).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1 — невідомий Velmora календар (gregorian, jalali, islamic-civil); показано григоріанський.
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
            <numerusform>%n запис</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n слово</numerusform>
            <numerusform>%n слова</numerusform>
            <numerusform>%n слів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Знайти:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Враховувати регістр</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далі</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Збіги</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Пошук…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>Немає відповідних записів</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 з %n запису</numerusform>
            <numerusform>%1 з %n записів</numerusform>
            <numerusform>%1 з %n записів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>Відповідає %n запис</numerusform>
            <numerusform>Відповідають %n записи</numerusform>
            <numerusform>Відповідають %n записів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Сьогодні: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>Цього дня</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>Цього дня в попередні роки нічого не було написано.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(%n рік тому)</numerusform>
            <numerusform>(%n роки тому)</numerusform>
            <numerusform>(%n років тому)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>Тиждень тому (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>Місяць тому (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>Рік тому (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>Не знайдено програми, щоб відкрити сторінку:

%1

Відкрийте її у веббраузері.</translation>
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
        <translation>Записи за місяцями</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n день (з %1 по %2)</numerusform>
            <numerusform>%n дні (з %1 по %2)</numerusform>
            <numerusform>%n днів (з %1 по %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Записів:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>Записів без календарної дати:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>Днів із записами:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Слів:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>Слів на запис:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>Перша дата:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>Остання дата:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Найдовша серія:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Поточна серія:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>Пр&amp;о Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Знайти…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>За&amp;шифрувати щоденник…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>Змінити &amp;парольну фразу…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>З&amp;няти шифрування…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;Мітки…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Статистика…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>&amp;Цього дня…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>Підрахунок міток…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n мітка</numerusform>
            <numerusform>%n мітки</numerusform>
            <numerusform>%n міток</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Перейменування мітки</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>Нова назва для %1 (якщо мітка з такою назвою вже є, їх буде об’єднано):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 — неприпустима мітка.

Мітка — це # і за ним літери, цифри, _ або -, серед яких хоча б одна літера.

Нічого не змінено.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>Жоден запис не зміниться: %1 вже всюди написано як %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>Мітка %1 уже існує: %2 буде об’єднано з нею.

Змінити %n запис?</numerusform>
            <numerusform>Мітка %1 уже існує: %2 буде об’єднано з нею.

Змінити %n записи?</numerusform>
            <numerusform>Мітка %1 уже існує: %2 буде об’єднано з нею.

Змінити %n записів?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>Перейменувати %1 на %2 у %n записі?</numerusform>
            <numerusform>Перейменувати %1 на %2 у %n записах?</numerusform>
            <numerusform>Перейменувати %1 на %2 у %n записах?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 об’єднано з %2: змінено %n запис</numerusform>
            <numerusform>%1 об’єднано з %2: змінено %n записи</numerusform>
            <numerusform>%1 об’єднано з %2: змінено %n записів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 перейменовано на %2: змінено %n запис</numerusform>
            <numerusform>%1 перейменовано на %2: змінено %n записи</numerusform>
            <numerusform>%1 перейменовано на %2: змінено %n записів</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Мітки</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;Показати мітки, що містять:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>Показати мітки, що містять</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Пере&amp;йменувати…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>Стан міток</translation>
    </message>
</context>
</TS>
