<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 the program&apos;s file name, %2 why the command line is refused, one of the messages about options and arguments</extracomment>
        <translation>%1: %2
Prueba «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>Qt reads no &apos;=&apos; in &apos;%1&apos;; give its value as the next argument</source>
        <extracomment>%1 the argument as typed, such as -platform=offscreen</extracomment>
        <translation>Qt no lee ningún «=» en «%1»; indica su valor en el argumento siguiente</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 an argument that is no option, as typed</extracomment>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 the command that starts the game, quarvex</extracomment>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 the argument as typed, dashes and all</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>%1 the option as typed, without its dashes, such as help</extracomment>
        <translation>la opción «%1» no admite valor</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <extracomment>%1 the option as typed, such as -platform</extracomment>
        <translation>falta un valor después de «%1»</translation>
    </message>
    <message>
        <source>Turn the layers of a 4×4×4 color cube until every face shows a single color.
Qt&apos;s own options, such as -platform, -display and -style, are accepted as well (see quarvex(6)).
Without a display, run it in a virtual X server: xvfb-run -a quarvex</source>
        <translation>Gira las capas de un cubo de colores de 4×4×4 hasta que cada cara muestre un solo color.
También se aceptan las opciones propias de Qt, como -platform, -display y -style (véase quarvex(6)).
Sin pantalla, ejecútalo en un servidor X virtual: xvfb-run -a quarvex</translation>
    </message>
    <message>
        <source>Turn the layers of a 4×4×4 color cube until every face shows a single color.
Qt&apos;s own options, such as -platform and -style, are accepted as well.</source>
        <translation>Gira las capas de un cubo de colores de 4×4×4 hasta que cada cara muestre un solo color.
También se aceptan las opciones propias de Qt, como -platform y -style.</translation>
    </message>
</context>
<context>
    <name>CubePicture</name>
    <message>
        <source>The top, left and right faces as you see them, one row a line, the face named on its first row. The top face is read as seen over the left face, its row 1 at the back, its row 4 along the left face, and its columns those of the left face.</source>
        <translation>Las caras superior, izquierda y derecha tal como las ves, una fila por línea, la cara nombrada en su primera fila. La cara superior se lee vista por encima de la cara izquierda, su fila 1 al fondo, su fila 4 junto a la cara izquierda, y sus columnas son las de la cara izquierda.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definido</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <extracomment>%1 the X display, such as :0</extracomment>
        <translation>ningún servidor X responde en %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for Wayland</source>
        <translation>XDG_RUNTIME_DIR no está definido para Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <extracomment>%1 the path of the Wayland socket</extracomment>
        <translation>ningún compositor Wayland responde en %1</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2); to play without one, run it in a virtual X server: xvfb-run -a %1</source>
        <extracomment>%1 the program&apos;s file name, %2 what was tried, the messages about displays separated by semicolons</extracomment>
        <translation>%1: no se pudo abrir ninguna pantalla (%2); para jugar sin ella, ejecútalo en un servidor X virtual: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET %1 is not an open socket</source>
        <extracomment>%1 the number of the socket handed over</extracomment>
        <translation>WAYLAND_SOCKET %1 no es un socket abierto</translation>
    </message>
</context>
<context>
    <name>ErrorCatalogue</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o por el objeto</translation>
    </message>
</context>
<context>
    <name>ProgramEndText</name>
    <message>
        <source>The game has ended.</source>
        <translation>El juego ha terminado.</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Volver a jugar</translation>
    </message>
</context>
<context>
    <name>QuarvexBas</name>
    <message>
        <source>Module Name:</source>
        <translation>Nombre del módulo:</translation>
    </message>
    <message>
        <source>Procedure Name:</source>
        <translation>Nombre del procedimiento:</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - Error</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>by the Quarvex team</source>
        <translation>del equipo de Quarvex</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>correo: %1</translation>
    </message>
    <message>
        <source>home page: %1</source>
        <translation>página web: %1</translation>
    </message>
