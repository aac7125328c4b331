<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora versão 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Sobre o Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Ícone do Velmora</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>Seleção de data</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Falha ao inicializar os sockets do Windows.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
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
        <translation>Velmora v1.01 – um pequeno diário</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Entradas do diário</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Salvar em arquivo</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>Erro ao gravar o arquivo</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>O Velmora não consegue registrar suas alterações no registro ao lado de vl.dat%1.

Elas serão salvas quando você sair, mas se perderiam se o Velmora parasse antes disso.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>O vl.dat desta pasta está criptografado.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>Mesclar %1 removeria %2 das %3 entradas do seu diário.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>Mesclar e removê-las? Se sim, o diário como está agora fica guardado em vl-backups/; se não, nada é mesclado e nada é removido.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>O Velmora não consegue abrir o vl.dat desta pasta. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>O backup mais recente que abre com esta frase secreta é %1. Para usá-lo, copie-o sobre o vl.dat com o Velmora fechado.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>Nenhum backup em %1 abre com esta frase secreta.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>Versões anteriores do diário ficam guardadas em %1.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>O Velmora será fechado agora; nada foi alterado.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>A última execução do Velmora não terminou corretamente.

%n alteração foi recuperada e será salva quando você sair.</numerusform>
            <numerusform>A última execução do Velmora não terminou corretamente.

%n alterações foram recuperadas e serão salvas quando você sair.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>O Velmora encontrou alterações deixadas por uma execução anterior que não pertencem a este vl.dat, por isso não foram aplicadas.

Elas foram guardadas como %1.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>Este diário já está aberto em outro Velmora (processo %1).

Você pode continuar: o Velmora que sair por último guarda a versão do outro do vl.dat como cópia em conflito em %2.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>Este diário já está aberto em outro Velmora.

Você pode continuar: o Velmora que sair por último guarda a versão do outro do vl.dat como cópia em conflito em %1.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>O vl.dat desta pasta é grande demais para o Velmora ler: a leitura exigiria cerca de %1 MB de memória, e o Velmora pode usar %2 MB agora.

O diário é exibido vazio e o vl.dat não será alterado. Saia e inicie o Velmora novamente quando houver mais memória livre (ou com um vl.dat menor).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>O Velmora não consegue ler o vl.dat desta pasta.

O diário é exibido vazio e o vl.dat não será alterado. Saia, verifique se você tem permissão para ler o vl.dat e inicie o Velmora novamente.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>O Velmora não consegue salvar o vl.dat aqui: o arquivo ou a pasta é somente leitura.

As alterações feitas serão gravadas em um arquivo de resgate quando você sair, e o vl.dat continuará como está. Para salvar aqui, permita gravação no vl.dat e na pasta.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>A outra versão foi guardada como %1.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>Nenhuma data definida.<byte value="xd"/>
Nenhuma entrada adicionada.<byte value="xd"/>
Escolha uma data.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>Esta entrada já está na lista.<byte value="xd"/>
Deseja mesmo adicioná-la?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>Digite a frase secreta atual do diário.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>Não é possível verificar a frase secreta com o vl.dat. %1

Nada foi alterado.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>Não há memória suficiente para derivar uma chave da frase secreta.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>A criptografia tranca este diário com uma frase secreta escolhida por você. Sem ela ninguém pode abrir o diário, nem você: uma frase secreta esquecida não pode ser recuperada, nem pelo Velmora nem por ninguém.

O vl.dat é gravado criptografado imediatamente. Depois, cada backup, cópia em conflito e cópia preservada em %1 é regravada criptografada, uma a uma: a versão sem criptografia de cada uma é apagada assim que a criptografada está no disco.

Criptografar o diário?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>Criptografar diário</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>Digite a frase secreta duas vezes.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>O diário não foi criptografado.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>O diário está criptografado.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>Digite a nova frase secreta duas vezes.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>A frase secreta não foi alterada.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>A frase secreta foi alterada: a antiga não abre mais o diário nem suas cópias.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>Remover a criptografia grava o vl.dat sem criptografia imediatamente, e cada backup, cópia em conflito e cópia preservada em %1 é regravada sem criptografia: qualquer pessoa que possa ler esta pasta poderá ler o diário.

