<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 the program&apos;s file name, %2 why the command line is refused, one of the messages about options and arguments</extracomment>
        <translation>%1: %2
Więcej informacji: „%1 --help”.
</translation>
    </message>
    <message>
        <source>Qt reads no &apos;=&apos; in &apos;%1&apos;; give its value as the next argument</source>
        <extracomment>%1 the argument as typed, such as -platform=offscreen</extracomment>
        <translation>Qt nie czyta „=” w „%1”; podaj wartość jako następny argument</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 an argument that is no option, as typed</extracomment>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 the command that starts the game, quarvex</extracomment>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 the argument as typed, dashes and all</extracomment>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>%1 the option as typed, without its dashes, such as help</extracomment>
        <translation>opcja „%1” nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <extracomment>%1 the option as typed, such as -platform</extracomment>
        <translation>brak wartości po „%1”</translation>
    </message>
    <message>
        <source>Turn the layers of a 4×4×4 color cube until every face shows a single color.
Qt&apos;s own options, such as -platform, -display and -style, are accepted as well (see quarvex(6)).
Without a display, run it in a virtual X server: xvfb-run -a quarvex</source>
        <translation>Obracaj warstwy kolorowej kostki 4×4×4, aż każda ściana będzie jednego koloru.
Przyjmowane są też własne opcje Qt, takie jak -platform, -display i -style (zob. quarvex(6)).
Bez ekranu uruchom grę w wirtualnym serwerze X: xvfb-run -a quarvex</translation>
    </message>
    <message>
        <source>Turn the layers of a 4×4×4 color cube until every face shows a single color.
Qt&apos;s own options, such as -platform and -style, are accepted as well.</source>
        <translation>Obracaj warstwy kolorowej kostki 4×4×4, aż każda ściana będzie jednego koloru.
Przyjmowane są też własne opcje Qt, takie jak -platform i -style.</translation>
    </message>
</context>
<context>
    <name>CubePicture</name>
    <message>
        <source>The top, left and right faces as you see them, one row a line, the face named on its first row. The top face is read as seen over the left face, its row 1 at the back, its row 4 along the left face, and its columns those of the left face.</source>
        <translation>Górna, lewa i prawa ściana tak, jak je widzisz, jeden rząd w wierszu, ściana nazwana w swoim pierwszym rzędzie. Górną ścianę czyta się, patrząc znad lewej ściany, jej rząd 1 jest z tyłu, rząd 4 przy lewej ścianie, a jej kolumny to kolumny lewej ściany.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <extracomment>%1 the X display, such as :0</extracomment>
        <translation>żaden serwer X nie odpowiada pod %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for Wayland</source>
        <translation>zmienna XDG_RUNTIME_DIR nie jest ustawiona dla Waylanda</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <extracomment>%1 the path of the Wayland socket</extracomment>
        <translation>żaden kompozytor Waylanda nie odpowiada pod %1</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2); to play without one, run it in a virtual X server: xvfb-run -a %1</source>
        <extracomment>%1 the program&apos;s file name, %2 what was tried, the messages about displays separated by semicolons</extracomment>
        <translation>%1: nie udało się otworzyć żadnego ekranu (%2); aby grać bez niego, uruchom grę w wirtualnym serwerze X: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET %1 is not an open socket</source>
        <extracomment>%1 the number of the socket handed over</extracomment>
        <translation>WAYLAND_SOCKET %1 nie jest otwartym gniazdem</translation>
    </message>
</context>
<context>
    <name>ErrorCatalogue</name>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Nieprawidłowa wartość właściwości</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Błąd zdefiniowany przez aplikację lub obiekt</translation>
    </message>
</context>
<context>
    <name>ProgramEndText</name>
    <message>
        <source>The game has ended.</source>
        <translation>Gra została zakończona.</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Zagraj ponownie</translation>
    </message>
