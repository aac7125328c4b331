<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Velmora Version 1.0</source>
        <translation>Velmora version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Icône de Velmora</translation>
    </message>
</context>
<context>
    <name>CDateSelectDlg</name>
    <message>
        <source>Return</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Date Selection</source>
        <translation>Choix de la date</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>CDiaryApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>L&apos;initialisation des sockets Windows a échoué.</translation>
    </message>
</context>
<context>
    <name>CDiaryDlg</name>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Entrées :</translation>
    </message>
    <message>
        <source>Velmora v1.01 - a small diary</source>
        <translation>Velmora v1.01 – un petit journal</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Entrées du journal</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Error Writing File</source>
        <translation>Erreur d&apos;écriture du fichier</translation>
    </message>
    <message>
        <source>Velmora cannot record your changes in its journal beside vl.dat%1.

They will be saved when you quit, but would be lost if Velmora stopped before that.</source>
        <translation>Velmora ne peut pas consigner vos modifications dans son journal à côté de vl.dat%1.

Elles seront enregistrées quand vous quitterez, mais seraient perdues si Velmora s’arrêtait avant.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is encrypted.</source>
        <translation>vl.dat est chiffré dans ce dossier.</translation>
    </message>
    <message>
        <source>Merging %1 would remove %2 of the %3 entries of your diary.</source>
        <translation>Fusionner %1 supprimerait %2 des %3 entrées de votre journal.</translation>
    </message>
    <message>
        <source>Merge and remove them? If you do, the diary as it is now is kept in vl-backups/; if you do not, nothing is merged and nothing removed.</source>
        <translation>Fusionner et les supprimer ? Si oui, le journal dans son état actuel est conservé dans vl-backups/ ; sinon, rien n’est fusionné ni supprimé.</translation>
    </message>
    <message>
        <source>Velmora cannot open vl.dat in this folder. %1</source>
        <translation>Velmora ne peut pas ouvrir vl.dat dans ce dossier. %1</translation>
    </message>
    <message>
        <source>The newest backup that opens with this passphrase is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>La sauvegarde la plus récente qui s’ouvre avec cette phrase de passe est %1. Pour l’utiliser, copiez-la sur vl.dat pendant que Velmora est fermé.</translation>
    </message>
    <message>
        <source>No backup in %1 opens with this passphrase.</source>
        <translation>Aucune sauvegarde dans %1 ne s’ouvre avec cette phrase de passe.</translation>
    </message>
    <message>
        <source>Earlier versions of the diary are kept in %1.</source>
        <translation>Les versions antérieures du journal sont conservées dans %1.</translation>
    </message>
    <message>
        <source>Velmora ends now; nothing was changed.</source>
        <translation>Velmora se ferme maintenant ; rien n’a été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>The last run of Velmora did not end properly.

%n changes were recovered and will be saved when you quit.</source>
        <comment>The last run of Velmora did not end properly.

%n change was recovered and will be saved when you quit.</comment>
        <translation>
            <numerusform>La dernière session de Velmora ne s’est pas terminée correctement.

%n modification a été récupérée et sera enregistrée quand vous quitterez.</numerusform>
            <numerusform>La dernière session de Velmora ne s’est pas terminée correctement.

%n modifications ont été récupérées et seront enregistrées quand vous quitterez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Velmora found changes left by an earlier run that do not belong to this vl.dat, so they were not applied.

They were kept as %1.</source>
        <translation>Velmora a trouvé des modifications laissées par une session précédente qui n’appartiennent pas à ce vl.dat ; elles n’ont donc pas été appliquées.

Elles ont été conservées sous %1.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora (process %1).

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %2.</source>
        <translation>Ce journal est déjà ouvert dans un autre Velmora (processus %1).

Vous pouvez continuer : le Velmora qui quitte en dernier conserve la version de l’autre de vl.dat comme copie de conflit dans %2.</translation>
    </message>
    <message>
        <source>This diary is already open in another Velmora.

