<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora نسخهٔ ۱٫۰</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>دربارهٔ Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>نماد Velmora</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>انتخاب تاریخ</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>تقویم</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>راه‌اندازی سوکت‌های Windows ناموفق بود.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>انتخاب</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>خروجی</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>تاریخ:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>متن:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>عنوان:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>نوشته‌ها:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 - یک دفتر خاطرات کوچک</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>نوشته‌های دفتر خاطرات</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>ذخیره در پرونده</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>خطا در نوشتن پرونده</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora نمی‌تواند تغییرات شما را در دفترچهٔ ثبت کنار vl.dat ثبت کند%1.

این تغییرات هنگام خروج ذخیره می‌شوند، اما اگر Velmora پیش از آن متوقف شود از دست می‌روند.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>پروندهٔ vl.dat در این پوشه رمزگذاری شده است.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>ادغام %1 باعث حذف %2 از %3 نوشتهٔ دفتر خاطرات شما می‌شود.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>ادغام و حذف شوند؟ اگر بله، دفتر خاطرات به شکل کنونی‌اش در vl-backups/ نگه داشته می‌شود؛ اگر نه، چیزی ادغام و حذف نمی‌شود.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora نمی‌تواند vl.dat را در این پوشه باز کند. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>تازه‌ترین پشتیبانی که با این عبارت عبور باز می‌شود %1 است. برای استفاده از آن، وقتی Velmora بسته است آن را روی vl.dat کپی کنید.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>هیچ پشتیبانی در %1 با این عبارت عبور باز نمی‌شود.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>نسخه‌های پیشین دفتر خاطرات در %1 نگه داشته می‌شوند.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora اکنون بسته می‌شود؛ چیزی تغییر نکرد.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>اجرای پیشین Velmora درست به پایان نرسید.

%n تغییر بازیابی شد و هنگام خروج ذخیره می‌شود.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora تغییراتی از یک اجرای پیشین یافت که به این vl.dat تعلق ندارند، بنابراین اعمال نشدند.

آن‌ها با نام %1 نگه داشته شدند.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>این دفتر خاطرات هم‌اکنون در Velmora دیگری باز است (فرایند %1).

می‌توانید ادامه دهید: Velmora که آخر از همه بسته شود، نسخهٔ دیگری از vl.dat را به‌عنوان رونوشت تعارض در %2 نگه می‌دارد.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>این دفتر خاطرات هم‌اکنون در Velmora دیگری باز است.

می‌توانید ادامه دهید: Velmora که آخر از همه بسته شود، نسخهٔ دیگری از vl.dat را به‌عنوان رونوشت تعارض در %1 نگه می‌دارد.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>پروندهٔ vl.dat در این پوشه برای خواندن Velmora بیش از حد بزرگ است: خواندن آن حدود %1 مگابایت حافظه می‌خواهد و Velmora اکنون می‌تواند %2 مگابایت به کار ببرد.

دفتر خاطرات خالی نشان داده می‌شود و vl.dat تغییر نمی‌کند. خارج شوید و وقتی حافظهٔ بیشتری آزاد شد (یا با vl.dat کوچک‌تر) Velmora را دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora نمی‌تواند vl.dat را در این پوشه بخواند.

دفتر خاطرات خالی نشان داده می‌شود و vl.dat تغییر نمی‌کند. خارج شوید، مطمئن شوید که اجازهٔ خواندن vl.dat را دارید و Velmora را دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora نمی‌تواند vl.dat را اینجا ذخیره کند: پرونده یا پوشه‌اش فقط‌خواندنی است.

