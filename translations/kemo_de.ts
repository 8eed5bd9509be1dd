<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>
Version %1, under the MIT License. The fonts are under the SIL Open Font License 1.1.</source>
        <translation>
Version %1, unter der MIT-Lizenz. Die Schriften stehen unter der SIL Open Font License 1.1.</translation>
    </message>
</context>
<context>
    <name>CExportDlg</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Web pages that play the lessons (HTML)</source>
        <translation>Webseiten, die die Lektionen abspielen (HTML)</translation>
    </message>
    <message>
        <source>Printable handout (PDF)</source>
        <translation>Druckbares Handout (PDF)</translation>
    </message>
    <message>
        <source>Animations (GIF)</source>
        <translation>Animationen (GIF)</translation>
    </message>
    <message>
        <source>Every frame as a picture (PNG)</source>
        <translation>Jedes Einzelbild als Bild (PNG)</translation>
    </message>
    <message>
        <source>This lesson: %1</source>
        <translation>Diese Lektion: %1</translation>
    </message>
    <message>
        <source>The whole course</source>
        <translation>Der ganze Kurs</translation>
    </message>
    <message>
        <source>Each lesson&apos;s whole picture</source>
        <translation>Das ganze Bild jeder Lektion</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen …</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Lessons:</source>
        <translation>&amp;Lektionen:</translation>
    </message>
    <message>
        <source>Picture &amp;size:</source>
        <translation>Bild&amp;größe:</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>Choose a folder to export into.</source>
        <translation>Wählen Sie einen Ordner, in den exportiert wird.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Exported into %1.</source>
        <translation>Exportiert nach %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>Der Export wurde abgebrochen; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The export failed: %1.</source>
        <translation>Der Export ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Light, for printing in black and white</source>
        <translation>Hell, für den Schwarzweißdruck</translation>
    </message>
    <message>
        <source>The lessons&apos; own colours</source>
        <translation>Die eigenen Farben der Lektionen</translation>
    </message>
    <message>
        <source>Handout colours:</source>
        <translation>Farben des Handouts:</translation>
    </message>