You can go on: whichever Velmora quits last keeps the other&apos;s version of vl.dat as a conflict copy in %1.</source>
        <translation>Ce journal est déjà ouvert dans un autre Velmora.

Vous pouvez continuer : le Velmora qui quitte en dernier conserve la version de l’autre de vl.dat comme copie de conflit dans %1.</translation>
    </message>
    <message>
        <source>vl.dat in this folder is too large for Velmora to read: reading it would take about %1 MB of memory, and Velmora may use %2 MB now.

The diary is shown empty, and vl.dat will not be changed. Quit, and start Velmora again when more memory is free (or with a smaller vl.dat).</source>
        <translation>vl.dat est trop volumineux dans ce dossier pour que Velmora le lise : la lecture demanderait environ %1 Mo de mémoire, et Velmora peut en utiliser %2 Mo maintenant.

Le journal est affiché vide et vl.dat ne sera pas modifié. Quittez, puis relancez Velmora quand plus de mémoire sera libre (ou avec un vl.dat plus petit).</translation>
    </message>
    <message>
        <source>Velmora cannot read vl.dat in this folder.

The diary is shown empty, and vl.dat will not be changed. Quit, make sure vl.dat is a file you may read, and start Velmora again.</source>
        <translation>Velmora ne peut pas lire vl.dat dans ce dossier.

Le journal est affiché vide et vl.dat ne sera pas modifié. Quittez, vérifiez que vous avez le droit de lire vl.dat, puis relancez Velmora.</translation>
    </message>
    <message>
        <source>Velmora cannot save vl.dat here: the file or its folder is read-only.

Changes you make are written to a rescue file when you quit, and vl.dat stays as it is. To save here, make vl.dat and its folder writable.</source>
        <translation>Velmora ne peut pas enregistrer vl.dat ici : le fichier ou son dossier est en lecture seule.

Vos modifications seront écrites dans un fichier de secours quand vous quitterez, et vl.dat restera tel quel. Pour enregistrer ici, rendez vl.dat et son dossier accessibles en écriture.</translation>
    </message>
    <message>
        <source>The other version was kept as %1.</source>
        <translation>L’autre version a été conservée sous %1.</translation>
    </message>
    <message>
        <source>No Date Set.<byte value="xd"/>
No entry added.<byte value="xd"/>
Please add a date.</source>
        <translation>Aucune date choisie.<byte value="xd"/>
Aucune entrée ajoutée.<byte value="xd"/>
Veuillez choisir une date.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This entry is already in the list.<byte value="xd"/>
Do you really want to add this item?</source>
        <translation>Cette entrée figure déjà dans la liste.<byte value="xd"/>
Voulez-vous vraiment l’ajouter ?</translation>
    </message>
    <message>
        <source>Type the diary&apos;s current passphrase.</source>
        <translation>Saisissez la phrase de passe actuelle du journal.</translation>
    </message>
    <message>
        <source>The passphrase cannot be checked against vl.dat. %1

Nothing was changed.</source>
        <translation>La phrase de passe ne peut pas être vérifiée sur vl.dat. %1

Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>There is not enough memory to derive a key from the passphrase.

%1</source>
        <translation>Il n’y a pas assez de mémoire pour dériver une clé de la phrase de passe.

%1</translation>
    </message>
    <message>
        <source>Encrypting locks this diary with a passphrase you choose. Without it nobody can open the diary, you included: a forgotten passphrase cannot be recovered, by Velmora or by anyone else.

vl.dat is written encrypted at once. Then every backup, conflict and preserved copy in %1 is rewritten encrypted, one by one: the unencrypted version of each goes once its encrypted version is on disk.

Encrypt the diary?</source>
        <translation>Le chiffrement verrouille ce journal avec une phrase de passe de votre choix. Sans elle, personne ne peut ouvrir le journal, vous compris : une phrase de passe oubliée ne peut être retrouvée ni par Velmora ni par quiconque.