</context>
<context>
    <name>QuarvexBas</name>
    <message>
        <source>Module Name:</source>
        <translation>Nazwa modułu:</translation>
    </message>
    <message>
        <source>Procedure Name:</source>
        <translation>Nazwa procedury:</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - Błąd</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>by the Quarvex team</source>
        <translation>zespół Quarvex</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>e-mail: %1</translation>
    </message>
    <message>
        <source>home page: %1</source>
        <translation>strona WWW: %1</translation>
    </message>
</context>
<context>
    <name>frmQuarvex</name>
    <message>
        <source>Turn row %1 of the left face onto the right face</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Obróć rząd %1 lewej ściany na prawą ścianę</translation>
    </message>
    <message>
        <source>Turn row %1 of the right face onto the left face</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Obróć rząd %1 prawej ściany na lewą ścianę</translation>
    </message>
    <message>
        <source>To solve the puzzle, rotate sections of the cube until every face of the cube is a solid color.</source>
        <translation>Aby rozwiązać łamigłówkę, obracaj części kostki, aż każda ściana kostki będzie jednego koloru.</translation>
    </message>
    <message>
        <source>Use the small buttons to rotate a section of the cube.</source>
        <translation>Małymi przyciskami obracasz część kostki.</translation>
    </message>
    <message>
        <source>Use the large buttons to rotate the entire cube.</source>
        <translation>Dużymi przyciskami obracasz całą kostkę.</translation>
    </message>
    <message>
        <source>For some hints, first click the Start Over button, then use the Next Hint button.</source>
        <translation>Aby dostać wskazówki, kliknij najpierw przycisk „Od nowa”, a potem używaj przycisku „Wskazówka”.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Random Rotations</source>
        <extracomment>A File menu item: %n how many random rotations a new game makes (2 to 9), its digit the access key.</extracomment>
        <translation>
            <numerusform>&amp;%n losowy obrót</numerusform>
            <numerusform>&amp;%n losowe obroty</numerusform>
            <numerusform>&amp;%n losowych obrotów</numerusform>
        </translation>
    </message>
    <message>
        <source>1&amp;0 Random Rotations</source>
        <extracomment>The File menu item of a new game of ten random rotations, its 0 the access key.</extracomment>
        <translation>1&amp;0 losowych obrotów</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Jak grać...</translation>
    </message>
    <message>
        <source>&amp;About Quarvex...</source>
        <translation>&amp;O programie Quarvex...</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>Udało się!</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Od nowa</translation>
    </message>
    <message>
        <source>&amp;Next Hint</source>
        <translation>&amp;Wskazówka</translation>
    </message>
    <message>
        <source>Row %1 to the right</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Rząd %1 w prawo</translation>
    </message>
    <message>
        <source>Row %1 to the left</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Rząd %1 w lewo</translation>
    </message>
    <message>
        <source>Left column %1 up</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Lewa kolumna %1 w górę</translation>
    </message>
    <message>
        <source>Turn column %1 of the left face up onto the top face, where it stays column %1</source>
        <extracomment>%1 the column, 1 to 4, the same on the left face and the top face</extracomment>
        <translation>Obróć kolumnę %1 lewej ściany w górę, na górną ścianę, gdzie pozostaje kolumną %1</translation>
    </message>
    <message>
        <source>Left column %1 down</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Lewa kolumna %1 w dół</translation>
    </message>
    <message>
        <source>Turn column %1 of the top face, the strip above column %1 of the left face, down onto it</source>
        <extracomment>%1 the column, 1 to 4, the same on the top face and the left face</extracomment>
        <translation>Obróć w dół na lewą ścianę kolumnę %1 górnej ściany, pas nad jej kolumną %1</translation>
    </message>
    <message>
        <source>Right column %1 up</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Prawa kolumna %1 w górę</translation>
    </message>
    <message>
        <source>Turn column %1 of the right face up onto the top face, where it becomes row %2</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)</extracomment>
        <translation>Obróć kolumnę %1 prawej ściany w górę, na górną ścianę, gdzie staje się rzędem %2</translation>
    </message>
    <message>
        <source>Right column %1 down</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Prawa kolumna %1 w dół</translation>
    </message>
    <message>
        <source>Turn row %2 of the top face, the strip above column %1 of the right face, down onto it</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face above it (5 minus %1)</extracomment>
        <translation>Obróć w dół na prawą ścianę rząd %2 górnej ściany, pas nad jej kolumną %1</translation>
    </message>
    <message>
        <source>Turn the whole cube: the left face to the right, the back-left face into view</source>
        <translation>Obróć całą kostkę: lewa ściana w prawo, widać tylną lewą ścianę</translation>
    </message>
    <message>
        <source>Turn the whole cube: the left face up to the top, the bottom face into view</source>
        <translation>Obróć całą kostkę: lewa ściana w górę, widać dolną ścianę</translation>
    </message>
    <message>
        <source>Turn the whole cube: the right face to the left, the back-right face into view</source>
        <translation>Obróć całą kostkę: prawa ściana w lewo, widać tylną prawą ścianę</translation>
    </message>
    <message>
        <source>Turn the whole cube: the top face down to the left, the back-right face into view</source>
        <translation>Obróć całą kostkę: górna ściana w dół, w lewo, widać tylną prawą ścianę</translation>
    </message>
    <message>
        <source>Turn the whole cube: the top face down to the right, the back-left face into view</source>
        <translation>Obróć całą kostkę: górna ściana w dół, w prawo, widać tylną lewą ścianę</translation>
    </message>
    <message>
        <source>Turn the whole cube: the right face up to the top, the bottom face into view</source>
        <translation>Obróć całą kostkę: prawa ściana w górę, widać dolną ścianę</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyjan</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>różowy</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>Return the cube to the position this game started from, with the hints on again</source>
        <translation>Przywróć kostkę do układu, od którego zaczęła się ta gra, i włącz znowu wskazówki</translation>
    </message>
    <message>
        <source>Hint %1 of %2, %3.</source>
        <extracomment>%1 which hint, %2 how many the game has, %3 the move it made, as its button is named.</extracomment>
        <translation>Wskazówka %1 z %2, %3.</translation>
    </message>
    <message>
        <source>Back to the start, hints on.</source>
        <translation>Powrót do początku, wskazówki włączone.</translation>
    </message>
    <message>
        <source>Cube left to right</source>
        <translation>Kostka z lewej w prawo</translation>
    </message>
    <message>
        <source>Turns the whole cube, the left face to the right and the back left face into view</source>
        <translation>Obraca całą kostkę, lewą ścianę w prawo, i widać tylną lewą ścianę</translation>
    </message>
    <message>
        <source>Cube left to top</source>
        <translation>Kostka z lewej do góry</translation>
    </message>
    <message>
        <source>Turns the whole cube, the left face up to the top and the bottom face into view</source>
        <translation>Obraca całą kostkę, lewą ścianę do góry, i widać dolną ścianę</translation>
    </message>
    <message>
        <source>Cube right to left</source>
        <translation>Kostka z prawej w lewo</translation>
    </message>
    <message>
        <source>Turns the whole cube, the right face to the left and the back right face into view</source>
        <translation>Obraca całą kostkę, prawą ścianę w lewo, i widać tylną prawą ścianę</translation>
    </message>
    <message>
        <source>Cube top to left</source>
        <translation>Kostka z góry w lewo</translation>
    </message>
    <message>
        <source>Turns the whole cube, the top face down to the left and the back right face into view</source>
        <translation>Obraca całą kostkę, górną ścianę w dół na lewo, i widać tylną prawą ścianę</translation>
    </message>
    <message>
        <source>Cube top to right</source>
        <translation>Kostka z góry w prawo</translation>
    </message>
    <message>
        <source>Turns the whole cube, the top face down to the right and the back left face into view</source>
        <translation>Obraca całą kostkę, górną ścianę w dół na prawo, i widać tylną lewą ścianę</translation>
    </message>
    <message>
        <source>Cube right to top</source>
        <translation>Kostka z prawej do góry</translation>
    </message>
    <message>
        <source>Turns the whole cube, the right face up to the top and the bottom face into view</source>
        <translation>Obraca całą kostkę, prawą ścianę do góry, i widać dolną ścianę</translation>
    </message>
    <message>
        <source>The left face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Lewa ściana obraca się razem z warstwą o ćwierć obrotu zgodnie z ruchem wskazówek zegara.</translation>
    </message>
    <message>
        <source>The left face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Lewa ściana obraca się razem z warstwą o ćwierć obrotu przeciwnie do ruchu wskazówek zegara.</translation>
    </message>
    <message>
        <source>The right face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Prawa ściana obraca się razem z warstwą o ćwierć obrotu zgodnie z ruchem wskazówek zegara.</translation>
    </message>
    <message>
        <source>The right face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Prawa ściana obraca się razem z warstwą o ćwierć obrotu przeciwnie do ruchu wskazówek zegara.</translation>
    </message>
    <message>
        <source>The back right face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Tylna prawa ściana obraca się razem z warstwą.</translation>
    </message>
    <message>
        <source>The back left face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Tylna lewa ściana obraca się razem z warstwą.</translation>
    </message>
    <message>
        <source>The top face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Górna ściana obraca się razem z warstwą o ćwierć obrotu zgodnie z ruchem wskazówek zegara.</translation>
    </message>
    <message>
        <source>The top face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Górna ściana obraca się razem z warstwą o ćwierć obrotu przeciwnie do ruchu wskazówek zegara.</translation>
    </message>
    <message>
        <source>The bottom face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>Dolna ściana obraca się razem z warstwą.</translation>
    </message>
    <message>
        <source>Moves row %1 of the left face onto the right face, the right face&apos;s row onto the back right face, and the back left face&apos;s row onto the left face.</source>
        <extracomment>%1 the row, 1 to 4, the same on both faces</extracomment>
        <translation>Przenosi rząd %1 lewej ściany na prawą ścianę, rząd prawej ściany na tylną prawą ścianę, a rząd tylnej lewej ściany na lewą ścianę.</translation>
    </message>
    <message>
        <source>Moves row %1 of the right face onto the left face, the left face&apos;s row onto the back left face, and the back right face&apos;s row onto the right face.</source>
        <extracomment>%1 the row, 1 to 4, the same on both faces</extracomment>
        <translation>Przenosi rząd %1 prawej ściany na lewą ścianę, rząd lewej ściany na tylną lewą ścianę, a rząd tylnej prawej ściany na prawą ścianę.</translation>
    </message>
    <message>
        <source>Moves column %1 of the left face up onto the top face, its upper end to the back, and the bottom face&apos;s column up onto the left face.</source>
        <extracomment>%1 the column, 1 to 4, the same on the left face and the top face</extracomment>
        <translation>Przenosi kolumnę %1 lewej ściany w górę na górną ścianę, górnym końcem do tyłu, a kolumnę dolnej ściany w górę na lewą ścianę.</translation>
    </message>
    <message>
        <source>Moves column %1 of the top face down onto the left face, its back end to the top, and the left face&apos;s column down onto the bottom face.</source>
        <extracomment>%1 the column, 1 to 4, the same on the top face and the left face</extracomment>
        <translation>Przenosi kolumnę %1 górnej ściany w dół na lewą ścianę, tylnym końcem do góry, a kolumnę lewej ściany w dół na dolną ścianę.</translation>
    </message>
    <message>
        <source>Moves column %1 of the right face up onto the top face as row %2, its upper end to the left, and the bottom face&apos;s row up onto the right face.</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)</extracomment>
        <translation>Przenosi kolumnę %1 prawej ściany w górę na górną ścianę jako rząd %2, górnym końcem w lewo, a rząd dolnej ściany w górę na prawą ścianę.</translation>
    </message>
    <message>
        <source>Moves row %2 of the top face down onto the right face as column %1, its left end to the top, and the right face&apos;s column down onto the bottom face.</source>
        <extracomment>%1 the column of the right face it becomes, 1 to 4, %2 the row of the top face (5 minus %1)</extracomment>
        <translation>Przenosi rząd %2 górnej ściany w dół na prawą ścianę jako kolumnę %1, lewym końcem do góry, a kolumnę prawej ściany w dół na dolną ścianę.</translation>
    </message>
    <message>
        <source>Undoes one move of the scramble, the last first. A move of your own turns hints off until Start Over.</source>
        <translation>Cofa jeden ruch mieszania, od ostatniego. Twój własny ruch wyłącza wskazówki aż do kliknięcia Od nowa.</translation>
    </message>
    <message>
        <source>Top %1</source>
        <comment>the picture&apos;s line of the top face&apos;s first row: %1 its colours</comment>
        <translation>Góra %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <comment>the picture&apos;s line of the left face&apos;s first row: %1 its colours</comment>
        <translation>Lewa %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <comment>the picture&apos;s line of the right face&apos;s first row: %1 its colours</comment>
        <translation>Prawa %1</translation>
    </message>
    <message>
        <source>same</source>
        <comment>a row of the picture&apos;s text that shows the colours of the row above it</comment>
        <translation>tak samo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>tiles side by side in one colour: %1 how many (2 or 3), %2 the colour word</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>mixed</source>
        <comment>a face with no one colour</comment>
        <translation>mieszanka</translation>
    </message>
    <message>
        <source>half %1</source>
        <comment>a face of which two rows or two columns show the colour %1</comment>
        <translation>w połowie %1</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n rotations.</source>
        <translation>
            <numerusform>Nowa gra, %n obrót.</numerusform>
            <numerusform>Nowa gra, %n obroty.</numerusform>
            <numerusform>Nowa gra, %n obrotów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints off.</source>
        <translation>Bez wskazówek.</translation>
    </message>
    <message>
        <source>Hint %1 of %2.</source>
        <extracomment>The hint that solved the cube: %1 which hint, %2 how many the game has.</extracomment>
        <translation>Wskazówka %1 z %2.</translation>
    </message>
    <message>
        <source>almost %1</source>
        <comment>a face of which all rows or all columns but one show the colour %1</comment>
        <translation>niemal %1</translation>
    </message>
    <message>
        <source>Top %1, left %2, right %3.</source>
        <comment>the three faces in brief: each place a colour word, almost or half a colour, or the word for mixed</comment>
        <translation>Góra %1, lewa %2, prawa %3.</translation>
    </message>
    <message>
        <source>%1 %2 twice</source>
        <comment>tiles of two colours by turns along a strip: %1 the first colour word, %2 the second</comment>
        <translation>dwa razy %1 %2</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <comment>the three faces in brief, top, left and right, without their names: each place a colour word, almost or half a colour, or the word for mixed</comment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>like row %1</source>
        <comment>a row of the picture&apos;s text that shows the colours of an earlier row of its face, not the one above it: %1 that row (1 or 2)</comment>
        <translation>jak rząd %1</translation>
    </message>
    <message>
        <source>Top, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the top face: %1 its colours</comment>
        <translation>Góra, %1.</translation>
    </message>
    <message>
        <source>Left, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the left face: %1 its colours</comment>
        <translation>Lewa, %1.</translation>
    </message>
    <message>
        <source>Right, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the right face: %1 its colours</comment>
        <translation>Prawa, %1.</translation>
    </message>
</context>
</TS>