</context>
<context>
    <name>CKemoCommandLine</name>
    <message>
        <source>Pexa Intro to C++ Programming: an animated tutorial of C++.</source>
        <translation>Pexa Intro to C++ Programming: ein animierter Lehrgang in C++.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A document to open in the window; with --dump-storyboard or --export, a lesson NAME.</source>
        <translation>Ein Dokument, das im Fenster geöffnet wird; mit --dump-storyboard oder --export der NAME einer Lektion.</translation>
    </message>
    <message>
        <source>[FILE|NAME]</source>
        <translation>[DATEI|NAME]</translation>
    </message>
    <message>
        <source>--run goes with --check FILE.</source>
        <translation>--run gehört zu --check DATEI.</translation>
    </message>
    <message>
        <source>--help and --version stand alone; they take no other option or argument.</source>
        <translation>--help und --version stehen allein; sie nehmen keine weitere Option und kein Argument.</translation>
    </message>
    <message>
        <source>Too many arguments: %1.</source>
        <translation>Zu viele Argumente: %1.</translation>
    </message>
    <message>
        <source>--%1 goes with --export.</source>
        <translation>--%1 gehört zu --export.</translation>
    </message>
    <message>
        <source>--%1 goes with --trace.</source>
        <translation>--%1 gehört zu --trace.</translation>
    </message>
    <message>
        <source>--%1 takes no other argument: %2.</source>
        <translation>--%1 nimmt kein weiteres Argument: %2.</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>Datei nicht gefunden: %1.</translation>
    </message>
    <message>
        <source>Print the course: chapter, lesson, title and steps, one lesson per line, tab-separated.</source>
        <translation>Den Kurs ausgeben: Kapitel, Lektion, Titel und Schritte, eine Lektion pro Zeile, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>Print the built storyboard of the lesson NAME (all lessons when no NAME is given) as JSON.</source>
        <translation>Das erstellte Storyboard der Lektion NAME (ohne NAME aller Lektionen) als JSON ausgeben.</translation>
    </message>
    <message>
        <source>Render the lesson NAME (all lessons when no NAME is given) as the canvas shows it, step by step and tick by tick, into files under DIR in the --format chosen.</source>
        <translation>Die Lektion NAME (ohne NAME alle Lektionen) so zeichnen, wie die Zeichenfläche sie zeigt, Schritt für Schritt und Takt für Takt, in Dateien unter ORDNER im gewählten --format.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Canvas size for --export, WIDTHxHEIGHT, each from 1 to 10000 (default: each lesson&apos;s whole picture, at least 800x466; --size 800x466 gives the canvas&apos;s first size to every lesson).</source>
        <translation>Größe der Zeichenfläche für --export, BREITExHÖHE, jeweils von 1 bis 10000 (Vorgabe: das ganze Bild jeder Lektion, mindestens 800x466; --size 800x466 gibt jeder Lektion die Anfangsgröße der Zeichenfläche).</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>BxH</translation>
    </message>
    <message>
        <source>Check the lesson file FILE: every error and warning as file:line:column: message; exit 1 on errors.</source>
        <translation>Die Lektionsdatei DATEI prüfen: jeder Fehler und jede Warnung als Datei:Zeile:Spalte: Meldung; bei Fehlern Exit-Status 1.</translation>
    </message>
    <message>
        <source>With --check: also compile and run the programs the lessons give (g++ and gdb) and compare them with what the lessons show.</source>
        <translation>Mit --check: auch die Programme der Lektionen übersetzen und ausführen (g++ und gdb) und mit dem vergleichen, was die Lektionen zeigen.</translation>
    </message>
    <message>
        <source>Add the lessons of the lesson file FILE after the built-in ones for --list, --dump-storyboard and --export (may be repeated).</source>
        <translation>Die Lektionen der Lektionsdatei DATEI nach den eingebauten für --list, --dump-storyboard und --export hinzufügen (mehrfach möglich).</translation>
    </message>
    <message>
        <source>Compile the C++ program FILE with g++ and trace it line by line under gdb, in a sandbox; the traced lesson is what --dump-storyboard, --export and --to-lesson work on (printed as lesson text alone).</source>
        <translation>Das C++-Programm DATEI mit g++ übersetzen und unter gdb Zeile für Zeile in einer Sandbox verfolgen; mit der aufgezeichneten Lektion arbeiten --dump-storyboard, --export und --to-lesson (allein als Lektionstext ausgegeben).</translation>
    </message>
    <message>
        <source>The standard input of the program --trace runs (none when not given).</source>
        <translation>Die Standardeingabe des Programms, das --trace ausführt (ohne Angabe keine).</translation>
    </message>
    <message>
        <source>With --trace: write the traced lesson as a lesson file OUT that replays it.</source>
        <translation>Mit --trace: die aufgezeichnete Lektion als Lektionsdatei ZIEL schreiben, die sie wiedergibt.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>ZIEL</translation>
    </message>
    <message>
        <source>Register the program and its documents with the desktop for this user, as the window does when no installed package provides them, then quit.</source>
        <translation>Das Programm und seine Dokumente für diesen Benutzer beim Desktop anmelden, wie es das Fenster tut, wenn kein installiertes Paket sie bereitstellt, und dann beenden.</translation>
    </message>
    <message>
        <source>Remove what the program registered with the desktop for this user, then quit.</source>
        <translation>Entfernen, was das Programm für diesen Benutzer beim Desktop angemeldet hat, und dann beenden.</translation>
    </message>
    <message>
        <source>The colours of the pictures in the handout of --format pdf: original (default), the lessons&apos; own; or light, the pictures&apos; background white for printing in black and white.</source>
        <translation>Die Farben der Bilder im Handout von --format pdf: original (Vorgabe), die eigenen Farben der Lektionen; oder light, der Hintergrund der Bilder weiß für den Schwarzweißdruck.</translation>
    </message>
    <message>
        <source>COLORS</source>
        <translation>FARBEN</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Removed the desktop entry %1 (it ran %2): the installed package provides the entry and the document type.</source>
        <translation>Desktop-Eintrag %1 entfernt (er startete %2): Das installierte Paket stellt den Eintrag und den Dokumenttyp bereit.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>The program cannot be traced:
</source>
        <translation>Das Programm kann nicht verfolgt werden:
</translation>
    </message>
    <message>
        <source>The lessons cannot be opened:
</source>
        <translation>Die Lektionen können nicht geöffnet werden:
</translation>
    </message>
    <message>
        <source>The traced lesson is saved as a lesson file: choose Save As and a name ending in .lesson.</source>
        <translation>Die aufgezeichnete Lektion wird als Lektionsdatei gespeichert: Wählen Sie „Speichern unter“ und einen Namen, der auf .lesson endet.</translation>
    </message>
    <message>
        <source>The document cannot be saved:
</source>
        <translation>Das Dokument kann nicht gespeichert werden:
</translation>
    </message>
    <message>
        <source>Tracing %1 again...</source>
        <translation>%1 wird erneut verfolgt …</translation>
    </message>
    <message>
        <source>Program not traced again: </source>
        <translation>Programm nicht erneut verfolgt: </translation>
    </message>
    <message>
        <source>Traced again %1, shown %2 ms after it compiled</source>
        <translation>%1 erneut verfolgt, %2 ms nach dem Übersetzen angezeigt</translation>
    </message>
    <message>
        <source>Lesson file not reloaded: </source>
        <translation>Lektionsdatei nicht neu geladen: </translation>
    </message>
    <message>
        <source>Program input</source>
        <translation>Programmeingabe</translation>
    </message>
    <message>
        <source>%1 reads input. Type what it should read, as you would at the console:</source>
        <translation>%1 liest Eingaben. Geben Sie ein, was es lesen soll, wie Sie es an der Konsole tun würden:</translation>
    </message>
    <message>
        <source>Tracing %1...</source>
        <translation>%1 wird verfolgt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tracing %1: %2 steps</source>
        <translation>%1 wird verfolgt: %2 Schritte</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>there is not enough memory for a picture of %1x%2 pixels; choose a smaller size</source>
        <translation>Es ist nicht genug Speicher für ein Bild von %1x%2 Pixeln frei; wählen Sie eine kleinere Größe</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Format of --export: png (default) writes every tick of every step as a picture; html writes DIR/index.html and one web page per lesson that plays the lessons; gif writes one looping animation per step and one per lesson; pdf writes one printable handout per lesson, and course.pdf for the whole course. While it works, a progress line goes to standard error when that is a terminal.</source>
        <translation>Format von --export: png (Vorgabe) schreibt jeden Takt jedes Schritts als Bild; html schreibt ORDNER/index.html und je Lektion eine Webseite, die die Lektionen abspielt; gif schreibt eine Endlos-Animation je Schritt und eine je Lektion; pdf schreibt ein druckbares Handout je Lektion und course.pdf für den ganzen Kurs. Während der Arbeit geht eine Fortschrittszeile auf die Standardfehlerausgabe, wenn diese ein Terminal ist.</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>%1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>cannot replace %1: it is a folder</source>
        <translation>%1 kann nicht ersetzt werden: Es ist ein Ordner</translation>
    </message>
    <message>
        <source>there is no lesson to export</source>
        <translation>Es gibt keine Lektion zum Exportieren</translation>
    </message>
    <message>
        <source>cannot write in the folder %1: %2</source>
        <translation>Im Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write in the folder %1</source>
        <translation>Im Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the export was cancelled</source>
        <translation>Der Export wurde abgebrochen</translation>
    </message>
    <message>
        <source>no pictures</source>
        <translation>Keine Bilder</translation>
    </message>
    <message>
        <source>cannot start drawing the handout</source>
        <translation>Das Handout kann nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Das leere Dokument konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Das Dokument konnte nicht geöffnet werden.