vl.dat est aussitôt écrit chiffré. Puis chaque sauvegarde, copie de conflit et copie conservée dans %1 est réécrite chiffrée, l’une après l’autre : la version non chiffrée de chacune disparaît dès que sa version chiffrée est sur le disque.

Chiffrer le journal ?</translation>
    </message>
    <message>
        <source>Encrypt Diary</source>
        <translation>Chiffrer le journal</translation>
    </message>
    <message>
        <source>Type the passphrase twice.</source>
        <translation>Saisissez deux fois la phrase de passe.</translation>
    </message>
    <message>
        <source>The diary was not encrypted.</source>
        <translation>Le journal n’a pas été chiffré.</translation>
    </message>
    <message>
        <source>The diary is encrypted.</source>
        <translation>Le journal est chiffré.</translation>
    </message>
    <message>
        <source>Type the new passphrase twice.</source>
        <translation>Saisissez deux fois la nouvelle phrase de passe.</translation>
    </message>
    <message>
        <source>The passphrase was not changed.</source>
        <translation>La phrase de passe n’a pas été changée.</translation>
    </message>
    <message>
        <source>The passphrase is changed: the old one no longer opens the diary or its copies.</source>
        <translation>La phrase de passe est changée : l’ancienne n’ouvre plus le journal ni ses copies.</translation>
    </message>
    <message>
        <source>Removing the encryption writes vl.dat unencrypted at once, and every backup, conflict and preserved copy in %1 is rewritten unencrypted: anyone who can read this folder can then read the diary.

Remove the encryption?</source>
        <translation>Retirer le chiffrement écrit aussitôt vl.dat en clair, et chaque sauvegarde, copie de conflit et copie conservée dans %1 est réécrite en clair : quiconque peut lire ce dossier pourra alors lire le journal.

Retirer le chiffrement ?</translation>
    </message>
    <message>
        <source>Remove Encryption</source>
        <translation>Retirer le chiffrement</translation>
    </message>
    <message>
        <source>The diary is no longer encrypted.</source>
        <translation>Le journal n’est plus chiffré.</translation>
    </message>
    <message>
        <source>vl.dat could not be read when Velmora started, so it is left as it is.

Nothing was changed.</source>
        <translation>vl.dat n’a pas pu être lu au démarrage de Velmora ; il est donc laissé tel quel.

Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Rien n’a été modifié : %1.</translation>
    </message>
    <message numerus="yes">
        <source>vl.dat and %n copies in %1 were rewritten.</source>
        <comment>vl.dat and %n copy in %1 were rewritten.</comment>
        <translation>
            <numerusform>vl.dat et %n copie dans %1 ont été réécrits.</numerusform>
            <numerusform>vl.dat et %n copies dans %1 ont été réécrits.</numerusform>
        </translation>
    </message>
    <message>
        <source>vl.dat held lines that Velmora does not understand. The file as it was has been kept as %1.</source>
        <translation>vl.dat contenait des lignes que Velmora ne comprend pas. Le fichier tel qu’il était a été conservé sous %1.</translation>
    </message>
    <message>
        <source>These files do not open with the diary&apos;s key, so they could not be rewritten and were left as they are:</source>
        <translation>Ces fichiers ne s’ouvrent pas avec la clé du journal ; ils n’ont donc pas pu être réécrits et ont été laissés tels quels :</translation>
    </message>
    <message>
        <source>This diary is encrypted, but the report is a plain page: report.htm will hold the diary unencrypted, readable by anyone who can read this folder.

Write the report?</source>
        <translation>Ce journal est chiffré, mais le rapport est une simple page : report.htm contiendra le journal en clair, lisible par quiconque peut lire ce dossier.

Écrire le rapport ?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The report would be too large (more than %1 MB), so no page was written.

Check titles and texts for report placeholders such as #TEXT#.</source>
        <translation>Le rapport serait trop volumineux (plus de %1 Mo) ; aucune page n’a donc été écrite.

Vérifiez que les titres et les textes ne contiennent pas de balises du rapport comme #TEXT#.</translation>
    </message>
    <message>
        <source>Your Page Has Been Generated.
