<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora الإصدار 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>حول Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>أيقونة Velmora</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>اعتماد</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>اختيار التاريخ</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>تعذّرت تهيئة مقابس Windows.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>النص:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>المدخلات:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 - مفكرة صغيرة</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>مدخلات المفكرة</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>الحفظ في ملف</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>خطأ في كتابة الملف</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>لا يستطيع Velmora تسجيل تغييراتك في سجلّه بجوار vl.dat%1.

ستُحفظ عند الخروج، لكنها ستضيع إذا توقف Velmora قبل ذلك.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>الملف vl.dat في هذا المجلد مشفّر.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>دمج %1 سيحذف %2 من أصل %3 من مدخلات مفكرتك.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>هل تريد الدمج وحذفها؟ إن فعلت، تُحفظ المفكرة بحالتها الحالية في vl-backups/؛ وإن لم تفعل، فلن يُدمج شيء ولن يُحذف شيء.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>لا يستطيع Velmora فتح vl.dat في هذا المجلد. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>أحدث نسخة احتياطية تُفتح بعبارة المرور هذه هي %1. لاستخدامها، انسخها فوق vl.dat و Velmora مغلق.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>لا توجد في %1 نسخة احتياطية تُفتح بعبارة المرور هذه.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>تُحفظ الإصدارات السابقة من المفكرة في %1.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>سيُغلق Velmora الآن؛ لم يتغير شيء.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>لم ينتهِ التشغيل الأخير لـ Velmora بشكل سليم.

لم يُستعد أي تغيير (%n).</numerusform>
            <numerusform>لم ينتهِ التشغيل الأخير لـ Velmora بشكل سليم.

استُعيد تغيير واحد وسيُحفظ عند الخروج.</numerusform>
            <numerusform>لم ينتهِ التشغيل الأخير لـ Velmora بشكل سليم.

استُعيد تغييران وسيُحفظان عند الخروج.</numerusform>
            <numerusform>لم ينتهِ التشغيل الأخير لـ Velmora بشكل سليم.

استُعيدت %n تغييرات وستُحفظ عند الخروج.</numerusform>
            <numerusform>لم ينتهِ التشغيل الأخير لـ Velmora بشكل سليم.

استُعيد %n تغييرًا وسيُحفظ عند الخروج.</numerusform>
            <numerusform>لم ينتهِ التشغيل الأخير لـ Velmora بشكل سليم.

استُعيد %n تغيير وستُحفظ عند الخروج.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>وجد Velmora تغييرات تركها تشغيل سابق لا تخص هذا الملف vl.dat، لذلك لم تُطبَّق.

حُفظت باسم %1.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>هذه المفكرة مفتوحة بالفعل في نسخة أخرى من Velmora (العملية %1).

يمكنك المتابعة: النسخة التي تُغلق أخيرًا تحتفظ بنسخة الأخرى من vl.dat كنسخة تعارض في %2.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>هذه المفكرة مفتوحة بالفعل في نسخة أخرى من Velmora.

يمكنك المتابعة: النسخة التي تُغلق أخيرًا تحتفظ بنسخة الأخرى من vl.dat كنسخة تعارض في %1.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>الملف vl.dat في هذا المجلد أكبر من أن يقرأه Velmora: قراءته تحتاج إلى نحو %1 ميغابايت من الذاكرة، ويمكن لـ Velmora الآن استخدام %2 ميغابايت.

تظهر المفكرة فارغة، ولن يتغير vl.dat. اخرج ثم شغّل Velmora من جديد عندما تتوفر ذاكرة أكبر (أو مع ملف vl.dat أصغر).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>لا يستطيع Velmora قراءة vl.dat في هذا المجلد.

تظهر المفكرة فارغة، ولن يتغير vl.dat. اخرج، وتأكد من أن لك إذن قراءة vl.dat، ثم شغّل Velmora من جديد.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>لا يستطيع Velmora حفظ vl.dat هنا: الملف أو مجلده للقراءة فقط.

