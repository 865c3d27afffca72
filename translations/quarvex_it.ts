<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 the program&apos;s file name, %2 why the command line is refused, one of the messages about options and arguments</extracomment>
        <translation>%1: %2
Prova «%1 --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>Qt reads no &apos;=&apos; in &apos;%1&apos;; give its value as the next argument</source>
        <extracomment>%1 the argument as typed, such as -platform=offscreen</extracomment>
        <translation>Qt non legge alcun «=» in «%1»; dai il valore come argomento successivo</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 an argument that is no option, as typed</extracomment>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 the command that starts the game, quarvex</extracomment>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 the argument as typed, dashes and all</extracomment>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>%1 the option as typed, without its dashes, such as help</extracomment>
        <translation>l’opzione «%1» non accetta valori</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <extracomment>%1 the option as typed, such as -platform</extracomment>
        <translation>manca il valore dopo «%1»</translation>
    </message>
    <message>
        <source>Turn the layers of a 4×4×4 color cube until every face shows a single color.
Qt&apos;s own options, such as -platform, -display and -style, are accepted as well (see quarvex(6)).
Without a display, run it in a virtual X server: xvfb-run -a quarvex</source>
        <translation>Ruota gli strati di un cubo colorato 4×4×4 finché ogni faccia mostra un solo colore.
Sono accettate anche le opzioni proprie di Qt, come -platform, -display e -style (vedi quarvex(6)).
Senza schermo, avvialo in un server X virtuale: xvfb-run -a quarvex</translation>
    </message>
    <message>
        <source>Turn the layers of a 4×4×4 color cube until every face shows a single color.
Qt&apos;s own options, such as -platform and -style, are accepted as well.</source>
        <translation>Ruota gli strati di un cubo colorato 4×4×4 finché ogni faccia mostra un solo colore.
Sono accettate anche le opzioni proprie di Qt, come -platform e -style.</translation>
    </message>
</context>
<context>
    <name>CubePicture</name>
    <message>
        <source>The top, left and right faces as you see them, one row a line, the face named on its first row. The top face is read as seen over the left face, its row 1 at the back, its row 4 along the left face, and its columns those of the left face.</source>
        <translation>Le facce superiore, sinistra e destra come le vedi, una riga per linea, la faccia nominata nella sua prima riga. La faccia superiore si legge vista da sopra la faccia sinistra, la sua riga 1 in fondo, la sua riga 4 lungo la faccia sinistra, e le sue colonne sono quelle della faccia sinistra.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostato</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <extracomment>%1 the X display, such as :0</extracomment>
        <translation>nessun server X risponde su %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for Wayland</source>
        <translation>XDG_RUNTIME_DIR non è impostato per Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <extracomment>%1 the path of the Wayland socket</extracomment>
        <translation>nessun compositor Wayland risponde su %1</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2); to play without one, run it in a virtual X server: xvfb-run -a %1</source>
        <extracomment>%1 the program&apos;s file name, %2 what was tried, the messages about displays separated by semicolons</extracomment>
        <translation>%1: non è stato possibile aprire alcuno schermo (%2); per giocare senza schermo, avvialo in un server X virtuale: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET %1 is not an open socket</source>
        <extracomment>%1 the number of the socket handed over</extracomment>
        <translation>WAYLAND_SOCKET %1 non è un socket aperto</translation>
    </message>
</context>
<context>
    <name>ErrorCatalogue</name>
    <message>
        <source>Overflow</source>
        <translation>Superamento della capacità</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valore della proprietà non valido</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Errore definito dall’applicazione o dall’oggetto</translation>
    </message>
</context>
<context>
    <name>ProgramEndText</name>
    <message>
        <source>The game has ended.</source>
        <translation>Il gioco è terminato.</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Gioca ancora</translation>
    </message>
</context>
<context>
    <name>QuarvexBas</name>
    <message>
        <source>Module Name:</source>
        <translation>Nome modulo:</translation>
    </message>
    <message>
        <source>Procedure Name:</source>
        <translation>Nome procedura:</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - Errore</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>by the Quarvex team</source>
        <translation>dal team di Quarvex</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Pulisci</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>posta elettronica: %1</translation>
    </message>
    <message>
        <source>home page: %1</source>
        <translation>sito web: %1</translation>
    </message>
