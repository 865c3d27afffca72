<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Turn the layers of a 4×4×4 colour cube until every face shows a single colour.
Qt&apos;s own options, such as -platform, -display and -style, are accepted as well (see quarvex(6)).
Without a display, run it in a virtual X server: xvfb-run -a quarvex</source>
        <translation>Поворачивайте слои цветного кубика 4×4×4, пока каждая грань не станет одного цвета.
Принимаются и собственные параметры Qt, например -platform, -display и -style (см. quarvex(6)).
Без дисплея запускайте игру в виртуальном X-сервере: xvfb-run -a quarvex</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Подробнее: «%1 --help».
</translation>
    </message>
    <message>
        <source>Qt reads no &apos;=&apos; in &apos;%1&apos;; give its value as the next argument</source>
        <translation>Qt не читает «=» в «%1»; укажите значение следующим аргументом</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY не задан</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>X-сервер не отвечает на %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for Wayland</source>
        <translation>XDG_RUNTIME_DIR не задан для Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>композитор Wayland не отвечает на %1</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2); to play without one, run it in a virtual X server: xvfb-run -a %1</source>
        <translation>%1: не удалось открыть ни один дисплей (%2); чтобы играть без него, запустите игру в виртуальном X-сервере: xvfb-run -a %1</translation>
    </message>
</context>
<context>
    <name>ErrorCatalogue</name>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Внутренняя ошибка</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Ошибка, определяемая приложением или объектом</translation>
    </message>
</context>
<context>
    <name>QuarvexBas</name>
    <message>
        <source>Module Name:</source>
        <translation>Имя модуля:</translation>
    </message>
    <message>
        <source>Procedure Name:</source>
        <translation>Имя процедуры:</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - Ошибка</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>by the Quarvex team</source>
        <translation>команда Quarvex</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>О&amp;чистить</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>эл. почта: %1</translation>
    </message>
    <message>
        <source>home page: %1</source>
        <translation>сайт: %1</translation>
    </message>
</context>
<context>
    <name>frmQuarvex</name>
    <message>
        <source>Turn row %1 of the left face onto the right face</source>
        <translation>Повернуть ряд %1 левой грани на правую грань</translation>
    </message>
    <message>
        <source>Turn row %1 of the right face onto the left face</source>
        <translation>Повернуть ряд %1 правой грани на левую грань</translation>
    </message>
    <message>
        <source>Turn column %1 of the left face up onto the top face</source>
        <translation>Повернуть столбец %1 левой грани вверх, на верхнюю грань</translation>
    </message>
    <message>
        <source>Turn the top face&apos;s strip above column %1 of the left face down onto it</source>
        <translation>Опустить на левую грань полосу верхней грани над её столбцом %1</translation>
    </message>
    <message>
        <source>Turn column %1 of the right face up onto the top face</source>
        <translation>Повернуть столбец %1 правой грани вверх, на верхнюю грань</translation>
    </message>
    <message>
        <source>Turn the top face&apos;s strip above column %1 of the right face down onto it</source>
        <translation>Опустить на правую грань полосу верхней грани над её столбцом %1</translation>
    </message>
    <message>
        <source>Turn the whole cube: left face to the right</source>
        <translation>Повернуть весь кубик: левая грань вправо</translation>
    </message>
    <message>
        <source>Turn the whole cube: left face up to the top</source>
        <translation>Повернуть весь кубик: левая грань вверх</translation>
    </message>
    <message>
        <source>Turn the whole cube: right face to the left</source>
        <translation>Повернуть весь кубик: правая грань влево</translation>
    </message>
    <message>
        <source>Turn the whole cube: top face down to the left</source>
        <translation>Повернуть весь кубик: верхняя грань вниз, влево</translation>
    </message>
    <message>
        <source>Turn the whole cube: top face down to the right</source>
        <translation>Повернуть весь кубик: верхняя грань вниз, вправо</translation>
    </message>
    <message>
        <source>Turn the whole cube: right face up to the top</source>
        <translation>Повернуть весь кубик: правая грань вверх</translation>
    </message>
    <message>
        <source>To solve the puzzle, rotate sections of the cube until every face of the cube is a solid color.</source>
        <translation>Чтобы решить головоломку, поворачивайте части кубика, пока каждая грань кубика не станет одного цвета.</translation>
    </message>
    <message>
        <source>Use the small buttons to rotate a section of the cube.</source>
        <translation>Маленькие кнопки поворачивают часть кубика.</translation>
    </message>
    <message>
        <source>Use the large buttons to rotate the entire cube.</source>
        <translation>Большие кнопки поворачивают весь кубик.</translation>
    </message>
    <message>
        <source>For some hints, first click the Start Over button, then use the Next Hint button.</source>
        <translation>Чтобы получить подсказки, сначала нажмите кнопку «Заново», а затем нажимайте кнопку «Подсказка».</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Random Rotations</source>
        <translation>
            <numerusform>&amp;%n случайный поворот</numerusform>
            <numerusform>&amp;%n случайных поворота</numerusform>
            <numerusform>&amp;%n случайных поворотов</numerusform>
        </translation>
    </message>
    <message>
        <source>1&amp;0 Random Rotations</source>
        <translation>1&amp;0 случайных поворотов</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Как играть...</translation>
    </message>
    <message>
        <source>&amp;About Quarvex...</source>
        <translation>&amp;О программе Quarvex...</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>Получилось!</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Заново</translation>
    </message>
    <message>
        <source>&amp;Next Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
</context>
</TS>
