<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 the program&apos;s file name, %2 why the command line is refused, one of the messages about options and arguments</extracomment>
        <translation>%1: %2
Tente “%1 --help” para mais informações.
</translation>
    </message>
    <message>
        <source>Qt reads no &apos;=&apos; in &apos;%1&apos;; give its value as the next argument</source>
        <extracomment>%1 the argument as typed, such as -platform=offscreen</extracomment>
        <translation>O Qt não lê “=” em “%1”; dê o valor como o argumento seguinte</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 an argument that is no option, as typed</extracomment>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 the command that starts the game, quarvex</extracomment>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 the argument as typed, dashes and all</extracomment>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>%1 the option as typed, without its dashes, such as help</extracomment>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <extracomment>%1 the option as typed, such as -platform</extracomment>
        <translation>falta o valor depois de “%1”</translation>
    </message>
    <message>
        <source>Turn the layers of a 4×4×4 color cube until every face shows a single color.
Qt&apos;s own options, such as -platform, -display and -style, are accepted as well (see quarvex(6)).
Without a display, run it in a virtual X server: xvfb-run -a quarvex</source>
        <translation>Gire as camadas de um cubo colorido 4×4×4 até que cada face mostre uma só cor.
As opções do próprio Qt, como -platform, -display e -style, também são aceitas (veja quarvex(6)).
Sem tela, execute-o em um servidor X virtual: xvfb-run -a quarvex</translation>
    </message>
    <message>
        <source>Turn the layers of a 4×4×4 color cube until every face shows a single color.
Qt&apos;s own options, such as -platform and -style, are accepted as well.</source>
        <translation>Gire as camadas de um cubo colorido 4×4×4 até que cada face mostre uma só cor.
As opções do próprio Qt, como -platform e -style, também são aceitas.</translation>
    </message>
</context>
<context>
    <name>CubePicture</name>
    <message>
        <source>The top, left and right faces as you see them, one row a line, the face named on its first row. The top face is read as seen over the left face, its row 1 at the back, its row 4 along the left face, and its columns those of the left face.</source>
        <translation>As faces de cima, esquerda e direita como você as vê, uma fileira por linha, a face nomeada na sua primeira fileira. A face de cima é lida como vista por cima da face esquerda, sua fileira 1 no fundo, sua fileira 4 junto à face esquerda, e suas colunas são as da face esquerda.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definido</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <extracomment>%1 the X display, such as :0</extracomment>
        <translation>nenhum servidor X responde em %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for Wayland</source>
        <translation>XDG_RUNTIME_DIR não está definido para o Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <extracomment>%1 the path of the Wayland socket</extracomment>
        <translation>nenhum compositor Wayland responde em %1</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2); to play without one, run it in a virtual X server: xvfb-run -a %1</source>
        <extracomment>%1 the program&apos;s file name, %2 what was tried, the messages about displays separated by semicolons</extracomment>
        <translation>%1: nenhuma tela pôde ser aberta (%2); para jogar sem tela, execute-o em um servidor X virtual: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET %1 is not an open socket</source>
        <extracomment>%1 the number of the socket handed over</extracomment>
        <translation>WAYLAND_SOCKET %1 não é um socket aberto</translation>
    </message>
</context>
<context>
    <name>ErrorCatalogue</name>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erro interno</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propriedade inválido</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erro definido pelo aplicativo ou pelo objeto</translation>
    </message>
</context>
<context>
    <name>ProgramEndText</name>
    <message>
        <source>The game has ended.</source>
        <translation>O jogo terminou.</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jogar de novo</translation>
    </message>
</context>
<context>
    <name>QuarvexBas</name>
    <message>
        <source>Module Name:</source>
        <translation>Nome do módulo:</translation>
    </message>
    <message>
        <source>Procedure Name:</source>
        <translation>Nome do procedimento:</translation>
    </message>
    <message>
        <source>%1 - Error</source>
        <translation>%1 - Erro</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>by the Quarvex team</source>
        <translation>pela equipe do Quarvex</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>e-mail: %1</translation>
    </message>
    <message>
        <source>home page: %1</source>
        <translation>site: %1</translation>
    </message>