%1</translation>
    </message>
    <message>
        <source>Failed to save document.
%1</source>
        <translation>Das Dokument konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Files whose names are not valid text:</source>
        <translation>Dateien, deren Namen kein gültiger Text sind:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print the handout</source>
        <translation>Handout drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The handout was not printed: the lesson %1 was not found.</source>
        <translation>Das Handout wurde nicht gedruckt: Die Lektion %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Printing the handout...</source>
        <translation>Das Handout wird gedruckt …</translation>
    </message>
    <message>
        <source>The handout was not printed: %1.</source>
        <translation>Das Handout wurde nicht gedruckt: %1.</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>Drucken ist nicht verfügbar: %1.</translation>
    </message>
    <message>
        <source>the print module (%1) is not installed</source>
        <translation>Das Druckmodul (%1) ist nicht installiert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Pexa Intro to C++ Programming

Pexa
Pexa Files (*.pxq)
.pxq
Pexa.Document
Kemo Document</source>
        <translation>Pexa Intro to C++ Programming

Pexa
Pexa-Dateien (*.pxq)
.pxq
Pexa.Document
Kemo-Dokument</translation>
    </message>
    <message>
        <source>Export lessons as web pages, a printable handout or animations
Export</source>
        <translation>Lektionen als Webseiten, druckbares Handout oder Animationen exportieren
Exportieren</translation>
    </message>
    <message>
        <source>Print a handout of the lesson or the course
Print</source>
        <translation>Ein Handout der Lektion oder des Kurses drucken
Drucken</translation>
    </message>
    <message>
        <source>Show the lesson larger
Zoom In</source>
        <translation>Die Lektion größer zeigen
Vergrößern</translation>
    </message>
    <message>
        <source>Show the lesson smaller
Zoom Out</source>
        <translation>Die Lektion kleiner zeigen
Verkleinern</translation>
    </message>
    <message>
        <source>Show the lesson at its own size
Actual Size</source>
        <translation>Die Lektion in ihrer eigenen Größe zeigen
Originalgröße</translation>
    </message>
    <message>
        <source>Make the lesson&apos;s picture fill the canvas
Fit</source>
        <translation>Das Bild der Lektion an die Zeichenfläche anpassen
Einpassen</translation>
    </message>
    <message>
        <source>Show or hide the topic tree
Show Tree</source>
        <translation>Den Themenbaum ein- oder ausblenden
Baum anzeigen</translation>
    </message>
    <message>
        <source>Show the canvas and the code full screen
Present</source>
        <translation>Zeichenfläche und Code im Vollbild zeigen
Präsentieren</translation>
    </message>
    <message>
        <source>Play the lesson step by step, or stop playing
Play</source>
        <translation>Die Lektion Schritt für Schritt abspielen oder das Abspielen anhalten
Abspielen</translation>
    </message>
    <message>
        <source>Wait longer between the steps while playing
Slower</source>
        <translation>Beim Abspielen länger zwischen den Schritten warten
Langsamer</translation>
    </message>
    <message>
        <source>Wait less between the steps while playing
Faster</source>
        <translation>Beim Abspielen kürzer zwischen den Schritten warten
Schneller</translation>
    </message>
    <message>
        <source>Open the Quick Start lesson
Quick Start</source>
        <translation>Die Lektion Schnellstart öffnen
