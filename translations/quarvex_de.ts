<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ErrorCatalogue</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>QuarvexBas</name>
    <message>
        <source>Module Name:</source>
        <translation>Modulname:</translation>
    </message>
    <message>
        <source>Procedure Name:</source>
        <translation>Prozedurname:</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - Fehler</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>by the Quarvex team</source>
        <translation>vom Quarvex-Team</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>home page: %1</source>
        <translation>Webseite: %1</translation>
    </message>
</context>
<context>
    <name>frmQuarvex</name>
    <message>
        <source>Turn row %1 of the left face onto the right face</source>
        <translation>Reihe %1 der linken Seite auf die rechte Seite drehen</translation>
    </message>
    <message>
        <source>Turn row %1 of the right face onto the left face</source>
        <translation>Reihe %1 der rechten Seite auf die linke Seite drehen</translation>
    </message>
    <message>
        <source>Turn column %1 of the left face up onto the top face</source>
        <translation>Spalte %1 der linken Seite nach oben auf die Oberseite drehen</translation>
    </message>
    <message>
        <source>Turn the top face&apos;s strip above column %1 of the left face down onto it</source>
        <translation>Den Streifen der Oberseite über Spalte %1 der linken Seite auf diese hinunterdrehen</translation>
    </message>
    <message>
        <source>Turn column %1 of the right face up onto the top face</source>
        <translation>Spalte %1 der rechten Seite nach oben auf die Oberseite drehen</translation>
    </message>
    <message>
        <source>Turn the top face&apos;s strip above column %1 of the right face down onto it</source>
        <translation>Den Streifen der Oberseite über Spalte %1 der rechten Seite auf diese hinunterdrehen</translation>
    </message>
    <message>
        <source>Turn the whole cube: left face to the right</source>
        <translation>Ganzen Würfel drehen: linke Seite nach rechts</translation>
    </message>
    <message>
        <source>Turn the whole cube: left face up to the top</source>
        <translation>Ganzen Würfel drehen: linke Seite nach oben</translation>
    </message>
    <message>
        <source>Turn the whole cube: right face to the left</source>
        <translation>Ganzen Würfel drehen: rechte Seite nach links</translation>
    </message>
    <message>
        <source>Turn the whole cube: top face down to the left</source>
        <translation>Ganzen Würfel drehen: Oberseite hinunter nach links</translation>
    </message>
    <message>
        <source>Turn the whole cube: top face down to the right</source>
        <translation>Ganzen Würfel drehen: Oberseite hinunter nach rechts</translation>
    </message>
    <message>
        <source>Turn the whole cube: right face up to the top</source>
        <translation>Ganzen Würfel drehen: rechte Seite nach oben</translation>
    </message>
    <message>
        <source>To solve the puzzle, rotate sections of the cube until every face of the cube is a solid color.</source>
        <translation>Um das Rätsel zu lösen, drehe Teile des Würfels, bis jede Seite des Würfels nur noch eine Farbe hat.</translation>
    </message>
    <message>
        <source>Use the small buttons to rotate a section of the cube.</source>
        <translation>Mit den kleinen Knöpfen drehst du einen Teil des Würfels.</translation>
    </message>
    <message>
        <source>Use the large buttons to rotate the entire cube.</source>
        <translation>Mit den großen Knöpfen drehst du den ganzen Würfel.</translation>
    </message>
    <message>
        <source>For some hints, first click the Start Over button, then use the Next Hint button.</source>
        <translation>Für Tipps klicke zuerst auf den Knopf „Von vorn“ und dann auf den Knopf „Nächster Tipp“.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Random Rotations</source>
        <translation>
            <numerusform>&amp;%n zufällige Drehung</numerusform>
            <numerusform>&amp;%n zufällige Drehungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1&amp;0 Random Rotations</source>
        <translation>1&amp;0 zufällige Drehungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Spielanleitung...</translation>
    </message>
    <message>
        <source>&amp;About Quarvex...</source>
        <translation>&amp;Über Quarvex...</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Von vorn</translation>
    </message>
    <message>
        <source>&amp;Next Hint</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
</context>
</TS>
