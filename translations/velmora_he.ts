<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora גרסה 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>אודות Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>הסמל של Velmora</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>בחירת תאריך</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>אתחול השקעים של Windows נכשל.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>פלט</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>תאריך:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>טקסט:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>כותרת:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>רשומות:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 – יומן קטן</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>רשומות היומן</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>שמירה לקובץ</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>שגיאה בכתיבת הקובץ</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora אינה יכולה לרשום את השינויים שלך ביומן הפעולות שליד vl.dat%1.

הם יישמרו ביציאה, אך יאבדו אם Velmora תיעצר לפני כן.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>הקובץ vl.dat בתיקייה זו מוצפן.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>מיזוג %1 יסיר %2 מתוך %3 הרשומות ביומן שלך.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>למזג ולהסיר אותן? אם כן, היומן במצבו הנוכחי יישמר ב־vl-backups/; אם לא, דבר לא ימוזג ודבר לא יוסר.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora אינה יכולה לפתוח את vl.dat בתיקייה זו. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>הגיבוי החדש ביותר שנפתח בביטוי הסיסמה הזה הוא %1. כדי להשתמש בו, העתק אותו על vl.dat כש־Velmora סגורה.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>אף גיבוי ב־%1 אינו נפתח בביטוי הסיסמה הזה.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>גרסאות קודמות של היומן נשמרות ב־%1.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora נסגרת כעת; דבר לא שונה.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>ההפעלה הקודמת של Velmora לא הסתיימה כראוי.

שינוי אחד (%n) שוחזר וישמר ביציאה.</numerusform>
            <numerusform>ההפעלה הקודמת של Velmora לא הסתיימה כראוי.

%n שינויים שוחזרו וישמרו ביציאה.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora מצאה שינויים שהשאירה הפעלה קודמת ואינם שייכים ל־vl.dat הזה, ולכן הם לא הוחלו.

הם נשמרו בשם %1.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>יומן זה כבר פתוח ב־Velmora אחרת (תהליך %1).

אפשר להמשיך: ה־Velmora שתיסגר אחרונה שומרת את הגרסה של האחרת של vl.dat כעותק התנגשות ב־%2.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>יומן זה כבר פתוח ב־Velmora אחרת.

אפשר להמשיך: ה־Velmora שתיסגר אחרונה שומרת את הגרסה של האחרת של vl.dat כעותק התנגשות ב־%1.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>הקובץ vl.dat בתיקייה זו גדול מכדי ש־Velmora תקרא אותו: הקריאה תדרוש כ־%1 MB של זיכרון, ו־Velmora רשאית להשתמש כעת ב־%2 MB.

היומן מוצג ריק, ו־vl.dat לא ישתנה. צא, והפעל את Velmora שוב כשיתפנה יותר זיכרון (או עם vl.dat קטן יותר).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora אינה יכולה לקרוא את vl.dat בתיקייה זו.

היומן מוצג ריק, ו־vl.dat לא ישתנה. צא, ודא ש־vl.dat הוא קובץ שמותר לך לקרוא, והפעל את Velmora שוב.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora אינה יכולה לשמור כאן את vl.dat: הקובץ או התיקייה שלו לקריאה בלבד.

השינויים שתבצע ייכתבו לקובץ חילוץ ביציאה, ו־vl.dat יישאר כמות שהוא. כדי לשמור כאן, אפשר כתיבה ל־vl.dat ולתיקייה שלו.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>הגרסה האחרת נשמרה בשם %1.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>לא נקבע תאריך.<byte value="xd"/>
לא נוספה רשומה.<byte value="xd"/>
נא לבחור תאריך.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>רשומה זו כבר נמצאת ברשימה.<byte value="xd"/>
להוסיף אותה בכל זאת?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>הקלד את ביטוי הסיסמה הנוכחי של היומן.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>לא ניתן לבדוק את ביטוי הסיסמה מול vl.dat. %1

דבר לא שונה.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>אין די זיכרון כדי לגזור מפתח מביטוי הסיסמה.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>ההצפנה נועלת את היומן בביטוי סיסמה שתבחר. בלעדיו איש אינו יכול לפתוח את היומן, גם לא אתה: ביטוי סיסמה שנשכח אינו ניתן לשחזור, לא על ידי Velmora ולא על ידי איש אחר.

vl.dat נכתב מוצפן מיד. אחר כך כל גיבוי, עותק התנגשות ועותק שמור ב־%1 נכתב מחדש מוצפן, אחד אחרי השני: הגרסה הלא מוצפנת של כל אחד נמחקת ברגע שהגרסה המוצפנת שלו נמצאת בדיסק.

להצפין את היומן?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>הצפנת היומן</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>הקלד את ביטוי הסיסמה פעמיים.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>היומן לא הוצפן.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>היומן מוצפן.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>הקלד את ביטוי הסיסמה החדש פעמיים.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>ביטוי הסיסמה לא שונה.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>ביטוי הסיסמה שונה: הישן כבר אינו פותח את היומן או את עותקיו.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>הסרת ההצפנה כותבת את vl.dat לא מוצפן מיד, וכל גיבוי, עותק התנגשות ועותק שמור ב־%1 נכתב מחדש לא מוצפן: כל מי שיכול לקרוא את התיקייה הזו יוכל אז לקרוא את היומן.

להסיר את ההצפנה?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>הסרת ההצפנה</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>היומן כבר אינו מוצפן.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>לא ניתן היה לקרוא את vl.dat כש־Velmora הופעלה, ולכן הוא נשאר כמות שהוא.

