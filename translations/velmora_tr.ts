<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora sürüm 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Velmora hakkında</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Velmora simgesi</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>Tarih seçimi</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Windows soketleri başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Metin:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Başlık:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Kayıtlar:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 – küçük bir günlük</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Günlük kayıtları</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Dosyaya kaydet</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>Dosya yazılırken hata</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora değişikliklerinizi vl.dat yanındaki işlem kaydına yazamıyor%1.

Çıktığınızda kaydedilecekler, ancak Velmora ondan önce durursa kaybolurlar.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>Bu klasördeki vl.dat şifreli.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>%1 birleştirilirse günlüğünüzün %3 kaydından %2 tanesi silinir.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>Birleştirip silinsin mi? Evet derseniz günlüğün şimdiki hâli vl-backups/ içinde saklanır; hayır derseniz hiçbir şey birleştirilmez ve silinmez.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora bu klasördeki vl.dat dosyasını açamıyor. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>Bu parola ifadesiyle açılan en yeni yedek %1. Kullanmak için Velmora kapalıyken onu vl.dat üzerine kopyalayın.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>%1 içindeki hiçbir yedek bu parola ifadesiyle açılmıyor.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>Günlüğün önceki sürümleri %1 içinde saklanır.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora şimdi kapanıyor; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>Velmora son çalıştırmada düzgün kapanmadı.

%n değişiklik kurtarıldı ve çıktığınızda kaydedilecek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora önceki bir çalıştırmadan kalan ve bu vl.dat dosyasına ait olmayan değişiklikler buldu; bu yüzden uygulanmadılar.

%1 olarak saklandılar.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>Bu günlük zaten başka bir Velmora’da açık (süreç %1).

Devam edebilirsiniz: en son kapanan Velmora, diğerinin vl.dat sürümünü %2 içinde çakışma kopyası olarak saklar.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>Bu günlük zaten başka bir Velmora’da açık.

Devam edebilirsiniz: en son kapanan Velmora, diğerinin vl.dat sürümünü %1 içinde çakışma kopyası olarak saklar.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>Bu klasördeki vl.dat, Velmora’nın okuyamayacağı kadar büyük: okumak yaklaşık %1 MB bellek gerektirir, Velmora ise şu anda %2 MB kullanabilir.

Günlük boş gösteriliyor ve vl.dat değiştirilmeyecek. Çıkın ve daha fazla bellek boşaldığında (ya da daha küçük bir vl.dat ile) Velmora’yı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora bu klasördeki vl.dat dosyasını okuyamıyor.

Günlük boş gösteriliyor ve vl.dat değiştirilmeyecek. Çıkın, vl.dat dosyasını okuma izniniz olduğundan emin olun ve Velmora’yı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora vl.dat dosyasını buraya kaydedemiyor: dosya ya da klasörü salt okunur.

Yaptığınız değişiklikler çıkışta bir kurtarma dosyasına yazılır ve vl.dat olduğu gibi kalır. Buraya kaydetmek için vl.dat dosyasını ve klasörünü yazılabilir yapın.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>Diğer sürüm %1 olarak saklandı.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>Tarih seçilmedi.<byte value="xd"/>
Kayıt eklenmedi.<byte value="xd"/>
Lütfen bir tarih seçin.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>Bu kayıt zaten listede.<byte value="xd"/>
Yine de eklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>Günlüğün geçerli parola ifadesini yazın.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>Parola ifadesi vl.dat ile doğrulanamıyor. %1

Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>Parola ifadesinden anahtar türetmek için yeterli bellek yok.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>Şifreleme, bu günlüğü seçtiğiniz bir parola ifadesiyle kilitler. O olmadan sizi de kapsayacak şekilde kimse günlüğü açamaz: unutulan bir parola ifadesi ne Velmora ne de bir başkası tarafından kurtarılabilir.

vl.dat hemen şifreli olarak yazılır. Ardından %1 içindeki her yedek, çakışma kopyası ve saklanan kopya tek tek şifreli olarak yeniden yazılır: her birinin şifresiz sürümü, şifreli sürümü diske yazılır yazılmaz silinir.

Günlük şifrelensin mi?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>Günlüğü şifrele</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>Parola ifadesini iki kez yazın.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>Günlük şifrelenmedi.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>Günlük şifrelendi.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>Yeni parola ifadesini iki kez yazın.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>Parola ifadesi değiştirilmedi.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>Parola ifadesi değiştirildi: eskisi artık günlüğü ve kopyalarını açmıyor.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>Şifrelemeyi kaldırmak vl.dat dosyasını hemen şifresiz yazar ve %1 içindeki her yedek, çakışma kopyası ve saklanan kopya şifresiz olarak yeniden yazılır: bu klasörü okuyabilen herkes günlüğü okuyabilir.

