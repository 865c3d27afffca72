<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 the program&apos;s file name, %2 why the command line is refused, one of the messages about options and arguments</extracomment>
        <translation>%1&#xa0;: %2
Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.
</translation>
    </message>
    <message>
        <source>Qt reads no &apos;=&apos; in &apos;%1&apos;; give its value as the next argument</source>
        <extracomment>%1 the argument as typed, such as -platform=offscreen</extracomment>
        <translation>Qt ne lit pas de «&#xa0;=&#xa0;» dans «&#xa0;%1&#xa0;»&#xa0;; donnez sa valeur comme argument suivant</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 an argument that is no option, as typed</extracomment>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 the command that starts the game, quarvex</extracomment>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 the argument as typed, dashes and all</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>%1 the option as typed, without its dashes, such as help</extracomment>
        <translation>l’option «&#xa0;%1&#xa0;» ne prend pas de valeur</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <extracomment>%1 the option as typed, such as -platform</extracomment>
        <translation>valeur manquante après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Turn the layers of a 4×4×4 color cube until every face shows a single color.
Qt&apos;s own options, such as -platform, -display and -style, are accepted as well (see quarvex(6)).
Without a display, run it in a virtual X server: xvfb-run -a quarvex</source>
        <translation>Tourner les couches d’un cube de couleurs 4×4×4 jusqu’à ce que chaque face n’ait qu’une couleur.
Les options propres à Qt, comme -platform, -display et -style, sont également acceptées (voir quarvex(6)).
Sans écran, lancez le jeu dans un serveur X virtuel&#xa0;: xvfb-run -a quarvex</translation>
    </message>
    <message>
        <source>Turn the layers of a 4×4×4 color cube until every face shows a single color.
Qt&apos;s own options, such as -platform and -style, are accepted as well.</source>
        <translation>Tourner les couches d’un cube de couleurs 4×4×4 jusqu’à ce que chaque face n’ait qu’une couleur.
Les options propres à Qt, comme -platform et -style, sont également acceptées.</translation>
    </message>
</context>
<context>
    <name>CubePicture</name>
    <message>
        <source>The top, left and right faces as you see them, one row a line, the face named on its first row. The top face is read as seen over the left face, its row 1 at the back, its row 4 along the left face, and its columns those of the left face.</source>
        <translation>Les faces du dessus, de gauche et de droite telles que vous les voyez, une rangée par ligne, la face nommée à sa première rangée. La face du dessus se lit telle qu’on la voit par-dessus la face gauche, sa rangée 1 au fond, sa rangée 4 le long de la face gauche, et ses colonnes sont celles de la face gauche.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <extracomment>%1 the X display, such as :0</extracomment>
        <translation>aucun serveur X ne répond sur %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for Wayland</source>
        <translation>XDG_RUNTIME_DIR n’est pas défini pour Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <extracomment>%1 the path of the Wayland socket</extracomment>
        <translation>aucun compositeur Wayland ne répond sur %1</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2); to play without one, run it in a virtual X server: xvfb-run -a %1</source>
        <extracomment>%1 the program&apos;s file name, %2 what was tried, the messages about displays separated by semicolons</extracomment>
        <translation>%1&#xa0;: aucun écran n’a pu être ouvert (%2)&#xa0;; pour jouer sans écran, lancez le jeu dans un serveur X virtuel&#xa0;: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET %1 is not an open socket</source>
        <extracomment>%1 the number of the socket handed over</extracomment>
        <translation>WAYLAND_SOCKET %1 n’est pas un socket ouvert</translation>
    </message>
</context>
<context>
    <name>ErrorCatalogue</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l’application ou par l’objet</translation>
    </message>
</context>
<context>
    <name>ProgramEndText</name>
    <message>
        <source>The game has ended.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