</context>
<context>
    <name>frmQuarvex</name>
    <message>
        <source>Turn row %1 of the left face onto the right face</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Ruota la riga %1 della faccia sinistra sulla faccia destra</translation>
    </message>
    <message>
        <source>Turn row %1 of the right face onto the left face</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Ruota la riga %1 della faccia destra sulla faccia sinistra</translation>
    </message>
    <message>
        <source>To solve the puzzle, rotate sections of the cube until every face of the cube is a solid color.</source>
        <translation>Per risolvere il rompicapo, ruota parti del cubo finché ogni faccia del cubo non è di un solo colore.</translation>
    </message>
    <message>
        <source>Use the small buttons to rotate a section of the cube.</source>
        <translation>Usa i pulsanti piccoli per ruotare una parte del cubo.</translation>
    </message>
    <message>
        <source>Use the large buttons to rotate the entire cube.</source>
        <translation>Usa i pulsanti grandi per ruotare l’intero cubo.</translation>
    </message>
    <message>
        <source>For some hints, first click the Start Over button, then use the Next Hint button.</source>
        <translation>Per avere dei suggerimenti, fai prima clic sul pulsante «Ricomincia», poi usa il pulsante «Suggerimento».</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Random Rotations</source>
        <extracomment>A File menu item: %n how many random rotations a new game makes (2 to 9), its digit the access key.</extracomment>
        <translation>
            <numerusform>&amp;%n rotazione casuale</numerusform>
            <numerusform>&amp;%n rotazioni casuali</numerusform>
        </translation>
    </message>
    <message>
        <source>1&amp;0 Random Rotations</source>
        <extracomment>The File menu item of a new game of ten random rotations, its 0 the access key.</extracomment>
        <translation>1&amp;0 rotazioni casuali</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Come si gioca...</translation>
    </message>
    <message>
        <source>&amp;About Quarvex...</source>
        <translation>&amp;Informazioni su Quarvex...</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>Ce l’hai fatta!</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <source>&amp;Next Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Row %1 to the right</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Riga %1 verso destra</translation>
    </message>
    <message>
        <source>Row %1 to the left</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Riga %1 verso sinistra</translation>
    </message>
    <message>
        <source>Left column %1 up</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Colonna sinistra %1 in su</translation>
    </message>
    <message>
        <source>Turn column %1 of the left face up onto the top face, where it stays column %1</source>
        <extracomment>%1 the column, 1 to 4, the same on the left face and the top face</extracomment>
        <translation>Ruota la colonna %1 della faccia sinistra in su, sulla faccia superiore, dove resta la colonna %1</translation>
    </message>
    <message>
        <source>Left column %1 down</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Colonna sinistra %1 in giù</translation>
    </message>
    <message>
        <source>Turn column %1 of the top face, the strip above column %1 of the left face, down onto it</source>
        <extracomment>%1 the column, 1 to 4, the same on the top face and the left face</extracomment>
        <translation>Abbassa sulla faccia sinistra la colonna %1 della faccia superiore, la striscia sopra la sua colonna %1</translation>
    </message>
    <message>
        <source>Right column %1 up</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Colonna destra %1 in su</translation>
    </message>
    <message>
        <source>Turn column %1 of the right face up onto the top face, where it becomes row %2</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)</extracomment>
        <translation>Ruota la colonna %1 della faccia destra in su, sulla faccia superiore, dove diventa la riga %2</translation>
    </message>
    <message>
        <source>Right column %1 down</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Colonna destra %1 in giù</translation>
    </message>
    <message>
        <source>Turn row %2 of the top face, the strip above column %1 of the right face, down onto it</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face above it (5 minus %1)</extracomment>
        <translation>Abbassa sulla faccia destra la riga %2 della faccia superiore, la striscia sopra la sua colonna %1</translation>
    </message>
    <message>
        <source>Turn the whole cube: the left face to the right, the back-left face into view</source>
        <translation>Ruota tutto il cubo: la faccia sinistra verso destra, appare la faccia posteriore sinistra</translation>
    </message>
    <message>
        <source>Turn the whole cube: the left face up to the top, the bottom face into view</source>
        <translation>Ruota tutto il cubo: la faccia sinistra verso l’alto, appare la faccia inferiore</translation>
    </message>
    <message>
        <source>Turn the whole cube: the right face to the left, the back-right face into view</source>
        <translation>Ruota tutto il cubo: la faccia destra verso sinistra, appare la faccia posteriore destra</translation>
    </message>
    <message>
        <source>Turn the whole cube: the top face down to the left, the back-right face into view</source>
        <translation>Ruota tutto il cubo: la faccia superiore in giù verso sinistra, appare la faccia posteriore destra</translation>
    </message>
    <message>
        <source>Turn the whole cube: the top face down to the right, the back-left face into view</source>
        <translation>Ruota tutto il cubo: la faccia superiore in giù verso destra, appare la faccia posteriore sinistra</translation>
    </message>
    <message>
        <source>Turn the whole cube: the right face up to the top, the bottom face into view</source>
        <translation>Ruota tutto il cubo: la faccia destra verso l’alto, appare la faccia inferiore</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>Return the cube to the position this game started from, with the hints on again</source>
        <translation>Riporta il cubo alla posizione di inizio di questa partita, con i suggerimenti di nuovo attivi</translation>
    </message>
    <message>
        <source>Hint %1 of %2, %3.</source>
        <extracomment>%1 which hint, %2 how many the game has, %3 the move it made, as its button is named.</extracomment>
        <translation>Suggerimento %1 di %2, %3.</translation>
    </message>
    <message>
        <source>Back to the start, hints on.</source>
        <translation>Di nuovo all’inizio, suggerimenti attivi.</translation>
    </message>
    <message>
        <source>Cube left to right</source>
        <translation>Cubo da sinistra verso destra</translation>
    </message>
    <message>
        <source>Turns the whole cube, the left face to the right and the back left face into view</source>
        <translation>Ruota tutto il cubo, la faccia sinistra verso destra, e appare la faccia posteriore sinistra</translation>
    </message>
    <message>
        <source>Cube left to top</source>
        <translation>Cubo da sinistra verso l’alto</translation>
    </message>
    <message>
        <source>Turns the whole cube, the left face up to the top and the bottom face into view</source>
        <translation>Ruota tutto il cubo, la faccia sinistra verso l’alto, e appare la faccia inferiore</translation>
    </message>
    <message>
        <source>Cube right to left</source>
        <translation>Cubo da destra verso sinistra</translation>
    </message>
    <message>
        <source>Turns the whole cube, the right face to the left and the back right face into view</source>
        <translation>Ruota tutto il cubo, la faccia destra verso sinistra, e appare la faccia posteriore destra</translation>
    </message>
    <message>
        <source>Cube top to left</source>
        <translation>Cubo dall’alto verso sinistra</translation>
    </message>
    <message>
        <source>Turns the whole cube, the top face down to the left and the back right face into view</source>
        <translation>Ruota tutto il cubo, la faccia superiore in giù verso sinistra, e appare la faccia posteriore destra</translation>
    </message>
    <message>
        <source>Cube top to right</source>
        <translation>Cubo dall’alto verso destra</translation>
    </message>
    <message>
        <source>Turns the whole cube, the top face down to the right and the back left face into view</source>
        <translation>Ruota tutto il cubo, la faccia superiore in giù verso destra, e appare la faccia posteriore sinistra</translation>
    </message>
    <message>
        <source>Cube right to top</source>
        <translation>Cubo da destra verso l’alto</translation>
    </message>
    <message>
        <source>Turns the whole cube, the right face up to the top and the bottom face into view</source>
        <translation>Ruota tutto il cubo, la faccia destra verso l’alto, e appare la faccia inferiore</translation>
    </message>
    <message>
        <source>The left face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Ruota anche la faccia sinistra, di un quarto di giro in senso orario.</translation>
    </message>
    <message>
        <source>The left face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Ruota anche la faccia sinistra, di un quarto di giro in senso antiorario.</translation>
    </message>
    <message>
        <source>The right face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Ruota anche la faccia destra, di un quarto di giro in senso orario.</translation>
    </message>
    <message>
        <source>The right face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Ruota anche la faccia destra, di un quarto di giro in senso antiorario.</translation>
    </message>
    <message>
        <source>The back right face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Ruota anche la faccia posteriore destra.</translation>
    </message>
    <message>
        <source>The back left face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Ruota anche la faccia posteriore sinistra.</translation>
    </message>
    <message>
        <source>The top face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Ruota anche la faccia superiore, di un quarto di giro in senso orario.</translation>
    </message>
    <message>
        <source>The top face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Ruota anche la faccia superiore, di un quarto di giro in senso antiorario.</translation>
    </message>
    <message>
        <source>The bottom face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Ruota anche la faccia inferiore.</translation>
    </message>
    <message>
        <source>Moves row %1 of the left face onto the right face, the right face&apos;s row onto the back right face, and the back left face&apos;s row onto the left face.</source>
        <extracomment>%1 the row, 1 to 4, the same on both faces</extracomment>
        <translation>Porta la riga %1 della faccia sinistra sulla faccia destra, quella della faccia destra sulla faccia posteriore destra, e quella della faccia posteriore sinistra sulla faccia sinistra.</translation>
    </message>
    <message>
        <source>Moves row %1 of the right face onto the left face, the left face&apos;s row onto the back left face, and the back right face&apos;s row onto the right face.</source>
        <extracomment>%1 the row, 1 to 4, the same on both faces</extracomment>
        <translation>Porta la riga %1 della faccia destra sulla faccia sinistra, quella della faccia sinistra sulla faccia posteriore sinistra, e quella della faccia posteriore destra sulla faccia destra.</translation>
    </message>
    <message>
        <source>Moves column %1 of the left face up onto the top face, its upper end to the back, and the bottom face&apos;s column up onto the left face.</source>
        <extracomment>%1 the column, 1 to 4, the same on the left face and the top face</extracomment>
        <translation>Porta in su la colonna %1 della faccia sinistra sulla faccia superiore, con l’estremità alta in fondo, e quella della faccia inferiore sulla faccia sinistra.</translation>
    </message>
    <message>
        <source>Moves column %1 of the top face down onto the left face, its back end to the top, and the left face&apos;s column down onto the bottom face.</source>
        <extracomment>%1 the column, 1 to 4, the same on the top face and the left face</extracomment>
        <translation>Porta in giù la colonna %1 della faccia superiore sulla faccia sinistra, con l’estremità di fondo in alto, e quella della faccia sinistra sulla faccia inferiore.</translation>
    </message>
    <message>
        <source>Moves column %1 of the right face up onto the top face as row %2, its upper end to the left, and the bottom face&apos;s row up onto the right face.</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)</extracomment>
        <translation>Porta in su la colonna %1 della faccia destra sulla faccia superiore come riga %2, con l’estremità alta a sinistra, e la riga della faccia inferiore sulla faccia destra.</translation>
    </message>
    <message>
        <source>Moves row %2 of the top face down onto the right face as column %1, its left end to the top, and the right face&apos;s column down onto the bottom face.</source>
        <extracomment>%1 the column of the right face it becomes, 1 to 4, %2 the row of the top face (5 minus %1)</extracomment>
        <translation>Porta in giù la riga %2 della faccia superiore sulla faccia destra come colonna %1, con l’estremità sinistra in alto, e la colonna della faccia destra sulla faccia inferiore.</translation>
    </message>
    <message>
        <source>Undoes one move of the scramble, the last first. A move of your own turns hints off until Start Over.</source>
        <translation>Annulla una mossa del mescolamento, l’ultima per prima. Una tua mossa disattiva i suggerimenti finché non premi Ricomincia.</translation>
    </message>
    <message>
        <source>Top %1</source>
        <comment>the picture&apos;s line of the top face&apos;s first row: %1 its colours</comment>
        <translation>Sopra %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <comment>the picture&apos;s line of the left face&apos;s first row: %1 its colours</comment>
        <translation>Sinistra %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <comment>the picture&apos;s line of the right face&apos;s first row: %1 its colours</comment>
        <translation>Destra %1</translation>
    </message>
    <message>
        <source>same</source>
        <comment>a row of the picture&apos;s text that shows the colours of the row above it</comment>
        <translation>uguale</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>tiles side by side in one colour: %1 how many (2 or 3), %2 the colour word</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>mixed</source>
        <comment>a face with no one colour</comment>
        <translation>misto</translation>
    </message>
    <message>
        <source>half %1</source>
        <comment>a face of which two rows or two columns show the colour %1</comment>
        <translation>metà %1</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n rotations.</source>
        <translation>
            <numerusform>Nuova partita, %n rotazione.</numerusform>
            <numerusform>Nuova partita, %n rotazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints off.</source>
        <translation>Niente aiuti.</translation>
    </message>
    <message>
        <source>Hint %1 of %2.</source>
        <extracomment>The hint that solved the cube: %1 which hint, %2 how many the game has.</extracomment>
        <translation>Suggerimento %1 di %2.</translation>
    </message>
    <message>
        <source>almost %1</source>
        <comment>a face of which all rows or all columns but one show the colour %1</comment>
        <translation>quasi %1</translation>
    </message>
    <message>
        <source>Top %1, left %2, right %3.</source>
        <comment>the three faces in brief: each place a colour word, almost or half a colour, or the word for mixed</comment>
        <translation>Sopra %1, sinistra %2, destra %3.</translation>
    </message>
    <message>
        <source>%1 %2 twice</source>
        <comment>tiles of two colours by turns along a strip: %1 the first colour word, %2 the second</comment>
        <translation>%1 %2 due volte</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <comment>the three faces in brief, top, left and right, without their names: each place a colour word, almost or half a colour, or the word for mixed</comment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>like row %1</source>
        <comment>a row of the picture&apos;s text that shows the colours of an earlier row of its face, not the one above it: %1 that row (1 or 2)</comment>
        <translation>come riga %1</translation>
    </message>
    <message>
        <source>Top, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the top face: %1 its colours</comment>
        <translation>Sopra, %1.</translation>
    </message>
    <message>
        <source>Left, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the left face: %1 its colours</comment>
        <translation>Sinistra, %1.</translation>
    </message>
    <message>
        <source>Right, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the right face: %1 its colours</comment>
        <translation>Destra, %1.</translation>
    </message>
</context>
</TS>