Şifreleme kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>Şifrelemeyi kaldır</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>Günlük artık şifreli değil.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>vl.dat, Velmora başlarken okunamadığı için olduğu gibi bırakıldı.

Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Hiçbir şey değiştirilmedi: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat ve %1 içindeki %n kopya yeniden yazıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat, Velmora’nın anlamadığı satırlar içeriyordu. Dosyanın önceki hâli %1 olarak saklandı.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>Bu dosyalar günlüğün anahtarıyla açılmıyor; bu yüzden yeniden yazılamadılar ve olduğu gibi bırakıldılar:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>Bu günlük şifreli, ancak rapor düz bir sayfa: report.htm günlüğü şifresiz içerecek ve bu klasörü okuyabilen herkes onu okuyabilecek.

Rapor yazılsın mı?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>Rapor çok büyük olacaktı (%1 MB’tan fazla), bu yüzden sayfa yazılmadı.

Başlık ve metinlerde #TEXT# gibi rapor yer tutucuları olup olmadığını denetleyin.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>Sayfanız oluşturuldu.
Sayfanız şuraya yazıldı:
%1
Görüntülemek ister misiniz?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Dosya yüklenirken hata</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>Dosya kaydedilirken hata.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>En yeni şifreli yedek %1. Kullanmak için Velmora kapalıyken onu vl.dat üzerine kopyalayın.</translation>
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
        <translation>Yılın günleri</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Önceki yıl</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Sonraki yıl</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Parola ifadesi:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Yeniden:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>Yeni parola ifadesi</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Parola ifadesi:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Parola ifadesi</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>Bir parola ifadesi en çok %1 bayt olabilir.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>Parola ifadesi boş olamaz.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>İki parola ifadesi aynı değil. Parola ifadesini yeniden iki kez yazın.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Yanlış parola ifadesi. Yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 grafik bir masaüstüne gerek duyuyor ve hiçbiri bulunamadı (DISPLAY ve WAYLAND_DISPLAY ayarlı değil).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1, Velmora’nın bildiği bir takvim değil (gregorian, jalali, islamic-civil); Gregoryen takvim gösteriliyor.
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
            <numerusform>%n kayıt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n sözcük</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Bul:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Büyük/küçük &amp;harf duyarlı</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Sonraki</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Önceki</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Eşleşmeler</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>Eşleşen kayıt yok</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 / %n kayıt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>%n kayıt eşleşiyor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Bugün: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>Geçmişte bugün</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>Önceki yıllarda bu günde hiçbir şey yazılmamış.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(%n yıl önce)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>Bir hafta önce (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>Bir ay önce (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>Bir yıl önce (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>Sayfayı açacak bir program bulunamadı:

%1

Sayfayı bir web tarayıcısıyla açın.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>Aylara göre kayıtlar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n gün (%1 – %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Kayıtlar:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>Takvim tarihi olmayan kayıtlar:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>Yazılan günler:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Sözcükler:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>Kayıt başına sözcük:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>İlk tarih:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>Son tarih:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>En uzun seri:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Güncel seri:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>Velmora &amp;hakkında…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Bul…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>Günlüğü ş&amp;ifrele…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>&amp;Parola ifadesini değiştir…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>Şifrelemeyi &amp;kaldır…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;Etiketler…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>İ&amp;statistikler…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>&amp;Geçmişte bugün…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>Etiketler sayılıyor…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n etiket</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Etiketi Yeniden Adlandır</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>%1 için yeni ad (bu adda bir etiket zaten varsa onunla birleştirilir):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 geçerli bir etiket değil.

Etiket, # ve ardından gelen harf, rakam, _ veya - karakterlerinden oluşur; bunlardan en az biri harf olmalıdır.

Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>Hiçbir kayıt değişmiyor: %1 zaten her yerde %2 olarak yazılmış.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 zaten bir etiket: %2 onunla birleştirilecek.

%n kayıt değiştirilsin mi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>%n kayıtta %1, %2 olarak yeniden adlandırılsın mı?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1, %2 ile birleştirildi: %n kayıt değişti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1, %2 olarak yeniden adlandırıldı: %n kayıt değişti</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>Şunu içeren etiketleri &amp;göster:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>Şunu içeren etiketleri göster</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Yeniden adlandır…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>Etiket durumu</translation>
    </message>
</context>
</TS>
