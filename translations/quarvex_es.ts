<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Turn the layers of a 4×4×4 colour cube until every face shows a single colour.
Qt&apos;s own options, such as -platform, -display and -style, are accepted as well (see quarvex(6)).
Without a display, run it in a virtual X server: xvfb-run -a quarvex</source>
        <translation>Gira las capas de un cubo de colores de 4×4×4 hasta que cada cara muestre un solo color.
También se aceptan las opciones propias de Qt, como -platform, -display y -style (véase quarvex(6)).
Sin pantalla, ejecútalo en un servidor X virtual: xvfb-run -a quarvex</translation>
    </message>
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
        <translation>%1: %2
Prueba «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>Qt reads no &apos;=&apos; in &apos;%1&apos;; give its value as the next argument</source>
        <translation>Qt no lee ningún «=» en «%1»; da su valor como el argumento siguiente</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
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
        <translation>ningún servidor X responde en %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for Wayland</source>
        <translation>XDG_RUNTIME_DIR no está definido para Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>ningún compositor Wayland responde en %1</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2); to play without one, run it in a virtual X server: xvfb-run -a %1</source>
        <translation>%1: no se pudo abrir ninguna pantalla (%2); para jugar sin ella, ejecútalo en un servidor X virtual: xvfb-run -a %1</translation>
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
        <translation>del equipo Quarvex</translation>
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
        <translation>Girar la fila %1 de la cara izquierda hacia la cara derecha</translation>
    </message>
    <message>
        <source>Turn row %1 of the right face onto the left face</source>
        <translation>Girar la fila %1 de la cara derecha hacia la cara izquierda</translation>
    </message>
    <message>
        <source>Turn column %1 of the left face up onto the top face</source>
        <translation>Girar la columna %1 de la cara izquierda hacia arriba, sobre la cara superior</translation>
    </message>
    <message>
        <source>Turn the top face&apos;s strip above column %1 of the left face down onto it</source>
        <translation>Bajar sobre la cara izquierda la franja de la cara superior que está encima de su columna %1</translation>
    </message>
    <message>
        <source>Turn column %1 of the right face up onto the top face</source>
        <translation>Girar la columna %1 de la cara derecha hacia arriba, sobre la cara superior</translation>
    </message>
    <message>
        <source>Turn the top face&apos;s strip above column %1 of the right face down onto it</source>
        <translation>Bajar sobre la cara derecha la franja de la cara superior que está encima de su columna %1</translation>
    </message>
    <message>
        <source>Turn the whole cube: left face to the right</source>
        <translation>Girar todo el cubo: cara izquierda hacia la derecha</translation>
    </message>
    <message>
        <source>Turn the whole cube: left face up to the top</source>
        <translation>Girar todo el cubo: cara izquierda hacia arriba</translation>
    </message>
    <message>
        <source>Turn the whole cube: right face to the left</source>
        <translation>Girar todo el cubo: cara derecha hacia la izquierda</translation>
    </message>
    <message>
        <source>Turn the whole cube: top face down to the left</source>
        <translation>Girar todo el cubo: cara superior hacia abajo, a la izquierda</translation>
    </message>
    <message>
        <source>Turn the whole cube: top face down to the right</source>
        <translation>Girar todo el cubo: cara superior hacia abajo, a la derecha</translation>
    </message>
    <message>
        <source>Turn the whole cube: right face up to the top</source>
        <translation>Girar todo el cubo: cara derecha hacia arriba</translation>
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
        <translation>Para recibir pistas, pulsa primero el botón Reiniciar y luego usa el botón Otra pista.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Random Rotations</source>
        <translation>
            <numerusform>&amp;%n giro al azar</numerusform>
            <numerusform>&amp;%n giros al azar</numerusform>
        </translation>
    </message>
    <message>
        <source>1&amp;0 Random Rotations</source>
        <translation>1&amp;0 giros al azar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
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
</context>
</TS>