تُكتب التغييرات التي تجريها في ملف إنقاذ عند الخروج، ويبقى vl.dat كما هو. للحفظ هنا، اجعل vl.dat ومجلده قابلين للكتابة.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>حُفظت النسخة الأخرى باسم %1.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>لم يُحدَّد تاريخ.<byte value="xd"/>
لم يُضف أي مُدخل.<byte value="xd"/>
الرجاء اختيار تاريخ.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>هذا المُدخل موجود في القائمة بالفعل.<byte value="xd"/>
هل تريد إضافته حقًا؟</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>اكتب عبارة المرور الحالية للمفكرة.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>تعذّر التحقق من عبارة المرور بواسطة vl.dat. %1

لم يتغير شيء.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>لا توجد ذاكرة كافية لاشتقاق مفتاح من عبارة المرور.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>التشفير يقفل هذه المفكرة بعبارة مرور تختارها. من دونها لا يستطيع أحد فتح المفكرة، ولا أنت: عبارة المرور المنسية لا يمكن استعادتها، لا بواسطة Velmora ولا بواسطة أي أحد.

يُكتب vl.dat مشفّرًا فورًا. ثم يُعاد كتابة كل نسخة احتياطية ونسخة تعارض ونسخة محفوظة في %1 مشفّرةً واحدةً تلو الأخرى: تُحذف النسخة غير المشفّرة من كل منها حالما تصبح نسختها المشفّرة على القرص.

هل تريد تشفير المفكرة؟</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>تشفير المفكرة</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>اكتب عبارة المرور مرتين.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>لم تُشفَّر المفكرة.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>المفكرة مشفّرة.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>اكتب عبارة المرور الجديدة مرتين.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>لم تتغير عبارة المرور.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>تغيّرت عبارة المرور: القديمة لم تعد تفتح المفكرة ولا نسخها.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>إزالة التشفير تكتب vl.dat غير مشفّر فورًا، وتُعاد كتابة كل نسخة احتياطية ونسخة تعارض ونسخة محفوظة في %1 دون تشفير: كل من يستطيع قراءة هذا المجلد سيستطيع قراءة المفكرة.

هل تريد إزالة التشفير؟</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>إزالة التشفير</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>لم تعد المفكرة مشفّرة.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>تعذّرت قراءة vl.dat عند بدء Velmora، لذلك تُرك كما هو.

لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>لم يتغير شيء: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>أُعيدت كتابة vl.dat ولا نسخ في %1 (%n).</numerusform>
            <numerusform>أُعيدت كتابة vl.dat ونسخة واحدة في %1.</numerusform>
            <numerusform>أُعيدت كتابة vl.dat ونسختين في %1.</numerusform>
            <numerusform>أُعيدت كتابة vl.dat و%n نسخ في %1.</numerusform>
            <numerusform>أُعيدت كتابة vl.dat و%n نسخةً في %1.</numerusform>
            <numerusform>أُعيدت كتابة vl.dat و%n نسخة في %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>احتوى vl.dat على أسطر لا يفهمها Velmora. حُفظ الملف كما كان باسم %1.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>هذه الملفات لا تُفتح بمفتاح المفكرة، لذلك تعذّرت إعادة كتابتها وتُركت كما هي:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>هذه المفكرة مشفّرة، لكن التقرير صفحة عادية: سيحتوي report.htm على المفكرة دون تشفير، ويستطيع قراءتها كل من يستطيع قراءة هذا المجلد.

هل تريد كتابة التقرير؟</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>سيكون التقرير كبيرًا جدًا (أكثر من %1 ميغابايت)، لذلك لم تُكتب أي صفحة.

