<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora バージョン 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Velmora について</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Velmora のアイコン</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>決定</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>日付の選択</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Windows ソケットの初期化に失敗しました。</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>本文:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>件数:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 - 小さな日記帳</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>日記の項目</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>ファイルの書き込みエラー</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora は vl.dat の横にあるジャーナルに変更を記録できません%1。

変更は終了時に保存されますが、それより前に Velmora が止まると失われます。</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>このフォルダーの vl.dat は暗号化されています。</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>%1 を統合すると、日記の %3 件の項目のうち %2 件が削除されます。</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>統合して削除しますか? 「はい」の場合、現在の日記は vl-backups/ に保存されます。「いいえ」の場合、何も統合も削除もされません。</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora はこのフォルダーの vl.dat を開けません。%1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>このパスフレーズで開ける最新のバックアップは %1 です。使うには、Velmora を閉じた状態で vl.dat に上書きコピーしてください。</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>%1 にはこのパスフレーズで開けるバックアップがありません。</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>日記の以前の版は %1 に保存されています。</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora を終了します。何も変更されていません。</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>前回の Velmora は正しく終了しませんでした。

%n 件の変更を復元しました。終了時に保存されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora は以前の実行が残した、この vl.dat のものではない変更を見つけたため、適用しませんでした。

それらは %1 として保存されています。</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>この日記は別の Velmora (プロセス %1) ですでに開かれています。

このまま続けられます。最後に終了した Velmora が、もう一方の vl.dat を競合コピーとして %2 に保存します。</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>この日記は別の Velmora ですでに開かれています。

このまま続けられます。最後に終了した Velmora が、もう一方の vl.dat を競合コピーとして %1 に保存します。</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>このフォルダーの vl.dat は Velmora で読み込むには大きすぎます。読み込みには約 %1 MB のメモリが必要ですが、Velmora が今使えるのは %2 MB です。

日記は空のまま表示され、vl.dat は変更されません。いったん終了し、空きメモリが増えてから (または小さな vl.dat で) Velmora を起動し直してください。</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora はこのフォルダーの vl.dat を読み込めません。

日記は空のまま表示され、vl.dat は変更されません。いったん終了し、vl.dat を読み取れることを確かめてから Velmora を起動し直してください。</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora はここに vl.dat を保存できません。ファイルまたはフォルダーが読み取り専用です。

行った変更は終了時に救出用ファイルに書き出され、vl.dat はそのまま残ります。ここに保存するには、vl.dat とフォルダーを書き込み可能にしてください。</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>もう一方の版は %1 として保存しました。</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>日付が設定されていません。<byte value="xd"/>
項目は追加されませんでした。<byte value="xd"/>
日付を選んでください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>この項目はすでに一覧にあります。<byte value="xd"/>
本当に追加しますか?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>日記の現在のパスフレーズを入力してください。</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>パスフレーズを vl.dat で確認できません。%1

何も変更されていません。</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>パスフレーズから鍵を導出するためのメモリが足りません。

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>暗号化すると、この日記は自分で選んだパスフレーズで保護されます。パスフレーズがなければ、あなた自身も含め誰も日記を開けません。忘れたパスフレーズは Velmora にも誰にも復元できません。

vl.dat はすぐに暗号化して書き込まれます。続いて %1 にあるバックアップ、競合コピー、保存されたコピーが 1 つずつ暗号化して書き直され、それぞれ暗号化版がディスクに書かれた時点で暗号化されていない版は消去されます。

日記を暗号化しますか?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>日記の暗号化</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>パスフレーズを 2 回入力してください。</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>日記は暗号化されませんでした。</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>日記は暗号化されました。</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>新しいパスフレーズを 2 回入力してください。</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>パスフレーズは変更されませんでした。</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>パスフレーズを変更しました。古いパスフレーズでは日記もそのコピーも開けなくなりました。</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>暗号化を解除すると vl.dat はすぐに暗号化なしで書き込まれ、%1 にあるバックアップ、競合コピー、保存されたコピーもすべて暗号化なしで書き直されます。このフォルダーを読める人なら誰でも日記を読めるようになります。