דבר לא שונה.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>דבר לא שונה: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat ועותק אחד (%n) ב־%1 נכתבו מחדש.</numerusform>
            <numerusform>vl.dat ו־%n עותקים ב־%1 נכתבו מחדש.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat הכיל שורות ש־Velmora אינה מבינה. הקובץ כפי שהיה נשמר בשם %1.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>קבצים אלה אינם נפתחים במפתח של היומן, ולכן לא ניתן היה לכתוב אותם מחדש והם נשארו כמות שהם:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>יומן זה מוצפן, אך הדוח הוא דף רגיל: report.htm יכיל את היומן לא מוצפן, קריא לכל מי שיכול לקרוא את התיקייה הזו.

לכתוב את הדוח?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>הדוח היה גדול מדי (יותר מ־%1 MB), ולכן לא נכתב דף.

בדוק אם בכותרות ובטקסטים יש מצייני מקום של הדוח כגון #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>הדף שלך נוצר.
הדף נכתב אל:
%1
להציג אותו?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>שגיאה בטעינת הקובץ</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>שגיאה בשמירת הקובץ.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>הגיבוי המוצפן החדש ביותר הוא %1. כדי להשתמש בו, העתק אותו על vl.dat כש־Velmora סגורה.</translation>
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
        <translation>ימי השנה</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>השנה הקודמת</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>השנה הבאה</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>ביטוי סיסמה:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>שוב:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>ביטוי סיסמה חדש</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>ביטוי סיסמה:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>ביטוי סיסמה</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>ביטוי סיסמה יכול להיות באורך %1 בתים לכל היותר.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>ביטוי הסיסמה אינו יכול להיות ריק.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>שני ביטויי הסיסמה אינם זהים. הקלד את ביטוי הסיסמה פעמיים שוב.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>ביטוי סיסמה שגוי. נסה שוב.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 זקוקה לשולחן עבודה גרפי, ולא נמצא אחד (DISPLAY ו־WAYLAND_DISPLAY אינם מוגדרים).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: ‏VELMORA_CALENDAR=%1 אינו לוח שנה ש־Velmora מכירה (gregorian, jalali, islamic-civil); מוצג הלוח הגרגוריאני.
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
            <numerusform>רשומה אחת</numerusform>
            <numerusform>%n רשומות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>מילה אחת</numerusform>
            <numerusform>%n מילים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;חיפוש:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>התאמת &amp;רישיות</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;הבא</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>ה&amp;קודם</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>התאמות</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>מחפש…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>אין רשומות מתאימות</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 מתוך רשומה אחת (%n)</numerusform>
            <numerusform>%1 מתוך %n רשומות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>רשומה אחת (%n) מתאימה</numerusform>
            <numerusform>%n רשומות מתאימות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>היום: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>ביום זה</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>לא נכתב דבר ביום זה בשנים קודמות.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(לפני שנה)</numerusform>
            <numerusform>(לפני %n שנים)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>לפני שבוע (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>לפני חודש (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>לפני שנה (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>לא נמצאה תוכנה לפתיחת הדף:

%1

פתח אותו בדפדפן אינטרנט.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>סטטיסטיקה</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>רשומות לפי חודש</translation>
    </message>
    <message>
        <source>none</source>
        <translation>אין</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>יום אחד (%1 עד %2)</numerusform>
            <numerusform>%n ימים (%1 עד %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>רשומות:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>רשומות ללא תאריך בלוח השנה:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>ימי כתיבה:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>מילים:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>מילים לרשומה:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>תאריך ראשון:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>תאריך אחרון:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>הרצף הארוך ביותר:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>הרצף הנוכחי:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;אודות Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;חיפוש…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>ה&amp;צפנת היומן…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>שינוי &amp;ביטוי הסיסמה…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>הס&amp;רת ההצפנה…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;תגיות…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;סטטיסטיקה…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>ב&amp;יום זה…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>סופר תגיות…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>תגית אחת (%n)</numerusform>
            <numerusform>%n תגיות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>שינוי שם תגית</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>שם חדש עבור %1 (תגית קיימת בשם זה תמוזג איתה):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 אינה תגית תקינה.

תגית היא # ואחריה אותיות, ספרות, _ או -, ולפחות אחת מהן אות.

דבר לא שונה.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>אף רשומה לא משתנה: %1 כבר כתובה %2 בכל מקום.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 היא כבר תגית: %2 תמוזג לתוכה.

לשנות רשומה אחת (%n)?</numerusform>
            <numerusform>%1 היא כבר תגית: %2 תמוזג לתוכה.

לשנות %n רשומות?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>לשנות את השם %1 ל־%2 ברשומה אחת (%n)?</numerusform>
            <numerusform>לשנות את השם %1 ל־%2 ב־%n רשומות?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 מוזגה לתוך %2: רשומה אחת (%n) שונתה</numerusform>
            <numerusform>%1 מוזגה לתוך %2: %n רשומות שונו</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>השם %1 שונה ל־%2: רשומה אחת (%n) שונתה</numerusform>
            <numerusform>השם %1 שונה ל־%2: %n רשומות שונו</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>תגיות</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;הצגת תגיות המכילות:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>הצגת תגיות המכילות</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>תגית</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>רשומות</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;שינוי שם…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>מצב התגיות</translation>
    </message>
</context>
</TS>