Your page was written to:
%1
Would you like to view it?</source>
        <translation>Votre page a été créée.
Elle a été écrite dans :
%1
Voulez-vous l’afficher ?</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Erreur de chargement du fichier</translation>
    </message>
    <message>
        <source>Error Saving File.</source>
        <translation>Erreur d’enregistrement du fichier.</translation>
    </message>
    <message>
        <source>The newest encrypted backup is %1. To use it, copy it over vl.dat while Velmora is closed.</source>
        <translation>La sauvegarde chiffrée la plus récente est %1. Pour l’utiliser, copiez-la sur vl.dat pendant que Velmora est fermé.</translation>
    </message>
</context>
<context>
    <name>CFiguresWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Days of the year</source>
        <translation>Jours de l’année</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
</context>
<context>
    <name>CNewPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Phrase de passe :</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Confirmation :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Passphrase</source>
        <translation>Nouvelle phrase de passe</translation>
    </message>
</context>
<context>
    <name>CPassphraseDlg</name>
    <message>
        <source>Passphrase:</source>
        <translation>Phrase de passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Phrase de passe</translation>
    </message>
    <message>
        <source>A passphrase may be at most %1 bytes long.</source>
        <translation>Une phrase de passe peut compter au plus %1 octets.</translation>
    </message>
    <message>
        <source>The passphrase cannot be empty.</source>
        <translation>La phrase de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same. Type the passphrase twice again.</source>
        <translation>Les deux phrases de passe diffèrent. Saisissez de nouveau deux fois la phrase de passe.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Phrase de passe incorrecte. Réessayez.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>%1 needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).
</source>
        <translation>%1 a besoin d’un bureau graphique, et aucun n’a été trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définis).
</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>CalendarChoice</name>
    <message>
        <source>velmora: VELMORA_CALENDAR=%1 is not a calendar Velmora knows (gregorian, jalali, islamic-civil); the Gregorian one is shown.
</source>
        <translation>velmora : VELMORA_CALENDAR=%1 n’est pas un calendrier connu de Velmora (gregorian, jalali, islamic-civil) ; le calendrier grégorien est affiché.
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
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <comment>%n word</comment>
        <translation>
            <numerusform>%n mot</numerusform>
            <numerusform>%n mots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>Aucune entrée ne correspond</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <comment>%1 of %n entry</comment>
        <translation>
            <numerusform>%1 sur %n entrée</numerusform>
            <numerusform>%1 sur %n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries match</source>
        <comment>%n entry matches</comment>
        <translation>
            <numerusform>%n entrée correspond</numerusform>
            <numerusform>%n entrées correspondent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Aujourd’hui : %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
</context>
<context>
    <name>OnThisDayWindow</name>
    <message>
        <source>On this day</source>
        <translation>Ce jour-là</translation>
    </message>
    <message>
        <source>Nothing was written on this day in earlier years.</source>
        <translation>Rien n’a été écrit ce jour-là les années précédentes.</translation>
    </message>
    <message numerus="yes">
        <source>(%n years ago)</source>
        <comment>(%n year ago)</comment>
        <translation>
            <numerusform>(il y a %n an)</numerusform>
            <numerusform>(il y a %n ans)</numerusform>
        </translation>
    </message>
    <message>
        <source>A week ago (%1)</source>
        <translation>Il y a une semaine (%1)</translation>
    </message>
    <message>
        <source>A month ago (%1)</source>
        <translation>Il y a un mois (%1)</translation>
    </message>
    <message>
        <source>A year ago (%1)</source>
        <translation>Il y a un an (%1)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>No program was found to open the page:

%1

Open it with a web browser.</source>
        <translation>Aucun programme n’a été trouvé pour ouvrir la page :

%1