暗号化を解除しますか?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>暗号化の解除</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>日記の暗号化を解除しました。</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>Velmora の起動時に vl.dat を読み込めなかったため、そのままにしてあります。

何も変更されていません。</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>何も変更されていません: %1。</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat と %1 にある %n 個のコピーを書き直しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat に Velmora が理解できない行がありました。元のファイルは %1 として保存しました。</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>次のファイルは日記の鍵で開けないため書き直せず、そのままにしてあります:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>この日記は暗号化されていますが、レポートは普通のページです。report.htm には暗号化されていない日記が含まれ、このフォルダーを読める人なら誰でも読めます。

レポートを書き出しますか?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>本文</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>レポートが大きくなりすぎる (%1 MB 超) ため、ページは書き出されませんでした。

タイトルや本文に #TEXT# のようなレポートの差し込み記号が含まれていないか確認してください。</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>ページを作成しました。
書き出し先:
%1
表示しますか?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>ファイルの読み込みエラー</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>ファイルの保存エラー。</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>最新の暗号化されたバックアップは %1 です。使うには、Velmora を閉じた状態で vl.dat に上書きコピーしてください。</translation>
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
        <translation>この年の日</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>パスフレーズ:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>確認:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>新しいパスフレーズ</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>パスフレーズ:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>パスフレーズは %1 バイト以内にしてください。</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>パスフレーズを空にはできません。</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>2 つのパスフレーズが一致しません。もう一度 2 回入力してください。</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>パスフレーズが違います。もう一度入力してください。</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 にはグラフィカルなデスクトップが必要ですが、見つかりません (DISPLAY と WAYLAND_DISPLAY が設定されていません)。
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1 は Velmora が知らない暦です (gregorian、jalali、islamic-civil)。グレゴリオ暦を表示します。
</translation>
    </message>
</context>
<context>
    <name>DayFigures</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <comment>%n entry</comment>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n 語</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>検索する語(&amp;D):</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>大文字と小文字を区別(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>一致する項目はありません</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 / %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>%n 件が一致</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>今日: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>過去のこの日</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>これまでの年のこの日には、何も書かれていません。</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(%n 年前)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>1 週間前 (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>1 か月前 (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>1 年前 (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>ページを開くプログラムが見つかりません:

%1

Web ブラウザーで開いてください。</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>月ごとの項目数</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n 日間 (%1～%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>項目数:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>暦の日付がない項目:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>書いた日数:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>語数:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>項目あたりの語数:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>最初の日付:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>最後の日付:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>最長連続記録:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>現在の連続記録:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>Velmora について(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>検索(&amp;F)…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>日記を暗号化(&amp;E)…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>パスフレーズの変更(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>暗号化の解除(&amp;R)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>タグ(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>統計(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>過去のこの日(&amp;O)…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>タグを数えています…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n 個のタグ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>タグの名前の変更</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>%1 の新しい名前 (同じ名前のタグが既にある場合は、そのタグに統合されます):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 は有効なタグではありません。

タグは # の後に文字、数字、_ または - が続くもので、そのうち少なくとも 1 つは文字である必要があります。

何も変更されていません。</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>変更される項目はありません: %1 はすでにすべての箇所で %2 と書かれています。</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 は既にあるタグです: %2 はこのタグに統合されます。

%n 件の項目を変更しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>%n 件の項目で %1 を %2 に名前変更しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 を %2 に統合しました: %n 件を変更</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 を %2 に名前変更しました: %n 件を変更</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>次を含むタグを表示(&amp;S):</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>次を含むタグを表示</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>名前の変更(&amp;R)…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>タグの状態</translation>
    </message>
</context>
</TS>