</context>
<context>
    <name>QuarvexBas</name>
    <message>
        <source>Module Name:</source>
        <translation>Nom du module&#xa0;:</translation>
    </message>
    <message>
        <source>Procedure Name:</source>
        <translation>Nom de la procédure&#xa0;:</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - Erreur</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>by the Quarvex team</source>
        <translation>par l’équipe Quarvex</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>courriel&#xa0;: %1</translation>
    </message>
    <message>
        <source>home page: %1</source>
        <translation>site web&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmQuarvex</name>
    <message>
        <source>Turn row %1 of the left face onto the right face</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Tourner la rangée %1 de la face gauche vers la face droite</translation>
    </message>
    <message>
        <source>Turn row %1 of the right face onto the left face</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Tourner la rangée %1 de la face droite vers la face gauche</translation>
    </message>
    <message>
        <source>To solve the puzzle, rotate sections of the cube until every face of the cube is a solid color.</source>
        <translation>Pour résoudre le casse-tête, tournez des parties du cube jusqu’à ce que chaque face du cube soit d’une seule couleur.</translation>
    </message>
    <message>
        <source>Use the small buttons to rotate a section of the cube.</source>
        <translation>Utilisez les petits boutons pour tourner une partie du cube.</translation>
    </message>
    <message>
        <source>Use the large buttons to rotate the entire cube.</source>
        <translation>Utilisez les grands boutons pour tourner le cube entier.</translation>
    </message>
    <message>
        <source>For some hints, first click the Start Over button, then use the Next Hint button.</source>
        <translation>Pour obtenir des indices, cliquez d’abord sur le bouton «&#xa0;Recommencer&#xa0;», puis utilisez le bouton «&#xa0;Indice&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Random Rotations</source>
        <extracomment>A File menu item: %n how many random rotations a new game makes (2 to 9), its digit the access key.</extracomment>
        <translation>
            <numerusform>&amp;%n rotation aléatoire</numerusform>
            <numerusform>&amp;%n rotations aléatoires</numerusform>
        </translation>
    </message>
    <message>
        <source>1&amp;0 Random Rotations</source>
        <extracomment>The File menu item of a new game of ten random rotations, its 0 the access key.</extracomment>
        <translation>1&amp;0 rotations aléatoires</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Comment jouer...</translation>
    </message>
    <message>
        <source>&amp;About Quarvex...</source>
        <translation>À &amp;propos de Quarvex...</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>Vous avez réussi&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Next Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Row %1 to the right</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Rangée %1 vers la droite</translation>
    </message>
    <message>
        <source>Row %1 to the left</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Rangée %1 vers la gauche</translation>
    </message>
    <message>
        <source>Left column %1 up</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Colonne gauche %1 vers le haut</translation>
    </message>
    <message>
        <source>Turn column %1 of the left face up onto the top face, where it stays column %1</source>
        <extracomment>%1 the column, 1 to 4, the same on the left face and the top face</extracomment>
        <translation>Tourner la colonne %1 de la face gauche vers le haut, sur la face du dessus, où elle reste la colonne %1</translation>
    </message>
    <message>
        <source>Left column %1 down</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Colonne gauche %1 vers le bas</translation>
    </message>
    <message>
        <source>Turn column %1 of the top face, the strip above column %1 of the left face, down onto it</source>
        <extracomment>%1 the column, 1 to 4, the same on the top face and the left face</extracomment>
        <translation>Rabattre sur la face gauche la colonne %1 de la face du dessus, la bande qui surmonte sa colonne %1</translation>
    </message>
    <message>
        <source>Right column %1 up</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Colonne droite %1 vers le haut</translation>
    </message>
    <message>
        <source>Turn column %1 of the right face up onto the top face, where it becomes row %2</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)</extracomment>
        <translation>Tourner la colonne %1 de la face droite vers le haut, sur la face du dessus, où elle devient la rangée %2</translation>
    </message>
    <message>
        <source>Right column %1 down</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Colonne droite %1 vers le bas</translation>
    </message>
    <message>
        <source>Turn row %2 of the top face, the strip above column %1 of the right face, down onto it</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face above it (5 minus %1)</extracomment>
        <translation>Rabattre sur la face droite la rangée %2 de la face du dessus, la bande qui surmonte sa colonne %1</translation>
    </message>
    <message>
        <source>Turn the whole cube: the left face to the right, the back-left face into view</source>
        <translation>Tourner tout le cube&#xa0;: la face gauche vers la droite, la face arrière gauche apparaît</translation>
    </message>
    <message>
        <source>Turn the whole cube: the left face up to the top, the bottom face into view</source>
        <translation>Tourner tout le cube&#xa0;: la face gauche vers le haut, la face du dessous apparaît</translation>
    </message>
    <message>
        <source>Turn the whole cube: the right face to the left, the back-right face into view</source>
        <translation>Tourner tout le cube&#xa0;: la face droite vers la gauche, la face arrière droite apparaît</translation>
    </message>
    <message>
        <source>Turn the whole cube: the top face down to the left, the back-right face into view</source>
        <translation>Tourner tout le cube&#xa0;: la face du dessus vers le bas à gauche, la face arrière droite apparaît</translation>
    </message>
    <message>
        <source>Turn the whole cube: the top face down to the right, the back-left face into view</source>
        <translation>Tourner tout le cube&#xa0;: la face du dessus vers le bas à droite, la face arrière gauche apparaît</translation>
    </message>
    <message>
        <source>Turn the whole cube: the right face up to the top, the bottom face into view</source>
        <translation>Tourner tout le cube&#xa0;: la face droite vers le haut, la face du dessous apparaît</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>Return the cube to the position this game started from, with the hints on again</source>
        <translation>Remettre le cube dans la position du début de cette partie et réactiver les indices</translation>
    </message>
    <message>
        <source>Hint %1 of %2, %3.</source>
        <extracomment>%1 which hint, %2 how many the game has, %3 the move it made, as its button is named.</extracomment>
        <translation>Indice %1 sur %2, %3.</translation>
    </message>
    <message>
        <source>Back to the start, hints on.</source>
        <translation>Retour au départ, indices activés.</translation>
    </message>
    <message>
        <source>Cube left to right</source>
        <translation>Cube de gauche à droite</translation>
    </message>
    <message>
        <source>Turns the whole cube, the left face to the right and the back left face into view</source>
        <translation>Tourne tout le cube, la face gauche vers la droite, et la face arrière gauche apparaît</translation>
    </message>
    <message>
        <source>Cube left to top</source>
        <translation>Cube de gauche vers le haut</translation>
    </message>
    <message>
        <source>Turns the whole cube, the left face up to the top and the bottom face into view</source>
        <translation>Tourne tout le cube, la face gauche vers le haut, et la face du dessous apparaît</translation>
    </message>
    <message>
        <source>Cube right to left</source>
        <translation>Cube de droite à gauche</translation>
    </message>
    <message>
        <source>Turns the whole cube, the right face to the left and the back right face into view</source>
        <translation>Tourne tout le cube, la face droite vers la gauche, et la face arrière droite apparaît</translation>
    </message>
    <message>
        <source>Cube top to left</source>
        <translation>Cube du haut vers la gauche</translation>
    </message>
    <message>
        <source>Turns the whole cube, the top face down to the left and the back right face into view</source>
        <translation>Tourne tout le cube, la face du dessus vers le bas à gauche, et la face arrière droite apparaît</translation>
    </message>
    <message>
        <source>Cube top to right</source>
        <translation>Cube du haut vers la droite</translation>
    </message>
    <message>
        <source>Turns the whole cube, the top face down to the right and the back left face into view</source>
        <translation>Tourne tout le cube, la face du dessus vers le bas à droite, et la face arrière gauche apparaît</translation>
    </message>
    <message>
        <source>Cube right to top</source>
        <translation>Cube de droite vers le haut</translation>
    </message>
    <message>
        <source>Turns the whole cube, the right face up to the top and the bottom face into view</source>
        <translation>Tourne tout le cube, la face droite vers le haut, et la face du dessous apparaît</translation>
    </message>
    <message>
        <source>The left face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La face gauche tourne aussi, d’un quart de tour dans le sens horaire.</translation>
    </message>
    <message>
        <source>The left face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La face gauche tourne aussi, d’un quart de tour dans le sens antihoraire.</translation>
    </message>
    <message>
        <source>The right face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La face droite tourne aussi, d’un quart de tour dans le sens horaire.</translation>
    </message>
    <message>
        <source>The right face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La face droite tourne aussi, d’un quart de tour dans le sens antihoraire.</translation>
    </message>
    <message>
        <source>The back right face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La face arrière droite tourne aussi.</translation>
    </message>
    <message>
        <source>The back left face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La face arrière gauche tourne aussi.</translation>
    </message>
    <message>
        <source>The top face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La face du dessus tourne aussi, d’un quart de tour dans le sens horaire.</translation>
    </message>
    <message>
        <source>The top face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La face du dessus tourne aussi, d’un quart de tour dans le sens antihoraire.</translation>
    </message>
    <message>
        <source>The bottom face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La face du dessous tourne aussi.</translation>
    </message>
    <message>
        <source>Moves row %1 of the left face onto the right face, the right face&apos;s row onto the back right face, and the back left face&apos;s row onto the left face.</source>
        <extracomment>%1 the row, 1 to 4, the same on both faces</extracomment>
        <translation>Amène la rangée %1 de la face gauche sur la face droite, celle de la face droite sur la face arrière droite, et celle de la face arrière gauche sur la face gauche.</translation>
    </message>
    <message>
        <source>Moves row %1 of the right face onto the left face, the left face&apos;s row onto the back left face, and the back right face&apos;s row onto the right face.</source>
        <extracomment>%1 the row, 1 to 4, the same on both faces</extracomment>
        <translation>Amène la rangée %1 de la face droite sur la face gauche, celle de la face gauche sur la face arrière gauche, et celle de la face arrière droite sur la face droite.</translation>
    </message>
    <message>
        <source>Moves column %1 of the left face up onto the top face, its upper end to the back, and the bottom face&apos;s column up onto the left face.</source>
        <extracomment>%1 the column, 1 to 4, the same on the left face and the top face</extracomment>
        <translation>Monte la colonne %1 de la face gauche sur la face du dessus, son bout supérieur vers le fond, et celle de la face du dessous sur la face gauche.</translation>
    </message>
    <message>
        <source>Moves column %1 of the top face down onto the left face, its back end to the top, and the left face&apos;s column down onto the bottom face.</source>
        <extracomment>%1 the column, 1 to 4, the same on the top face and the left face</extracomment>
        <translation>Descend la colonne %1 de la face du dessus sur la face gauche, son bout du fond en haut, et celle de la face gauche sur la face du dessous.</translation>
    </message>
    <message>
        <source>Moves column %1 of the right face up onto the top face as row %2, its upper end to the left, and the bottom face&apos;s row up onto the right face.</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)</extracomment>
        <translation>Monte la colonne %1 de la face droite sur la face du dessus, où elle devient la rangée %2, son bout supérieur à gauche, et la rangée de la face du dessous sur la face droite.</translation>
    </message>
    <message>
        <source>Moves row %2 of the top face down onto the right face as column %1, its left end to the top, and the right face&apos;s column down onto the bottom face.</source>
        <extracomment>%1 the column of the right face it becomes, 1 to 4, %2 the row of the top face (5 minus %1)</extracomment>
        <translation>Descend la rangée %2 de la face du dessus sur la face droite, où elle devient la colonne %1, son bout gauche en haut, et la colonne de la face droite sur la face du dessous.</translation>
    </message>
    <message>
        <source>Undoes one move of the scramble, the last first. A move of your own turns hints off until Start Over.</source>
        <translation>Défait un coup du mélange, le dernier d’abord. Un coup joué par vous désactive les indices jusqu’à ce que vous cliquiez sur Recommencer.</translation>
    </message>
    <message>
        <source>Top %1</source>
        <comment>the picture&apos;s line of the top face&apos;s first row: %1 its colours</comment>
        <translation>Dessus %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <comment>the picture&apos;s line of the left face&apos;s first row: %1 its colours</comment>
        <translation>Gauche %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <comment>the picture&apos;s line of the right face&apos;s first row: %1 its colours</comment>
        <translation>Droite %1</translation>
    </message>
    <message>
        <source>same</source>
        <comment>a row of the picture&apos;s text that shows the colours of the row above it</comment>
        <translation>pareil</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>tiles side by side in one colour: %1 how many (2 or 3), %2 the colour word</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>mixed</source>
        <comment>a face with no one colour</comment>
        <translation>mélangé</translation>
    </message>
    <message>
        <source>half %1</source>
        <comment>a face of which two rows or two columns show the colour %1</comment>
        <translation>moitié %1</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n rotations.</source>
        <translation>
            <numerusform>Nouvelle partie, %n rotation.</numerusform>
            <numerusform>Nouvelle partie, %n rotations.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints off.</source>
        <translation>Plus d’indices.</translation>
    </message>
    <message>
        <source>Hint %1 of %2.</source>
        <extracomment>The hint that solved the cube: %1 which hint, %2 how many the game has.</extracomment>
        <translation>Indice %1 sur %2.</translation>
    </message>
    <message>
        <source>almost %1</source>
        <comment>a face of which all rows or all columns but one show the colour %1</comment>
        <translation>presque %1</translation>
    </message>
    <message>
        <source>Top %1, left %2, right %3.</source>
        <comment>the three faces in brief: each place a colour word, almost or half a colour, or the word for mixed</comment>
        <translation>Dessus %1, gauche %2, droite %3.</translation>
    </message>
    <message>
        <source>%1 %2 twice</source>
        <comment>tiles of two colours by turns along a strip: %1 the first colour word, %2 the second</comment>
        <translation>%1 %2 deux fois</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <comment>the three faces in brief, top, left and right, without their names: each place a colour word, almost or half a colour, or the word for mixed</comment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>like row %1</source>
        <comment>a row of the picture&apos;s text that shows the colours of an earlier row of its face, not the one above it: %1 that row (1 or 2)</comment>
        <translation>comme rangée %1</translation>
    </message>
    <message>
        <source>Top, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the top face: %1 its colours</comment>
        <translation>Dessus, %1.</translation>
    </message>
    <message>
        <source>Left, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the left face: %1 its colours</comment>
        <translation>Gauche, %1.</translation>
    </message>
    <message>
        <source>Right, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the right face: %1 its colours</comment>
        <translation>Droite, %1.</translation>
    </message>
</context>
</TS>
