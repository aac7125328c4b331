<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora 버전 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Velmora 정보</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Velmora 아이콘</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>달력</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Windows 소켓을 초기화하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>날짜:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>본문:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>항목 수:</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 - 작은 일기장</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>일기 항목</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>파일 쓰기 오류</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora가 vl.dat 옆의 저널에 변경 사항을 기록할 수 없습니다%1.

변경 사항은 끝낼 때 저장되지만, 그 전에 Velmora가 멈추면 사라집니다.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>이 폴더의 vl.dat는 암호화되어 있습니다.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>%1을(를) 병합하면 일기의 항목 %3개 중 %2개가 삭제됩니다.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>병합하고 삭제할까요? 그렇게 하면 지금 상태의 일기가 vl-backups/에 보관되고, 그렇지 않으면 아무것도 병합하거나 삭제하지 않습니다.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora가 이 폴더의 vl.dat를 열 수 없습니다. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>이 암호 문구로 열리는 가장 최근 백업은 %1입니다. 사용하려면 Velmora를 닫은 상태에서 vl.dat 위에 복사하십시오.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>%1에 이 암호 문구로 열리는 백업이 없습니다.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>일기의 이전 버전은 %1에 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora를 지금 끝냅니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>지난번 Velmora 실행이 제대로 끝나지 않았습니다.

변경 사항 %n개를 복구했으며 끝낼 때 저장합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora가 이전 실행에서 남은, 이 vl.dat에 속하지 않는 변경 사항을 찾았으므로 적용하지 않았습니다.

