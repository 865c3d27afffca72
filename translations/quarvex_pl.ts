<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Turn the layers of a 4×4×4 colour cube until every face shows a single colour.
Qt&apos;s own options, such as -platform, -display and -style, are accepted as well (see quarvex(6)).
Without a display, run it in a virtual X server: xvfb-run -a quarvex</source>
        <translation>Obracaj warstwy kolorowej kostki 4×4×4, aż każda ściana będzie jednego koloru.
Przyjmowane są też własne opcje Qt, takie jak -platform, -display i -style (zob. quarvex(6)).
Bez ekranu uruchom grę w wirtualnym serwerze X: xvfb-run -a quarvex</translation>
    </message>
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
        <translation>%1: %2
Więcej informacji: „%1 --help”.
</translation>
    </message>
    <message>
        <source>Qt reads no &apos;=&apos; in &apos;%1&apos;; give its value as the next argument</source>
        <translation>Qt nie czyta „=” w „%1”; podaj wartość jako następny argument</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY nie jest ustawione</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>żaden serwer X nie odpowiada pod %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for Wayland</source>
        <translation>XDG_RUNTIME_DIR nie jest ustawione dla Waylanda</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>żaden kompozytor Waylanda nie odpowiada pod %1</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2); to play without one, run it in a virtual X server: xvfb-run -a %1</source>
        <translation>%1: nie udało się otworzyć żadnego ekranu (%2); aby grać bez niego, uruchom grę w wirtualnym serwerze X: xvfb-run -a %1</translation>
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
        <translation>strona domowa: %1</translation>
    </message>
</context>
<context>
    <name>frmQuarvex</name>
    <message>
        <source>Turn row %1 of the left face onto the right face</source>
        <translation>Obróć rząd %1 lewej ściany na prawą ścianę</translation>
    </message>
    <message>
        <source>Turn row %1 of the right face onto the left face</source>
        <translation>Obróć rząd %1 prawej ściany na lewą ścianę</translation>
    </message>
    <message>
        <source>Turn column %1 of the left face up onto the top face</source>
        <translation>Obróć kolumnę %1 lewej ściany w górę, na górną ścianę</translation>
    </message>
    <message>
        <source>Turn the top face&apos;s strip above column %1 of the left face down onto it</source>
        <translation>Obróć w dół na lewą ścianę pas górnej ściany nad jej kolumną %1</translation>
    </message>
    <message>
        <source>Turn column %1 of the right face up onto the top face</source>
        <translation>Obróć kolumnę %1 prawej ściany w górę, na górną ścianę</translation>
    </message>
    <message>
        <source>Turn the top face&apos;s strip above column %1 of the right face down onto it</source>
        <translation>Obróć w dół na prawą ścianę pas górnej ściany nad jej kolumną %1</translation>
    </message>
    <message>
        <source>Turn the whole cube: left face to the right</source>
        <translation>Obróć całą kostkę: lewa ściana w prawo</translation>
    </message>
    <message>
        <source>Turn the whole cube: left face up to the top</source>
        <translation>Obróć całą kostkę: lewa ściana w górę</translation>
    </message>
    <message>
        <source>Turn the whole cube: right face to the left</source>
        <translation>Obróć całą kostkę: prawa ściana w lewo</translation>
    </message>
    <message>
        <source>Turn the whole cube: top face down to the left</source>
        <translation>Obróć całą kostkę: górna ściana w dół, w lewo</translation>
    </message>
    <message>
        <source>Turn the whole cube: top face down to the right</source>
        <translation>Obróć całą kostkę: górna ściana w dół, w prawo</translation>
    </message>
    <message>
        <source>Turn the whole cube: right face up to the top</source>
        <translation>Obróć całą kostkę: prawa ściana w górę</translation>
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
        <translation>Aby dostać wskazówki, kliknij najpierw przycisk Od nowa, a potem używaj przycisku Wskazówka.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Random Rotations</source>
        <translation>
            <numerusform>&amp;%n losowy obrót</numerusform>
            <numerusform>&amp;%n losowe obroty</numerusform>
            <numerusform>&amp;%n losowych obrotów</numerusform>
        </translation>
    </message>
    <message>
        <source>1&amp;0 Random Rotations</source>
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
</context>
</TS>