</context>
<context>
    <name>frmQuarvex</name>
    <message>
        <source>Turn row %1 of the left face onto the right face</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Girar la fila %1 de la cara izquierda hacia la cara derecha</translation>
    </message>
    <message>
        <source>Turn row %1 of the right face onto the left face</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Girar la fila %1 de la cara derecha hacia la cara izquierda</translation>
    </message>
    <message>
        <source>To solve the puzzle, rotate sections of the cube until every face of the cube is a solid color.</source>
        <translation>Para resolver el rompecabezas, gira partes del cubo hasta que cada cara del cubo sea de un solo color.</translation>
    </message>
    <message>
        <source>Use the small buttons to rotate a section of the cube.</source>
        <translation>Usa los botones pequeños para girar una parte del cubo.</translation>
    </message>
    <message>
        <source>Use the large buttons to rotate the entire cube.</source>
        <translation>Usa los botones grandes para girar el cubo entero.</translation>
    </message>
    <message>
        <source>For some hints, first click the Start Over button, then use the Next Hint button.</source>
        <translation>Para recibir pistas, pulsa primero el botón «Reiniciar» y luego el botón «Otra pista».</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Random Rotations</source>
        <extracomment>A File menu item: %n how many random rotations a new game makes (2 to 9), its digit the access key.</extracomment>
        <translation>
            <numerusform>&amp;%n giro al azar</numerusform>
            <numerusform>&amp;%n giros al azar</numerusform>
        </translation>
    </message>
    <message>
        <source>1&amp;0 Random Rotations</source>
        <extracomment>The File menu item of a new game of ten random rotations, its 0 the access key.</extracomment>
        <translation>1&amp;0 giros al azar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Cómo se juega...</translation>
    </message>
    <message>
        <source>&amp;About Quarvex...</source>
        <translation>&amp;Acerca de Quarvex...</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>¡Lo lograste!</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Next Hint</source>
        <translation>&amp;Otra pista</translation>
    </message>
    <message>
        <source>Row %1 to the right</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Fila %1 hacia la derecha</translation>
    </message>
    <message>
        <source>Row %1 to the left</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Fila %1 hacia la izquierda</translation>
    </message>
    <message>
        <source>Left column %1 up</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Columna izquierda %1 hacia arriba</translation>
    </message>
    <message>
        <source>Turn column %1 of the left face up onto the top face, where it stays column %1</source>
        <extracomment>%1 the column, 1 to 4, the same on the left face and the top face</extracomment>
        <translation>Girar la columna %1 de la cara izquierda hacia arriba, sobre la cara superior, donde sigue siendo la columna %1</translation>
    </message>
    <message>
        <source>Left column %1 down</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Columna izquierda %1 hacia abajo</translation>
    </message>
    <message>
        <source>Turn column %1 of the top face, the strip above column %1 of the left face, down onto it</source>
        <extracomment>%1 the column, 1 to 4, the same on the top face and the left face</extracomment>
        <translation>Bajar sobre la cara izquierda la columna %1 de la cara superior, la franja que está encima de su columna %1</translation>
    </message>
    <message>
        <source>Right column %1 up</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Columna derecha %1 hacia arriba</translation>
    </message>
    <message>
        <source>Turn column %1 of the right face up onto the top face, where it becomes row %2</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)</extracomment>
        <translation>Girar la columna %1 de la cara derecha hacia arriba, sobre la cara superior, donde pasa a ser la fila %2</translation>
    </message>
    <message>
        <source>Right column %1 down</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Columna derecha %1 hacia abajo</translation>
    </message>
    <message>
        <source>Turn row %2 of the top face, the strip above column %1 of the right face, down onto it</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face above it (5 minus %1)</extracomment>
        <translation>Bajar sobre la cara derecha la fila %2 de la cara superior, la franja que está encima de su columna %1</translation>
    </message>
    <message>
        <source>Turn the whole cube: the left face to the right, the back-left face into view</source>
        <translation>Girar todo el cubo: la cara izquierda hacia la derecha, se ve la cara trasera izquierda</translation>
    </message>
    <message>
        <source>Turn the whole cube: the left face up to the top, the bottom face into view</source>
        <translation>Girar todo el cubo: la cara izquierda hacia arriba, se ve la cara inferior</translation>
    </message>
    <message>
        <source>Turn the whole cube: the right face to the left, the back-right face into view</source>
        <translation>Girar todo el cubo: la cara derecha hacia la izquierda, se ve la cara trasera derecha</translation>
    </message>
    <message>
        <source>Turn the whole cube: the top face down to the left, the back-right face into view</source>
        <translation>Girar todo el cubo: la cara superior hacia abajo, a la izquierda, se ve la cara trasera derecha</translation>
    </message>
    <message>
        <source>Turn the whole cube: the top face down to the right, the back-left face into view</source>
        <translation>Girar todo el cubo: la cara superior hacia abajo, a la derecha, se ve la cara trasera izquierda</translation>
    </message>
    <message>
        <source>Turn the whole cube: the right face up to the top, the bottom face into view</source>
        <translation>Girar todo el cubo: la cara derecha hacia arriba, se ve la cara inferior</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>Return the cube to the position this game started from, with the hints on again</source>
        <translation>Devolver el cubo a la posición con la que empezó esta partida, con las pistas activas de nuevo</translation>
    </message>
    <message>
        <source>Hint %1 of %2, %3.</source>
        <extracomment>%1 which hint, %2 how many the game has, %3 the move it made, as its button is named.</extracomment>
        <translation>Pista %1 de %2, %3.</translation>
    </message>
    <message>
        <source>Back to the start, hints on.</source>
        <translation>De vuelta al inicio, pistas activadas.</translation>
    </message>
    <message>
        <source>Cube left to right</source>
        <translation>Cubo de izquierda a derecha</translation>
    </message>
    <message>
        <source>Turns the whole cube, the left face to the right and the back left face into view</source>
        <translation>Gira todo el cubo, la cara izquierda hacia la derecha, y se ve la cara trasera izquierda</translation>
    </message>
    <message>
        <source>Cube left to top</source>
        <translation>Cubo de izquierda hacia arriba</translation>
    </message>
    <message>
        <source>Turns the whole cube, the left face up to the top and the bottom face into view</source>
        <translation>Gira todo el cubo, la cara izquierda hacia arriba, y se ve la cara inferior</translation>
    </message>
    <message>
        <source>Cube right to left</source>
        <translation>Cubo de derecha a izquierda</translation>
    </message>
    <message>
        <source>Turns the whole cube, the right face to the left and the back right face into view</source>
        <translation>Gira todo el cubo, la cara derecha hacia la izquierda, y se ve la cara trasera derecha</translation>
    </message>
    <message>
        <source>Cube top to left</source>
        <translation>Cubo de arriba hacia la izquierda</translation>
    </message>
    <message>
        <source>Turns the whole cube, the top face down to the left and the back right face into view</source>
        <translation>Gira todo el cubo, la cara superior hacia abajo a la izquierda, y se ve la cara trasera derecha</translation>
    </message>
    <message>
        <source>Cube top to right</source>
        <translation>Cubo de arriba hacia la derecha</translation>
    </message>
    <message>
        <source>Turns the whole cube, the top face down to the right and the back left face into view</source>
        <translation>Gira todo el cubo, la cara superior hacia abajo a la derecha, y se ve la cara trasera izquierda</translation>
    </message>
    <message>
        <source>Cube right to top</source>
        <translation>Cubo de derecha hacia arriba</translation>
    </message>
    <message>
        <source>Turns the whole cube, the right face up to the top and the bottom face into view</source>
        <translation>Gira todo el cubo, la cara derecha hacia arriba, y se ve la cara inferior</translation>
    </message>
    <message>
        <source>The left face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La cara izquierda gira con ella, un cuarto de vuelta en sentido horario.</translation>
    </message>
    <message>
        <source>The left face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La cara izquierda gira con ella, un cuarto de vuelta en sentido antihorario.</translation>
    </message>
    <message>
        <source>The right face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La cara derecha gira con ella, un cuarto de vuelta en sentido horario.</translation>
    </message>
    <message>
        <source>The right face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La cara derecha gira con ella, un cuarto de vuelta en sentido antihorario.</translation>
    </message>
    <message>
        <source>The back right face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La cara trasera derecha gira con ella.</translation>
    </message>
    <message>
        <source>The back left face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La cara trasera izquierda gira con ella.</translation>
    </message>
    <message>
        <source>The top face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La cara superior gira con ella, un cuarto de vuelta en sentido horario.</translation>
    </message>
    <message>
        <source>The top face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La cara superior gira con ella, un cuarto de vuelta en sentido antihorario.</translation>
    </message>
    <message>
        <source>The bottom face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>La cara inferior gira con ella.</translation>
    </message>
    <message>
        <source>Moves row %1 of the left face onto the right face, the right face&apos;s row onto the back right face, and the back left face&apos;s row onto the left face.</source>
        <extracomment>%1 the row, 1 to 4, the same on both faces</extracomment>
        <translation>Lleva la fila %1 de la cara izquierda a la cara derecha, la de la cara derecha a la cara trasera derecha, y la de la cara trasera izquierda a la cara izquierda.</translation>
    </message>
    <message>
        <source>Moves row %1 of the right face onto the left face, the left face&apos;s row onto the back left face, and the back right face&apos;s row onto the right face.</source>
        <extracomment>%1 the row, 1 to 4, the same on both faces</extracomment>
        <translation>Lleva la fila %1 de la cara derecha a la cara izquierda, la de la cara izquierda a la cara trasera izquierda, y la de la cara trasera derecha a la cara derecha.</translation>
    </message>
    <message>
        <source>Moves column %1 of the left face up onto the top face, its upper end to the back, and the bottom face&apos;s column up onto the left face.</source>
        <extracomment>%1 the column, 1 to 4, the same on the left face and the top face</extracomment>
        <translation>Sube la columna %1 de la cara izquierda a la cara superior, con su extremo de arriba al fondo, y la de la cara inferior a la cara izquierda.</translation>
    </message>
    <message>
        <source>Moves column %1 of the top face down onto the left face, its back end to the top, and the left face&apos;s column down onto the bottom face.</source>
        <extracomment>%1 the column, 1 to 4, the same on the top face and the left face</extracomment>
        <translation>Baja la columna %1 de la cara superior a la cara izquierda, con su extremo del fondo arriba, y la de la cara izquierda a la cara inferior.</translation>
    </message>
    <message>
        <source>Moves column %1 of the right face up onto the top face as row %2, its upper end to the left, and the bottom face&apos;s row up onto the right face.</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)</extracomment>
        <translation>Sube la columna %1 de la cara derecha a la cara superior como fila %2, con su extremo de arriba a la izquierda, y la fila de la cara inferior a la cara derecha.</translation>
    </message>
    <message>
        <source>Moves row %2 of the top face down onto the right face as column %1, its left end to the top, and the right face&apos;s column down onto the bottom face.</source>
        <extracomment>%1 the column of the right face it becomes, 1 to 4, %2 the row of the top face (5 minus %1)</extracomment>
        <translation>Baja la fila %2 de la cara superior a la cara derecha como columna %1, con su extremo izquierdo arriba, y la columna de la cara derecha a la cara inferior.</translation>
    </message>
    <message>
        <source>Undoes one move of the scramble, the last first. A move of your own turns hints off until Start Over.</source>
        <translation>Deshace un movimiento de la mezcla, el último primero. Un movimiento tuyo desactiva las pistas hasta que pulses Reiniciar.</translation>
    </message>
    <message>
        <source>Top %1</source>
        <comment>the picture&apos;s line of the top face&apos;s first row: %1 its colours</comment>
        <translation>Arriba %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <comment>the picture&apos;s line of the left face&apos;s first row: %1 its colours</comment>
        <translation>Izquierda %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <comment>the picture&apos;s line of the right face&apos;s first row: %1 its colours</comment>
        <translation>Derecha %1</translation>
    </message>
    <message>
        <source>same</source>
        <comment>a row of the picture&apos;s text that shows the colours of the row above it</comment>
        <translation>igual</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>tiles side by side in one colour: %1 how many (2 or 3), %2 the colour word</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>mixed</source>
        <comment>a face with no one colour</comment>
        <translation>mezcla</translation>
    </message>
    <message>
        <source>half %1</source>
        <comment>a face of which two rows or two columns show the colour %1</comment>
        <translation>mitad %1</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n rotations.</source>
        <translation>
            <numerusform>Partida nueva, %n giro.</numerusform>
            <numerusform>Partida nueva, %n giros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints off.</source>
        <translation>Sin pistas.</translation>
    </message>
    <message>
        <source>Hint %1 of %2.</source>
        <extracomment>The hint that solved the cube: %1 which hint, %2 how many the game has.</extracomment>
        <translation>Pista %1 de %2.</translation>
    </message>
    <message>
        <source>almost %1</source>
        <comment>a face of which all rows or all columns but one show the colour %1</comment>
        <translation>casi %1</translation>
    </message>
    <message>
        <source>Top %1, left %2, right %3.</source>
        <comment>the three faces in brief: each place a colour word, almost or half a colour, or the word for mixed</comment>
        <translation>Arriba %1, izquierda %2, derecha %3.</translation>
    </message>
    <message>
        <source>%1 %2 twice</source>
        <comment>tiles of two colours by turns along a strip: %1 the first colour word, %2 the second</comment>
        <translation>%1 %2 dos veces</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <comment>the three faces in brief, top, left and right, without their names: each place a colour word, almost or half a colour, or the word for mixed</comment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>like row %1</source>
        <comment>a row of the picture&apos;s text that shows the colours of an earlier row of its face, not the one above it: %1 that row (1 or 2)</comment>
        <translation>como fila %1</translation>
    </message>
    <message>
        <source>Top, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the top face: %1 its colours</comment>
        <translation>Arriba, %1.</translation>
    </message>
    <message>
        <source>Left, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the left face: %1 its colours</comment>
        <translation>Izquierda, %1.</translation>
    </message>
    <message>
        <source>Right, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the right face: %1 its colours</comment>
        <translation>Derecha, %1.</translation>
    </message>
</context>
</TS>