تغییرات شما هنگام خروج در یک پروندهٔ نجات نوشته می‌شود و vl.dat همان‌طور که هست می‌ماند. برای ذخیره در اینجا، vl.dat و پوشه‌اش را نوشتنی کنید.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>نسخهٔ دیگر با نام %1 نگه داشته شد.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>تاریخی تعیین نشده است.<byte value="xd"/>
نوشته‌ای افزوده نشد.<byte value="xd"/>
لطفاً تاریخی انتخاب کنید.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>این نوشته از پیش در فهرست هست.<byte value="xd"/>
واقعاً می‌خواهید آن را بیفزایید؟</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>عبارت عبور کنونی دفتر خاطرات را وارد کنید.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>عبارت عبور را نمی‌توان با vl.dat بررسی کرد. %1

چیزی تغییر نکرد.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>حافظهٔ کافی برای ساختن کلید از عبارت عبور وجود ندارد.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>رمزگذاری این دفتر خاطرات را با عبارت عبوری که خودتان انتخاب می‌کنید قفل می‌کند. بدون آن هیچ‌کس، حتی خود شما، نمی‌تواند دفتر خاطرات را باز کند: عبارت عبور فراموش‌شده نه به‌دست Velmora و نه به‌دست هیچ‌کس دیگری بازیابی‌شدنی نیست.

vl.dat بی‌درنگ رمزگذاری‌شده نوشته می‌شود. سپس هر پشتیبان، رونوشت تعارض و رونوشت نگه‌داشته‌شده در %1 یکی‌یکی رمزگذاری‌شده بازنویسی می‌شود: نسخهٔ رمزگذاری‌نشدهٔ هرکدام به محض اینکه نسخهٔ رمزگذاری‌شده‌اش روی دیسک باشد حذف می‌شود.

دفتر خاطرات رمزگذاری شود؟</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>رمزگذاری دفتر خاطرات</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>عبارت عبور را دو بار وارد کنید.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>دفتر خاطرات رمزگذاری نشد.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>دفتر خاطرات رمزگذاری شد.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>عبارت عبور جدید را دو بار وارد کنید.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>عبارت عبور تغییر نکرد.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>عبارت عبور تغییر کرد: عبارت قدیمی دیگر دفتر خاطرات و رونوشت‌هایش را باز نمی‌کند.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>برداشتن رمزگذاری، vl.dat را بی‌درنگ بدون رمز می‌نویسد و هر پشتیبان، رونوشت تعارض و رونوشت نگه‌داشته‌شده در %1 بدون رمز بازنویسی می‌شود: هر کسی که بتواند این پوشه را بخواند، می‌تواند دفتر خاطرات را بخواند.

رمزگذاری برداشته شود؟</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>برداشتن رمزگذاری</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>دفتر خاطرات دیگر رمزگذاری‌شده نیست.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>هنگام آغاز Velmora نمی‌شد vl.dat را خواند، بنابراین همان‌طور که هست رها شد.

چیزی تغییر نکرد.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>چیزی تغییر نکرد: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat و %n رونوشت در %1 بازنویسی شدند.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat سطرهایی داشت که Velmora آن‌ها را نمی‌فهمد. پرونده به همان شکل پیشین با نام %1 نگه داشته شد.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>این پرونده‌ها با کلید دفتر خاطرات باز نمی‌شوند، بنابراین بازنویسی نشدند و همان‌طور که بودند ماندند:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>این دفتر خاطرات رمزگذاری شده است، اما گزارش یک صفحهٔ ساده است: report.htm دفتر خاطرات را بدون رمز در خود خواهد داشت و هر کسی که بتواند این پوشه را بخواند آن را می‌خواند.

گزارش نوشته شود؟</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>گزارش بیش از حد بزرگ می‌شد (بیش از %1 مگابایت)، بنابراین صفحه‌ای نوشته نشد.