Remover a criptografia?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>Remover criptografia</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>O diário não está mais criptografado.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>O vl.dat não pôde ser lido quando o Velmora foi iniciado, por isso fica como está.

Nada foi alterado.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Nada foi alterado: %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>O vl.dat e %n cópia em %1 foram regravados.</numerusform>
            <numerusform>O vl.dat e %n cópias em %1 foram regravados.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>O vl.dat continha linhas que o Velmora não entende. O arquivo como estava foi guardado como %1.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>Estes arquivos não abrem com a chave do diário, por isso não puderam ser regravados e ficaram como estavam:</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>Este diário está criptografado, mas o relatório é uma página comum: report.htm conterá o diário sem criptografia, legível por qualquer pessoa que possa ler esta pasta.

Gravar o relatório?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>O relatório ficaria grande demais (mais de %1 MB), por isso nenhuma página foi gravada.

Verifique se títulos e textos contêm marcadores do relatório como #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>Sua página foi gerada.
Ela foi gravada em:
%1
Deseja visualizá-la?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Erro ao carregar o arquivo</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>Erro ao salvar o arquivo.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>O backup criptografado mais recente é %1. Para usá-lo, copie-o sobre o vl.dat com o Velmora fechado.</translation>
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
        <translation>Dias do ano</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Ano seguinte</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Frase secreta:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>Nova frase secreta</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Frase secreta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase secreta</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>Uma frase secreta pode ter no máximo %1 bytes.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>A frase secreta não pode ficar vazia.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>As duas frases secretas não são iguais. Digite a frase secreta duas vezes novamente.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Frase secreta incorreta. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>O %1 precisa de um ambiente gráfico, e nenhum foi encontrado (DISPLAY e WAYLAND_DISPLAY não estão definidas).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora: VELMORA_CALENDAR=%1 não é um calendário que o Velmora conheça (gregorian, jalali, islamic-civil); o gregoriano é exibido.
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
            <numerusform>%n palavra</numerusform>
            <numerusform>%n palavras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Diferenciar &amp;maiúsculas</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Ocorrências</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Procurando…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>Nenhuma entrada corresponde</translation>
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
            <numerusform>%n entrada corresponde</numerusform>
            <numerusform>%n entradas correspondem</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Hoje: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>Neste dia</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>Nada foi escrito neste dia em anos anteriores.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(há %n ano)</numerusform>
            <numerusform>(há %n anos)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>Há uma semana (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>Há um mês (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>Há um ano (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>Nenhum programa foi encontrado para abrir a página:

%1

Abra-a com um navegador.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>Entradas por mês</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n dia (de %1 a %2)</numerusform>
            <numerusform>%n dias (de %1 a %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Entradas:</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>Entradas sem data de calendário:</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>Dias com entradas:</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Palavras:</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>Palavras por entrada:</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>Primeira data:</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>Última data:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Maior sequência:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Sequência atual:</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Sobre o Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Localizar…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>&amp;Criptografar diário…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>Alterar &amp;frase secreta…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>&amp;Remover criptografia…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;Etiquetas…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>Es&amp;tatísticas…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>Neste &amp;dia…</translation>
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
        <translation>Renomear etiqueta</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>Novo nome de %1 (uma etiqueta que já tenha esse nome será mesclada com ela):</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 não é uma etiqueta válida.

Uma etiqueta é # seguido de letras, dígitos, _ ou -, sendo pelo menos um deles uma letra.

Nada foi alterado.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>Nenhuma entrada muda: %1 já está escrita como %2 em todos os lugares.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 já é uma etiqueta: %2 será mesclada com ela.

Alterar %n entrada?</numerusform>
            <numerusform>%1 já é uma etiqueta: %2 será mesclada com ela.

Alterar %n entradas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>Renomear %1 para %2 em %n entrada?</numerusform>
            <numerusform>Renomear %1 para %2 em %n entradas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 mesclada com %2: %n entrada alterada</numerusform>
            <numerusform>%1 mesclada com %2: %n entradas alteradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 renomeada para %2: %n entrada alterada</numerusform>
            <numerusform>%1 renomeada para %2: %n entradas alteradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;Mostrar etiquetas contendo:</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>Mostrar etiquetas contendo</translation>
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
        <translation>&amp;Renomear…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>Status das etiquetas</translation>
    </message>
</context>
</TS>