이 변경 사항은 %1(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>이 일기는 이미 다른 Velmora(프로세스 %1)에서 열려 있습니다.

계속할 수 있습니다. 마지막으로 끝나는 Velmora가 다른 쪽의 vl.dat 버전을 %2에 충돌 사본으로 보관합니다.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>이 일기는 이미 다른 Velmora에서 열려 있습니다.

계속할 수 있습니다. 마지막으로 끝나는 Velmora가 다른 쪽의 vl.dat 버전을 %1에 충돌 사본으로 보관합니다.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>이 폴더의 vl.dat는 Velmora가 읽기에 너무 큽니다. 읽으려면 약 %1MB의 메모리가 필요한데, Velmora는 지금 %2MB를 쓸 수 있습니다.

일기는 빈 상태로 표시되며 vl.dat는 바뀌지 않습니다. 끝낸 다음 메모리가 더 확보되면(또는 더 작은 vl.dat로) Velmora를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora가 이 폴더의 vl.dat를 읽을 수 없습니다.

일기는 빈 상태로 표시되며 vl.dat는 바뀌지 않습니다. 끝낸 다음 vl.dat를 읽을 권한이 있는지 확인하고 Velmora를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora가 여기에 vl.dat를 저장할 수 없습니다. 파일 또는 폴더가 읽기 전용입니다.

변경 사항은 끝낼 때 구조 파일에 기록되며 vl.dat는 그대로 남습니다. 여기에 저장하려면 vl.dat와 폴더를 쓰기 가능하게 하십시오.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>다른 버전은 %1(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>날짜가 정해지지 않았습니다.<byte value="xd"/>
항목을 추가하지 않았습니다.<byte value="xd"/>
날짜를 선택하십시오.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>이 항목은 이미 목록에 있습니다.<byte value="xd"/>
정말 추가할까요?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>일기의 현재 암호 문구를 입력하십시오.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>vl.dat로 암호 문구를 확인할 수 없습니다. %1

아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>암호 문구에서 키를 만들 메모리가 부족합니다.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>암호화하면 이 일기가 직접 고른 암호 문구로 잠깁니다. 암호 문구가 없으면 본인을 포함해 누구도 일기를 열 수 없습니다. 잊어버린 암호 문구는 Velmora도, 다른 누구도 되찾을 수 없습니다.

vl.dat는 즉시 암호화되어 기록됩니다. 이어서 %1에 있는 모든 백업, 충돌 사본, 보존 사본이 하나씩 암호화되어 다시 기록되며, 각각 암호화된 버전이 디스크에 기록되는 즉시 암호화되지 않은 버전은 지워집니다.

일기를 암호화할까요?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>일기 암호화</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>암호 문구를 두 번 입력하십시오.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>일기를 암호화하지 않았습니다.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>일기를 암호화했습니다.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>새 암호 문구를 두 번 입력하십시오.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>암호 문구를 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>암호 문구를 바꿨습니다. 이전 암호 문구로는 더 이상 일기와 사본을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>암호화를 해제하면 vl.dat가 즉시 암호화 없이 기록되고, %1에 있는 모든 백업, 충돌 사본, 보존 사본도 암호화 없이 다시 기록됩니다. 이 폴더를 읽을 수 있는 사람은 누구나 일기를 읽을 수 있게 됩니다.

암호화를 해제할까요?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>암호화 해제</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>일기의 암호화를 해제했습니다.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>Velmora를 시작할 때 vl.dat를 읽을 수 없었으므로 그대로 둡니다.

아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>아무것도 바뀌지 않았습니다: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat와 %1의 사본 %n개를 다시 기록했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat에 Velmora가 이해하지 못하는 줄이 있었습니다. 원래 파일은 %1(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>다음 파일은 일기의 키로 열리지 않아 다시 기록하지 못하고 그대로 두었습니다:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>이 일기는 암호화되어 있지만 보고서는 일반 페이지입니다. report.htm에는 암호화되지 않은 일기가 들어가며, 이 폴더를 읽을 수 있는 사람은 누구나 읽을 수 있습니다.

보고서를 만들까요?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>본문</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>보고서가 너무 커지므로(%1MB 초과) 페이지를 만들지 않았습니다.

제목과 본문에 #TEXT# 같은 보고서 자리 표시자가 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>페이지를 만들었습니다.
저장 위치:
%1
지금 볼까요?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>파일 불러오기 오류</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>파일 저장 오류.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>가장 최근의 암호화된 백업은 %1입니다. 사용하려면 Velmora를 닫은 상태에서 vl.dat 위에 복사하십시오.</translation>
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
        <translation>연중 날짜</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>이전 연도</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>다음 연도</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>암호 문구:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>다시 입력:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>새 암호 문구</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>암호 문구:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>암호 문구</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>암호 문구는 최대 %1바이트까지 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>암호 문구는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>두 암호 문구가 같지 않습니다. 암호 문구를 다시 두 번 입력하십시오.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>암호 문구가 틀렸습니다. 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1에는 그래픽 데스크톱이 필요한데 찾지 못했습니다(DISPLAY와 WAYLAND_DISPLAY가 설정되어 있지 않음).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1은(는) Velmora가 아는 달력이 아닙니다(gregorian, jalali, islamic-civil). 그레고리력을 표시합니다.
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
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>단어 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>찾을 내용(&amp;D):</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>대/소문자 구분(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>이전(&amp;P)</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>일치 항목</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>찾는 중…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>일치하는 항목이 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%n개 중 %1번째</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>항목 %n개가 일치합니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>오늘: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>과거의 오늘</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>지난 몇 해 동안 오늘 날짜에 작성된 내용이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(%n년 전)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>1주 전 (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>1개월 전 (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>1년 전 (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>페이지를 열 프로그램을 찾지 못했습니다:

%1

웹 브라우저로 여십시오.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>월별 항목 수</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n일 (%1~%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>항목:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>달력 날짜가 없는 항목:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>작성한 날:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>단어:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>항목당 단어:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>첫 날짜:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>마지막 날짜:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>최장 연속 기록:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>현재 연속 기록:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>Velmora 정보(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>찾기(&amp;F)…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>일기 암호화(&amp;E)…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>암호 문구 바꾸기(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>암호화 해제(&amp;R)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>태그(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>통계(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>과거의 오늘(&amp;O)…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>태그 세는 중…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>태그 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>태그 이름 바꾸기</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>%1의 새 이름(같은 이름의 태그가 이미 있으면 그 태그와 합쳐집니다):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1은(는) 올바른 태그가 아닙니다.

태그는 # 뒤에 문자, 숫자, _ 또는 -가 오는 것이며, 그중 하나 이상은 문자여야 합니다.

아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>바뀌는 항목이 없습니다. %1은(는) 이미 모든 곳에서 %2(으)로 쓰여 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1은(는) 이미 있는 태그입니다. %2이(가) 이 태그에 합쳐집니다.

항목 %n개를 바꾸시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>항목 %n개에서 %1의 이름을 %2(으)로 바꾸시겠습니까?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1을(를) %2에 합침: 항목 %n개 바뀜</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1의 이름을 %2(으)로 바꿈: 항목 %n개 바뀜</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>다음을 포함하는 태그 표시(&amp;S):</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>다음을 포함하는 태그 표시</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>항목 수</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>이름 바꾸기(&amp;R)…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>태그 상태</translation>
    </message>
</context>
</TS>