عنوان‌ها و متن‌ها را برای جاینگهدارهای گزارش مانند #TEXT# بررسی کنید.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>صفحهٔ شما ساخته شد.
صفحه در اینجا نوشته شد:
%1
می‌خواهید آن را ببینید؟</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>خطا در بارگذاری پرونده</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>خطا در ذخیرهٔ پرونده.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>تازه‌ترین پشتیبان رمزگذاری‌شده %1 است. برای استفاده از آن، وقتی Velmora بسته است آن را روی vl.dat کپی کنید.</translation>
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
        <translation>روزهای سال</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>سال پیشین</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>سال بعد</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>عبارت عبور:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>تکرار:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>عبارت عبور جدید</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>عبارت عبور:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>عبارت عبور</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>عبارت عبور حداکثر می‌تواند %1 بایت باشد.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>عبارت عبور نمی‌تواند خالی باشد.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>دو عبارت عبور یکسان نیستند. عبارت عبور را دوباره دو بار وارد کنید.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>عبارت عبور نادرست است. دوباره تلاش کنید.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 به یک میز کار گرافیکی نیاز دارد و هیچ‌کدام یافت نشد (DISPLAY و WAYLAND_DISPLAY تنظیم نشده‌اند).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: ‏VELMORA_CALENDAR=%1 تقویمی نیست که Velmora بشناسد (gregorian، jalali، islamic-civil)؛ تقویم میلادی نشان داده می‌شود.
</translation>
    </message>
</context>
<context>
    <name>DayFigures</name>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <comment>%n entry</comment>
        <translation>
            <numerusform>%n نوشته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n واژه</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;جستجو:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;تطبیق بزرگی و کوچکی حروف</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;بعدی</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;قبلی</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>یافته‌ها</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>در حال جستجو…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>هیچ نوشته‌ای مطابق نیست</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 از %n نوشته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>%n نوشته مطابق است</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>امروز: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>امروز</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>در چنین روزی</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>در سال‌های پیشین در چنین روزی چیزی نوشته نشده است.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(%n سال پیش)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>یک هفته پیش (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>یک ماه پیش (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>یک سال پیش (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>برنامه‌ای برای باز کردن صفحه یافت نشد:

%1

آن را با یک مرورگر وب باز کنید.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>آمار</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>نوشته‌ها در هر ماه</translation>
    </message>
    <message>
        <source>none</source>
        <translation>هیچ</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n روز (%1 تا %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>نوشته‌ها:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>نوشته‌های بدون تاریخ تقویمی:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>روزهای نوشتن:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>واژه‌ها:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>واژه در هر نوشته:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>نخستین تاریخ:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>آخرین تاریخ:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>بلندترین زنجیره:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>زنجیرهٔ کنونی:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;دربارهٔ Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>ج&amp;ستجو…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>&amp;رمزگذاری دفتر خاطرات…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>تغییر &amp;عبارت عبور…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>&amp;برداشتن رمزگذاری…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>بر&amp;چسب‌ها…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;آمار…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>در چ&amp;نین روزی…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>در حال شمردن برچسب‌ها…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n برچسب</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>تغییر نام برچسب</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>نام تازهٔ %1 (اگر برچسبی با این نام از پیش باشد، با آن یکی می‌شود):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 برچسب معتبری نیست.

برچسب یعنی # و پس از آن حرف، رقم، _ یا -، که دست‌کم یکی از آن‌ها حرف باشد.

چیزی تغییر نکرد.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>هیچ نوشته‌ای تغییر نمی‌کند: %1 همه‌جا از پیش به صورت %2 نوشته شده است.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 از پیش یک برچسب است: %2 با آن ادغام می‌شود.

%n نوشته تغییر کند؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>نام %1 در %n نوشته به %2 تغییر کند؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 با %2 ادغام شد: %n نوشته تغییر کرد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>نام %1 به %2 تغییر کرد: %n نوشته تغییر کرد</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>برچسب‌ها</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;نمایش برچسب‌هایی که این را دارند:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>نمایش برچسب‌هایی که این را دارند</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>برچسب</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>نوشته‌ها</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;تغییر نام…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>وضعیت برچسب‌ها</translation>
    </message>
</context>
</TS>