Schnellstart</translation>
    </message>
    <message>
        <source>400%</source>
        <translation>400%</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken …	Strg+P</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Beenden	Strg+Q</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show &amp;Tree	Ctrl+T</source>
        <translation>&amp;Baum anzeigen	Strg+T</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>Ver&amp;größern	Strg++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Ver&amp;kleinern	Strg+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>&amp;Originalgröße	Strg+0</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>&amp;Present	F11</source>
        <translation>&amp;Präsentieren	F11</translation>
    </message>
    <message>
        <source>P&amp;lay	Space</source>
        <translation>&amp;Abspielen	Leertaste</translation>
    </message>
    <message>
        <source>Slo&amp;wer</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>Fast&amp;er</source>
        <translation>Schnelle&amp;r</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quick Start	F1</source>
        <translation>&amp;Schnellstart	F1</translation>
    </message>
    <message>
        <source>&amp;About Tutorial...</source>
        <translation>Ü&amp;ber das Tutorial …</translation>
    </message>
    <message>
        <source>About Intro to C++ Programming</source>
        <translation>Über Intro to C++ Programming</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the code pane
Show Code</source>
        <translation>Den Codebereich ein- oder ausblenden
Code anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Code	Ctrl+L</source>
        <translation>&amp;Code anzeigen	Strg+L</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>kemo: no lesson is named &quot;%1&quot;. Known lessons:
</source>
        <translation>kemo: Keine Lektion heißt „%1“. Bekannte Lektionen:
</translation>
    </message>
    <message>
        <source>kemo: an installed package provides the desktop entry and the document type; nothing was written.
</source>
        <translation>kemo: Ein installiertes Paket stellt den Desktop-Eintrag und den Dokumenttyp bereit; nichts wurde geschrieben.
</translation>
    </message>
    <message>
        <source>kemo: no display to show the window on (DISPLAY is not set).
Run it in a desktop session, or see kemo --help for what works without one.
</source>
        <translation>kemo: Kein Bildschirm, auf dem das Fenster erscheinen kann (DISPLAY ist nicht gesetzt).
Starten Sie es in einer Desktop-Sitzung, oder lesen Sie in kemo --help, was ohne Bildschirm geht.
</translation>
    </message>
    <message>
        <source>kemo: --size wants WIDTHxHEIGHT, each from 1 to 10000, for example 800x466
</source>
        <translation>kemo: --size erwartet BREITExHÖHE, jeweils von 1 bis 10000, zum Beispiel 800x466
</translation>
    </message>
    <message>
        <source>%1: cannot read the input: %2</source>
        <translation>%1: Die Eingabe kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot write the lesson: %2</source>
        <translation>%1: Die Lektion kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the traced lesson does not read back: </source>
        <translation>Die aufgezeichnete Lektion lässt sich nicht wieder lesen: </translation>
    </message>
    <message>
        <source>kemo: unknown export format &quot;%1&quot;; use one of: %2
</source>
        <translation>kemo: Unbekanntes Exportformat „%1“; möglich sind: %2
</translation>
    </message>
    <message>
        <source><byte value="xd"/>kemo: exporting %1, step %2 of %3</source>
        <translation><byte value="xd"/>kemo: Export als %1, Schritt %2 von %3</translation>
    </message>
    <message>
        <source>kemo: --colors wants original or light, not &quot;%1&quot;
</source>
        <translation>kemo: --colors erwartet original oder light, nicht &quot;%1&quot;
