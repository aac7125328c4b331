<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora 1.0 版</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>关于 Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Velmora 图标</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Windows 套接字初始化失败。</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>正文:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>条目数:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 - 小小日记本</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>日记条目</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>写入文件出错</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora 无法把您的更改记录到 vl.dat 旁的日志中%1。

这些更改会在退出时保存,但如果 Velmora 在此之前停止,它们就会丢失。</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>此文件夹中的 vl.dat 已加密。</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>合并 %1 将删除您日记中 %3 个条目中的 %2 个。</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>要合并并删除它们吗?如果是,日记的当前版本会保存在 vl-backups/ 中;如果否,则不合并也不删除任何内容。</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora 无法打开此文件夹中的 vl.dat。%1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>能用此密码短语打开的最新备份是 %1。要使用它,请在 Velmora 关闭时将其复制覆盖 vl.dat。</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>%1 中没有能用此密码短语打开的备份。</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>日记的早期版本保存在 %1 中。</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora 现在退出;未做任何更改。</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>Velmora 上次运行未正常结束。

已恢复 %n 项更改,将在退出时保存。</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora 发现了上次运行留下的、不属于此 vl.dat 的更改,因此未应用它们。

它们已保存为 %1。</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>此日记已在另一个 Velmora 中打开(进程 %1)。

您可以继续:最后退出的 Velmora 会把另一个的 vl.dat 版本作为冲突副本保存在 %2 中。</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>此日记已在另一个 Velmora 中打开。

您可以继续:最后退出的 Velmora 会把另一个的 vl.dat 版本作为冲突副本保存在 %1 中。</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>此文件夹中的 vl.dat 太大,Velmora 无法读取:读取约需 %1 MB 内存,而 Velmora 目前可用 %2 MB。

日记显示为空,vl.dat 不会被更改。请退出,待有更多可用内存时(或使用较小的 vl.dat)再启动 Velmora。</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora 无法读取此文件夹中的 vl.dat。

日记显示为空,vl.dat 不会被更改。请退出,确认您有权读取 vl.dat,然后再启动 Velmora。</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora 无法在此保存 vl.dat:文件或其所在文件夹为只读。

您所做的更改会在退出时写入一个救援文件,vl.dat 保持不变。要在此保存,请让 vl.dat 及其文件夹可写。</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>另一个版本已保存为 %1。</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>未设置日期。<byte value="xd"/>
未添加条目。<byte value="xd"/>
请选择一个日期。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>此条目已在列表中。<byte value="xd"/>
确定还要添加吗?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>请输入日记当前的密码短语。</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>无法用 vl.dat 验证密码短语。%1

未做任何更改。</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>内存不足,无法从密码短语派生密钥。

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>加密会用您选择的密码短语锁住这本日记。没有它,任何人(包括您自己)都无法打开日记:忘记的密码短语无法恢复,Velmora 和其他任何人都做不到。

vl.dat 会立即以加密形式写入。随后 %1 中的每个备份、冲突副本和保留副本都会逐一以加密形式重写:每个副本的加密版本写入磁盘后,其未加密版本即被删除。

要加密日记吗?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>加密日记</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>请输入密码短语两次。</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>日记未加密。</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>日记已加密。</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>请输入新密码短语两次。</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>密码短语未更改。</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>密码短语已更改:旧密码短语再也无法打开日记及其副本。</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>移除加密会立即以未加密形式写入 vl.dat,%1 中的每个备份、冲突副本和保留副本也会以未加密形式重写:任何能读取此文件夹的人都能读取日记。

要移除加密吗?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>移除加密</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>日记已不再加密。</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>Velmora 启动时无法读取 vl.dat,因此保持原样。

未做任何更改。</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>未做任何更改:%1。</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>已重写 vl.dat 以及 %1 中的 %n 个副本。</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat 中有 Velmora 无法理解的行。原来的文件已保存为 %1。</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>以下文件无法用日记的密钥打开,因此无法重写,已保持原样:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>此日记已加密,但报告是普通网页:report.htm 将包含未加密的日记,任何能读取此文件夹的人都能阅读。

要写出报告吗?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>正文</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>报告会过大(超过 %1 MB),因此未写出网页。

请检查标题和正文中是否含有 #TEXT# 之类的报告占位符。</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>您的网页已生成。
网页已写入:
%1
要查看吗?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>加载文件出错</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>保存文件出错。</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>最新的加密备份是 %1。要使用它,请在 Velmora 关闭时将其复制覆盖 vl.dat。</translation>
    </message>
</context>
<context>
    <name>CFiguresWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Days of the year</source>
        <translation>本年各天</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>密码短语:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>再次输入:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>新密码短语</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>密码短语:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>密码短语</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>密码短语最长为 %1 字节。</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>密码短语不能为空。</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>两次输入的密码短语不一致。请再输入两次。</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>密码短语错误。请重试。</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 需要图形桌面,但没有找到(未设置 DISPLAY 和 WAYLAND_DISPLAY)。
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora:VELMORA_CALENDAR=%1 不是 Velmora 认识的历法(gregorian、jalali、islamic-civil);将显示公历。
</translation>
    </message>
</context>
<context>
    <name>DayFigures</name>
    <message>
        <source>%1, %2</source>
        <translation>%1,%2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <comment>%n entry</comment>
        <translation>
            <numerusform>%n 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n 个词</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>查找内容(&amp;D):</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一个(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一个(&amp;P)</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>匹配结果</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>没有匹配的条目</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>第 %1 个,共 %n 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>%n 个条目匹配</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>今天:%1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>历史上的今天</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>往年的今天没有写过任何内容。</translation>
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
        <translation>一周前(%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>一个月前(%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>一年前(%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>找不到可以打开该网页的程序:

%1

请用网页浏览器打开。</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>每月条目数</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n 天(%1 至 %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>条目数:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>没有日历日期的条目:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>写过的天数:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>词数:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>每个条目的词数:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>最早日期:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>最近日期:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>最长连续天数:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>当前连续天数:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>关于 Velmora(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>查找(&amp;F)…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>加密日记(&amp;E)…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>更改密码短语(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>移除加密(&amp;R)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>标签(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>统计(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>历史上的今天(&amp;O)…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>正在统计标签…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n 个标签</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1;%2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>重命名标签</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>%1 的新名称(若已有同名标签,将与之合并):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 不是有效的标签。

标签由 # 后跟字母、数字、_ 或 - 组成,其中至少有一个字母。

未做任何更改。</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>没有条目需要更改:%1 在各处都已写作 %2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 已是一个标签:%2 将合并到其中。

要更改 %n 个条目吗?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>要在 %n 个条目中将 %1 重命名为 %2 吗?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 已合并到 %2:更改了 %n 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 已重命名为 %2:更改了 %n 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>显示包含以下内容的标签(&amp;S):</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>显示包含以下内容的标签</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>条目数</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>重命名(&amp;R)…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>标签状态</translation>
    </message>
</context>
</TS>