</context>
<context>
    <name>frmQuarvex</name>
    <message>
        <source>Turn row %1 of the left face onto the right face</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Girar a fileira %1 da face esquerda para a face direita</translation>
    </message>
    <message>
        <source>Turn row %1 of the right face onto the left face</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Girar a fileira %1 da face direita para a face esquerda</translation>
    </message>
    <message>
        <source>To solve the puzzle, rotate sections of the cube until every face of the cube is a solid color.</source>
        <translation>Para resolver o quebra-cabeça, gire partes do cubo até que cada face do cubo fique de uma só cor.</translation>
    </message>
    <message>
        <source>Use the small buttons to rotate a section of the cube.</source>
        <translation>Use os botões pequenos para girar uma parte do cubo.</translation>
    </message>
    <message>
        <source>Use the large buttons to rotate the entire cube.</source>
        <translation>Use os botões grandes para girar o cubo inteiro.</translation>
    </message>
    <message>
        <source>For some hints, first click the Start Over button, then use the Next Hint button.</source>
        <translation>Para receber dicas, clique primeiro no botão “Recomeçar” e depois use o botão “Próxima dica”.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Random Rotations</source>
        <extracomment>A File menu item: %n how many random rotations a new game makes (2 to 9), its digit the access key.</extracomment>
        <translation>
            <numerusform>&amp;%n giro aleatório</numerusform>
            <numerusform>&amp;%n giros aleatórios</numerusform>
        </translation>
    </message>
    <message>
        <source>1&amp;0 Random Rotations</source>
        <extracomment>The File menu item of a new game of ten random rotations, its 0 the access key.</extracomment>
        <translation>1&amp;0 giros aleatórios</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Como jogar...</translation>
    </message>
    <message>
        <source>&amp;About Quarvex...</source>
        <translation>&amp;Sobre o Quarvex...</translation>
    </message>
    <message>
        <source>You did it!</source>
        <translation>Você conseguiu!</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Recomeçar</translation>
    </message>
    <message>
        <source>&amp;Next Hint</source>
        <translation>&amp;Próxima dica</translation>
    </message>
    <message>
        <source>Row %1 to the right</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Fileira %1 para a direita</translation>
    </message>
    <message>
        <source>Row %1 to the left</source>
        <extracomment>%1 the row, 1 to 4</extracomment>
        <translation>Fileira %1 para a esquerda</translation>
    </message>
    <message>
        <source>Left column %1 up</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Coluna esquerda %1 para cima</translation>
    </message>
    <message>
        <source>Turn column %1 of the left face up onto the top face, where it stays column %1</source>
        <extracomment>%1 the column, 1 to 4, the same on the left face and the top face</extracomment>
        <translation>Girar a coluna %1 da face esquerda para cima, sobre a face de cima, onde ela continua sendo a coluna %1</translation>
    </message>
    <message>
        <source>Left column %1 down</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Coluna esquerda %1 para baixo</translation>
    </message>
    <message>
        <source>Turn column %1 of the top face, the strip above column %1 of the left face, down onto it</source>
        <extracomment>%1 the column, 1 to 4, the same on the top face and the left face</extracomment>
        <translation>Baixar sobre a face esquerda a coluna %1 da face de cima, a faixa acima da coluna %1 dela</translation>
    </message>
    <message>
        <source>Right column %1 up</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Coluna direita %1 para cima</translation>
    </message>
    <message>
        <source>Turn column %1 of the right face up onto the top face, where it becomes row %2</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)</extracomment>
        <translation>Girar a coluna %1 da face direita para cima, sobre a face de cima, onde ela vira a fileira %2</translation>
    </message>
    <message>
        <source>Right column %1 down</source>
        <extracomment>%1 the column, 1 to 4</extracomment>
        <translation>Coluna direita %1 para baixo</translation>
    </message>
    <message>
        <source>Turn row %2 of the top face, the strip above column %1 of the right face, down onto it</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face above it (5 minus %1)</extracomment>
        <translation>Baixar sobre a face direita a fileira %2 da face de cima, a faixa acima da coluna %1 dela</translation>
    </message>
    <message>
        <source>Turn the whole cube: the left face to the right, the back-left face into view</source>
        <translation>Girar o cubo inteiro: a face esquerda para a direita, a face traseira esquerda aparece</translation>
    </message>
    <message>
        <source>Turn the whole cube: the left face up to the top, the bottom face into view</source>
        <translation>Girar o cubo inteiro: a face esquerda para cima, a face de baixo aparece</translation>
    </message>
    <message>
        <source>Turn the whole cube: the right face to the left, the back-right face into view</source>
        <translation>Girar o cubo inteiro: a face direita para a esquerda, a face traseira direita aparece</translation>
    </message>
    <message>
        <source>Turn the whole cube: the top face down to the left, the back-right face into view</source>
        <translation>Girar o cubo inteiro: a face de cima para baixo, à esquerda, a face traseira direita aparece</translation>
    </message>
    <message>
        <source>Turn the whole cube: the top face down to the right, the back-left face into view</source>
        <translation>Girar o cubo inteiro: a face de cima para baixo, à direita, a face traseira esquerda aparece</translation>
    </message>
    <message>
        <source>Turn the whole cube: the right face up to the top, the bottom face into view</source>
        <translation>Girar o cubo inteiro: a face direita para cima, a face de baixo aparece</translation>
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
        <translation>ciano</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>Return the cube to the position this game started from, with the hints on again</source>
        <translation>Voltar o cubo à posição em que este jogo começou, com as dicas ligadas de novo</translation>
    </message>
    <message>
        <source>Hint %1 of %2, %3.</source>
        <extracomment>%1 which hint, %2 how many the game has, %3 the move it made, as its button is named.</extracomment>
        <translation>Dica %1 de %2, %3.</translation>
    </message>
    <message>
        <source>Back to the start, hints on.</source>
        <translation>De volta ao início, dicas ligadas.</translation>
    </message>
    <message>
        <source>Cube left to right</source>
        <translation>Cubo da esquerda para a direita</translation>
    </message>
    <message>
        <source>Turns the whole cube, the left face to the right and the back left face into view</source>
        <translation>Gira o cubo inteiro, a face esquerda para a direita, e a face traseira esquerda aparece</translation>
    </message>
    <message>
        <source>Cube left to top</source>
        <translation>Cubo da esquerda para cima</translation>
    </message>
    <message>
        <source>Turns the whole cube, the left face up to the top and the bottom face into view</source>
        <translation>Gira o cubo inteiro, a face esquerda para cima, e a face de baixo aparece</translation>
    </message>
    <message>
        <source>Cube right to left</source>
        <translation>Cubo da direita para a esquerda</translation>
    </message>
    <message>
        <source>Turns the whole cube, the right face to the left and the back right face into view</source>
        <translation>Gira o cubo inteiro, a face direita para a esquerda, e a face traseira direita aparece</translation>
    </message>
    <message>
        <source>Cube top to left</source>
        <translation>Cubo de cima para a esquerda</translation>
    </message>
    <message>
        <source>Turns the whole cube, the top face down to the left and the back right face into view</source>
        <translation>Gira o cubo inteiro, a face de cima para baixo à esquerda, e a face traseira direita aparece</translation>
    </message>
    <message>
        <source>Cube top to right</source>
        <translation>Cubo de cima para a direita</translation>
    </message>
    <message>
        <source>Turns the whole cube, the top face down to the right and the back left face into view</source>
        <translation>Gira o cubo inteiro, a face de cima para baixo à direita, e a face traseira esquerda aparece</translation>
    </message>
    <message>
        <source>Cube right to top</source>
        <translation>Cubo da direita para cima</translation>
    </message>
    <message>
        <source>Turns the whole cube, the right face up to the top and the bottom face into view</source>
        <translation>Gira o cubo inteiro, a face direita para cima, e a face de baixo aparece</translation>
    </message>
    <message>
        <source>The left face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>A face esquerda gira junto, um quarto de volta no sentido horário.</translation>
    </message>
    <message>
        <source>The left face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>A face esquerda gira junto, um quarto de volta no sentido contrário ao horário.</translation>
    </message>
    <message>
        <source>The right face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>A face direita gira junto, um quarto de volta no sentido horário.</translation>
    </message>
    <message>
        <source>The right face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>A face direita gira junto, um quarto de volta no sentido contrário ao horário.</translation>
    </message>
    <message>
        <source>The back right face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>A face traseira direita gira junto.</translation>
    </message>
    <message>
        <source>The back left face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>A face traseira esquerda gira junto.</translation>
    </message>
    <message>
        <source>The top face turns with it, a quarter turn clockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>A face de cima gira junto, um quarto de volta no sentido horário.</translation>
    </message>
    <message>
        <source>The top face turns with it, a quarter turn counterclockwise.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>A face de cima gira junto, um quarto de volta no sentido contrário ao horário.</translation>
    </message>
    <message>
        <source>The bottom face turns with it.</source>
        <extracomment>&quot;it&quot; is the row or column the button moves</extracomment>
        <translation>A face de baixo gira junto.</translation>
    </message>
    <message>
        <source>Moves row %1 of the left face onto the right face, the right face&apos;s row onto the back right face, and the back left face&apos;s row onto the left face.</source>
        <extracomment>%1 the row, 1 to 4, the same on both faces</extracomment>
        <translation>Leva a fileira %1 da face esquerda para a face direita, a da face direita para a face traseira direita, e a da face traseira esquerda para a face esquerda.</translation>
    </message>
    <message>
        <source>Moves row %1 of the right face onto the left face, the left face&apos;s row onto the back left face, and the back right face&apos;s row onto the right face.</source>
        <extracomment>%1 the row, 1 to 4, the same on both faces</extracomment>
        <translation>Leva a fileira %1 da face direita para a face esquerda, a da face esquerda para a face traseira esquerda, e a da face traseira direita para a face direita.</translation>
    </message>
    <message>
        <source>Moves column %1 of the left face up onto the top face, its upper end to the back, and the bottom face&apos;s column up onto the left face.</source>
        <extracomment>%1 the column, 1 to 4, the same on the left face and the top face</extracomment>
        <translation>Sobe a coluna %1 da face esquerda para a face de cima, com a ponta de cima para o fundo, e a da face de baixo para a face esquerda.</translation>
    </message>
    <message>
        <source>Moves column %1 of the top face down onto the left face, its back end to the top, and the left face&apos;s column down onto the bottom face.</source>
        <extracomment>%1 the column, 1 to 4, the same on the top face and the left face</extracomment>
        <translation>Desce a coluna %1 da face de cima para a face esquerda, com a ponta do fundo em cima, e a da face esquerda para a face de baixo.</translation>
    </message>
    <message>
        <source>Moves column %1 of the right face up onto the top face as row %2, its upper end to the left, and the bottom face&apos;s row up onto the right face.</source>
        <extracomment>%1 the column of the right face, 1 to 4, %2 the row of the top face it becomes (5 minus %1)</extracomment>
        <translation>Sobe a coluna %1 da face direita para a face de cima como fileira %2, com a ponta de cima à esquerda, e a fileira da face de baixo para a face direita.</translation>
    </message>
    <message>
        <source>Moves row %2 of the top face down onto the right face as column %1, its left end to the top, and the right face&apos;s column down onto the bottom face.</source>
        <extracomment>%1 the column of the right face it becomes, 1 to 4, %2 the row of the top face (5 minus %1)</extracomment>
        <translation>Desce a fileira %2 da face de cima para a face direita como coluna %1, com a ponta esquerda em cima, e a coluna da face direita para a face de baixo.</translation>
    </message>
    <message>
        <source>Undoes one move of the scramble, the last first. A move of your own turns hints off until Start Over.</source>
        <translation>Desfaz um movimento do embaralhamento, o último primeiro. Um movimento seu desativa as dicas até você clicar em Recomeçar.</translation>
    </message>
    <message>
        <source>Top %1</source>
        <comment>the picture&apos;s line of the top face&apos;s first row: %1 its colours</comment>
        <translation>Topo %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <comment>the picture&apos;s line of the left face&apos;s first row: %1 its colours</comment>
        <translation>Esquerda %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <comment>the picture&apos;s line of the right face&apos;s first row: %1 its colours</comment>
        <translation>Direita %1</translation>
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
        <translation>mistura</translation>
    </message>
    <message>
        <source>half %1</source>
        <comment>a face of which two rows or two columns show the colour %1</comment>
        <translation>metade %1</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n rotations.</source>
        <translation>
            <numerusform>Novo jogo, %n giro.</numerusform>
            <numerusform>Novo jogo, %n giros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints off.</source>
        <translation>Sem dicas.</translation>
    </message>
    <message>
        <source>Hint %1 of %2.</source>
        <extracomment>The hint that solved the cube: %1 which hint, %2 how many the game has.</extracomment>
        <translation>Dica %1 de %2.</translation>
    </message>
    <message>
        <source>almost %1</source>
        <comment>a face of which all rows or all columns but one show the colour %1</comment>
        <translation>quase %1</translation>
    </message>
    <message>
        <source>Top %1, left %2, right %3.</source>
        <comment>the three faces in brief: each place a colour word, almost or half a colour, or the word for mixed</comment>
        <translation>Topo %1, esquerda %2, direita %3.</translation>
    </message>
    <message>
        <source>%1 %2 twice</source>
        <comment>tiles of two colours by turns along a strip: %1 the first colour word, %2 the second</comment>
        <translation>%1 %2 duas vezes</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <comment>the three faces in brief, top, left and right, without their names: each place a colour word, almost or half a colour, or the word for mixed</comment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>like row %1</source>
        <comment>a row of the picture&apos;s text that shows the colours of an earlier row of its face, not the one above it: %1 that row (1 or 2)</comment>
        <translation>como fileira %1</translation>
    </message>
    <message>
        <source>Top, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the top face: %1 its colours</comment>
        <translation>Topo, %1.</translation>
    </message>
    <message>
        <source>Left, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the left face: %1 its colours</comment>
        <translation>Esquerda, %1.</translation>
    </message>
    <message>
        <source>Right, %1.</source>
        <comment>the strip a move&apos;s layer brought onto the right face: %1 its colours</comment>
        <translation>Direita, %1.</translation>
    </message>
</context>
</TS>