تحقّق من العناوين والنصوص بحثًا عن عناصر نائبة للتقرير مثل #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>أُنشئت صفحتك.
كُتبت صفحتك في:
%1
هل تريد عرضها؟</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>خطأ في تحميل الملف</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>خطأ في حفظ الملف.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>أحدث نسخة احتياطية مشفّرة هي %1. لاستخدامها، انسخها فوق vl.dat و Velmora مغلق.</translation>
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
        <translation>أيام السنة</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>السنة التالية</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>عبارة المرور:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>مرة أخرى:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>عبارة مرور جديدة</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>عبارة المرور:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>عبارة المرور</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>يمكن أن يبلغ طول عبارة المرور %1 بايت على الأكثر.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>لا يمكن أن تكون عبارة المرور فارغة.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>عبارتا المرور غير متطابقتين. اكتب عبارة المرور مرتين من جديد.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>عبارة المرور خاطئة. حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>يحتاج %1 إلى سطح مكتب رسومي، ولم يُعثر على أي منها (DISPLAY و WAYLAND_DISPLAY غير مضبوطين).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: ‏VELMORA_CALENDAR=%1 ليس تقويمًا يعرفه Velmora ‏(gregorian، jalali، islamic-civil)؛ يُعرض التقويم الميلادي.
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
            <numerusform>لا مدخلات</numerusform>
            <numerusform>مُدخل واحد</numerusform>
            <numerusform>مُدخلان</numerusform>
            <numerusform>%n مدخلات</numerusform>
            <numerusform>%n مُدخلًا</numerusform>
            <numerusform>%n مُدخل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>لا كلمات</numerusform>
            <numerusform>كلمة واحدة</numerusform>
            <numerusform>كلمتان</numerusform>
            <numerusform>%n كلمات</numerusform>
            <numerusform>%n كلمةً</numerusform>
            <numerusform>%n كلمة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;التالي</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>ال&amp;سابق</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>لا توجد مدخلات مطابقة</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 من لا مدخلات (%n)</numerusform>
            <numerusform>%1 من مُدخل واحد</numerusform>
            <numerusform>%1 من مُدخلين</numerusform>
            <numerusform>%1 من %n مدخلات</numerusform>
            <numerusform>%1 من %n مُدخلًا</numerusform>
            <numerusform>%1 من %n مُدخل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>لا مدخلات مطابقة (%n)</numerusform>
            <numerusform>مُدخل واحد مطابق</numerusform>
            <numerusform>مُدخلان مطابقان</numerusform>
            <numerusform>%n مدخلات مطابقة</numerusform>
            <numerusform>%n مُدخلًا مطابقًا</numerusform>
            <numerusform>%n مُدخل مطابق</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>اليوم: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>في مثل هذا اليوم</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>لم يُكتب شيء في مثل هذا اليوم في السنوات السابقة.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(قبل %n سنة)</numerusform>
            <numerusform>(قبل سنة واحدة)</numerusform>
            <numerusform>(قبل سنتين)</numerusform>
            <numerusform>(قبل %n سنوات)</numerusform>
            <numerusform>(قبل %n سنةً)</numerusform>
            <numerusform>(قبل %n سنة)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>قبل أسبوع (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>قبل شهر (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>قبل سنة (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>لم يُعثر على برنامج لفتح الصفحة:

%1

افتحها بمتصفح ويب.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>المُدخلات في كل شهر</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا يوجد</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n يوم (من %1 إلى %2)</numerusform>
            <numerusform>يوم واحد (من %1 إلى %2)</numerusform>
            <numerusform>يومان (من %1 إلى %2)</numerusform>
            <numerusform>%n أيام (من %1 إلى %2)</numerusform>
            <numerusform>%n يومًا (من %1 إلى %2)</numerusform>
            <numerusform>%n يوم (من %1 إلى %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>المُدخلات:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>مُدخلات بلا تاريخ تقويمي:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>أيام الكتابة:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>الكلمات:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>الكلمات لكل مُدخل:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>أول تاريخ:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>آخر تاريخ:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>أطول سلسلة:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>السلسلة الحالية:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;حول Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;بحث…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>&amp;تشفير المفكرة…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>تغيير &amp;عبارة المرور…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>&amp;إزالة التشفير…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;وسوم…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>الإح&amp;صاءات…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>في &amp;مثل هذا اليوم…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>جارٍ عدّ الوسوم…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>لا وسوم (%n)</numerusform>
            <numerusform>وسم واحد</numerusform>
            <numerusform>وسمان</numerusform>
            <numerusform>%n وسوم</numerusform>
            <numerusform>%n وسمًا</numerusform>
            <numerusform>%n وسم</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>إعادة تسمية وسم</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>الاسم الجديد لـ %1 (إن وُجد وسم بهذا الاسم فسيُدمج معه):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 ليس وسمًا صالحًا.

الوسم هو # تليها حروف أو أرقام أو _ أو -، على أن يكون أحدها حرفًا على الأقل.

لم يتغير شيء.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>لن يتغير أي مُدخل: %1 مكتوب بالفعل %2 في كل مكان.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 وسم موجود بالفعل: سيُدمج %2 فيه.

هل تريد تغيير %n مُدخل؟</numerusform>
            <numerusform>%1 وسم موجود بالفعل: سيُدمج %2 فيه.

هل تريد تغيير مُدخل واحد؟</numerusform>
            <numerusform>%1 وسم موجود بالفعل: سيُدمج %2 فيه.

هل تريد تغيير مُدخلين؟</numerusform>
            <numerusform>%1 وسم موجود بالفعل: سيُدمج %2 فيه.

هل تريد تغيير %n مدخلات؟</numerusform>
            <numerusform>%1 وسم موجود بالفعل: سيُدمج %2 فيه.

هل تريد تغيير %n مُدخلًا؟</numerusform>
            <numerusform>%1 وسم موجود بالفعل: سيُدمج %2 فيه.

هل تريد تغيير %n مُدخل؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>هل تريد إعادة تسمية %1 إلى %2 في %n مُدخل؟</numerusform>
            <numerusform>هل تريد إعادة تسمية %1 إلى %2 في مُدخل واحد؟</numerusform>
            <numerusform>هل تريد إعادة تسمية %1 إلى %2 في مُدخلين؟</numerusform>
            <numerusform>هل تريد إعادة تسمية %1 إلى %2 في %n مدخلات؟</numerusform>
            <numerusform>هل تريد إعادة تسمية %1 إلى %2 في %n مُدخلًا؟</numerusform>
            <numerusform>هل تريد إعادة تسمية %1 إلى %2 في %n مُدخل؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>دُمج %1 في %2: لم يتغير أي مُدخل (%n)</numerusform>
            <numerusform>دُمج %1 في %2: تغيّر مُدخل واحد</numerusform>
            <numerusform>دُمج %1 في %2: تغيّر مُدخلان</numerusform>
            <numerusform>دُمج %1 في %2: تغيّرت %n مدخلات</numerusform>
            <numerusform>دُمج %1 في %2: تغيّر %n مُدخلًا</numerusform>
            <numerusform>دُمج %1 في %2: تغيّر %n مُدخل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>أُعيدت تسمية %1 إلى %2: لم يتغير أي مُدخل (%n)</numerusform>
            <numerusform>أُعيدت تسمية %1 إلى %2: تغيّر مُدخل واحد</numerusform>
            <numerusform>أُعيدت تسمية %1 إلى %2: تغيّر مُدخلان</numerusform>
            <numerusform>أُعيدت تسمية %1 إلى %2: تغيّرت %n مدخلات</numerusform>
            <numerusform>أُعيدت تسمية %1 إلى %2: تغيّر %n مُدخلًا</numerusform>
            <numerusform>أُعيدت تسمية %1 إلى %2: تغيّر %n مُدخل</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>الوسوم</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;عرض الوسوم التي تحتوي على:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>عرض الوسوم التي تحتوي على</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>الوسم</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>المدخلات</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;إعادة تسمية…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>حالة الوسوم</translation>
    </message>
</context>
</TS>