Ouvrez-la avec un navigateur web.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>Entrées par mois</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message numerus="yes">
        <source>%n days (%1 to %2)</source>
        <comment>%n day (%1 to %2)</comment>
        <translation>
            <numerusform>%n jour (du %1 au %2)</numerusform>
            <numerusform>%n jours (du %1 au %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Entrées :</translation>
    </message>
    <message>
        <source>Entries without a calendar date:</source>
        <translation>Entrées sans date de calendrier :</translation>
    </message>
    <message>
        <source>Days written:</source>
        <translation>Jours avec des entrées :</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Mots :</translation>
    </message>
    <message>
        <source>Words per entry:</source>
        <translation>Mots par entrée :</translation>
    </message>
    <message>
        <source>First date:</source>
        <translation>Première date :</translation>
    </message>
    <message>
        <source>Last date:</source>
        <translation>Dernière date :</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Plus longue série :</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Série en cours :</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;À propos de Velmora…</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Rechercher…	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary...</source>
        <translation>&amp;Chiffrer le journal…</translation>
    </message>
    <message>
        <source>Change &amp;Passphrase...</source>
        <translation>Changer la phrase de &amp;passe…</translation>
    </message>
    <message>
        <source>&amp;Remove Encryption...</source>
        <translation>Retirer le c&amp;hiffrement…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>É&amp;tiquettes…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques…</translation>
    </message>
    <message>
        <source>&amp;On this day...</source>
        <translation>Ce &amp;jour-là…</translation>
    </message>
</context>
<context>
    <name>TagsWindow</name>
    <message>
        <source>Counting tags...</source>
        <translation>Comptage des étiquettes…</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <comment>%n tag</comment>
        <translation>
            <numerusform>%n étiquette</numerusform>
            <numerusform>%n étiquettes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The status line: the count of tags; what the last rename did.</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Renommer l’étiquette</translation>
    </message>
    <message>
        <source>New name of %1 (a tag of that name already there merges with it):</source>
        <translation>Nouveau nom de %1 (une étiquette de ce nom qui existe déjà fusionnera avec elle) :</translation>
    </message>
    <message>
        <source>%1 is not a valid tag.

A tag is # followed by letters, digits, _ or -, at least one of them a letter.

Nothing was changed.</source>
        <translation>%1 n’est pas une étiquette valide.

Une étiquette est un # suivi de lettres, de chiffres, de _ ou de -, dont au moins une lettre.

Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>No entry changes: %1 is spelt %2 everywhere already.</source>
        <translation>Aucune entrée ne change : %1 s’écrit déjà %2 partout.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is a tag already: %2 will be merged into it.

Change %n entries?</source>
        <comment>%1 is a tag already: %2 will be merged into it.

Change %n entry?</comment>
        <translation>
            <numerusform>%1 est déjà une étiquette : %2 y sera fusionnée.

Modifier %n entrée ?</numerusform>
            <numerusform>%1 est déjà une étiquette : %2 y sera fusionnée.

Modifier %n entrées ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rename %1 to %2 in %n entries?</source>
        <comment>Rename %1 to %2 in %n entry?</comment>
        <translation>
            <numerusform>Renommer %1 en %2 dans %n entrée ?</numerusform>
            <numerusform>Renommer %1 en %2 dans %n entrées ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 merged into %2: %n entries changed</source>
        <comment>%1 merged into %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 fusionnée dans %2 : %n entrée modifiée</numerusform>
            <numerusform>%1 fusionnée dans %2 : %n entrées modifiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 renamed to %2: %n entries changed</source>
        <comment>%1 renamed to %2: %n entry changed</comment>
        <translation>
            <numerusform>%1 renommée en %2 : %n entrée modifiée</numerusform>
            <numerusform>%1 renommée en %2 : %n entrées modifiées</numerusform>
        </translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>&amp;Show tags containing:</source>
        <translation>&amp;Afficher les étiquettes contenant :</translation>
    </message>
    <message>
        <source>Show tags containing</source>
        <translation>Afficher les étiquettes contenant</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>Tag status</source>
        <translation>État des étiquettes</translation>
    </message>
</context>
</TS>