</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>the tracer wrote no record (is gdb&apos;s Python support installed?)</source>
        <translation>Die Verfolgung hat nichts aufgezeichnet (ist die Python-Unterstützung von gdb installiert?)</translation>
    </message>
    <message>
        <source>the tracer&apos;s record is too large</source>
        <translation>Die Aufzeichnung der Verfolgung ist zu groß</translation>
    </message>
    <message>
        <source>gdb stopped before the program ended</source>
        <translation>gdb hat vor dem Ende des Programms angehalten</translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>The program ended with exit code %1.</source>
        <translation>Das Programm endete mit dem Exit-Status %1.</translation>
    </message>
    <message>
        <source>the program crashed (%1): it used memory that is not its own.</source>
        <translation>Das Programm ist abgestürzt (%1): Es hat Speicher benutzt, der ihm nicht gehört.</translation>
    </message>
    <message>
        <source>the program stopped itself (abort).</source>
        <translation>Das Programm hat sich selbst beendet (abort).</translation>
    </message>
    <message>
        <source>an exception was thrown and nobody caught it.</source>
        <translation>Eine Ausnahme wurde geworfen und von niemandem gefangen.</translation>
    </message>
    <message>
        <source>division by zero (SIGFPE).</source>
        <translation>Division durch null (SIGFPE).</translation>
    </message>
    <message>
        <source>the program used too much processor time and was stopped.</source>
        <translation>Das Programm hat zu viel Rechenzeit verbraucht und wurde angehalten.</translation>
    </message>
    <message>
        <source>this line used more than a second of processor time and was stopped.</source>
        <translation>Diese Zeile hat mehr als eine Sekunde Rechenzeit verbraucht und wurde angehalten.</translation>
    </message>
    <message>
        <source>the program made no progress for a long while and was stopped.</source>
        <translation>Das Programm kam lange nicht voran und wurde angehalten.</translation>
    </message>
    <message>
        <source>the program wrote more than 64 KiB of output and was stopped.</source>
        <translation>Das Programm hat mehr als 64 KiB ausgegeben und wurde angehalten.</translation>
    </message>
    <message>
        <source>the step limit was reached; the program was stopped here.</source>
        <translation>Die Höchstzahl an Schritten ist erreicht; das Programm wurde hier angehalten.</translation>
    </message>
    <message>
        <source>calls nested too deep (endless recursion?); the program was stopped.</source>
        <translation>Zu tief verschachtelte Aufrufe (endlose Rekursion?); das Programm wurde angehalten.</translation>
    </message>
    <message>
        <source>the program waits for input, and there is none left.</source>
        <translation>Das Programm wartet auf Eingaben, aber es sind keine mehr übrig.</translation>
    </message>
    <message>
        <source>tracing stopped: %1</source>
        <translation>Verfolgung angehalten: %1</translation>
    </message>
    <message>
        <source>tracing was cancelled.</source>
        <translation>Die Verfolgung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>could not build the tracer&apos;s support object: </source>
        <translation>Das Hilfsobjekt der Verfolgung konnte nicht erstellt werden: </translation>
    </message>
    <message>
        <source>Tracing a program needs the C++ compiler g++: install the Debian package g++.</source>
        <translation>Zum Verfolgen eines Programms wird der C++-Compiler g++ gebraucht: Installieren Sie das Debian-Paket g++.</translation>
    </message>
    <message>
        <source>Tracing a program needs the debugger gdb: install the Debian package gdb.</source>
        <translation>Zum Verfolgen eines Programms wird der Debugger gdb gebraucht: Installieren Sie das Debian-Paket gdb.</translation>
    </message>
    <message>
        <source>%1: cannot read the file: %2</source>
        <translation>%1: Die Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: the program is larger than 1 MiB</source>
        <translation>%1: Das Programm ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>cannot make a temporary folder</source>
        <translation>Ein temporärer Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write the program to a temporary folder</source>
        <translation>Das Programm kann nicht in einen temporären Ordner geschrieben werden</translation>
    </message>
    <message>
        <source>cannot prepare the run in a temporary folder</source>
        <translation>Der Lauf kann nicht in einem temporären Ordner vorbereitet werden</translation>
    </message>
    <message>
        <source>cannot start gdb: </source>
        <translation>gdb kann nicht gestartet werden: </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Code listing</source>
        <translation>Programmtext</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause between steps: %1 s</source>
        <translation>Pause zwischen den Schritten: %1 s</translation>
    </message>
    <message>
        <source>C++ Programs (*.cpp *.cc *.cxx)</source>
        <translation>C++-Programme (*.cpp *.cc *.cxx)</translation>
    </message>
    <message>
        <source>The desktop registration failed: </source>
        <translation>Die Anmeldung beim Desktop ist fehlgeschlagen: </translation>
    </message>
</context>
</TS>
