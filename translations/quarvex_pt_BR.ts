<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Turn the layers of a 4×4×4 colour cube until every face shows a single colour.
Qt&apos;s own options, such as -platform, -display and -style, are accepted as well (see quarvex(6)).
Without a display, run it in a virtual X server: xvfb-run -a quarvex</source>
        <translation>Gire as camadas de um cubo colorido 4×4×4 até que cada face mostre uma só cor.
As opções do próprio Qt, como -platform, -display e -style, também são aceitas (veja quarvex(6)).
Sem tela, execute-o em um servidor X virtual: xvfb-run -a quarvex</translation>
    </message>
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
        <translation>%1: %2
Tente “%1 --help” para mais informações.
</translation>
    </message>
    <message>
        <source>Qt reads no &apos;=&apos; in &apos;%1&apos;; give its value as the next argument</source>
        <translation>O Qt não lê “=” em “%1”; dê o valor como o argumento seguinte</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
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
        <translation>nenhum servidor X responde em %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for Wayland</source>
        <translation>XDG_RUNTIME_DIR não está definido para o Wayland</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>nenhum compositor Wayland responde em %1</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2); to play without one, run it in a virtual X server: xvfb-run -a %1</source>
        <translation>%1: nenhuma tela pôde ser aberta (%2); para jogar sem uma, execute-o em um servidor X virtual: xvfb-run -a %1</translation>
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
        <translation>pela equipe Quarvex</translation>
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
        <translation>página: %1</translation>
    </message>
</context>
<context>
    <name>frmQuarvex</name>
    <message>
        <source>Turn row %1 of the left face onto the right face</source>
        <translation>Girar a fileira %1 da face esquerda para a face direita</translation>
    </message>
    <message>
        <source>Turn row %1 of the right face onto the left face</source>
        <translation>Girar a fileira %1 da face direita para a face esquerda</translation>
    </message>
    <message>
        <source>Turn column %1 of the left face up onto the top face</source>
        <translation>Girar a coluna %1 da face esquerda para cima, sobre a face de cima</translation>
    </message>
    <message>
        <source>Turn the top face&apos;s strip above column %1 of the left face down onto it</source>
        <translation>Baixar sobre a face esquerda a faixa da face de cima que fica acima da coluna %1 dela</translation>
    </message>
    <message>
        <source>Turn column %1 of the right face up onto the top face</source>
        <translation>Girar a coluna %1 da face direita para cima, sobre a face de cima</translation>
    </message>
    <message>
        <source>Turn the top face&apos;s strip above column %1 of the right face down onto it</source>
        <translation>Baixar sobre a face direita a faixa da face de cima que fica acima da coluna %1 dela</translation>
    </message>
    <message>
        <source>Turn the whole cube: left face to the right</source>
        <translation>Girar o cubo inteiro: face esquerda para a direita</translation>
    </message>
    <message>
        <source>Turn the whole cube: left face up to the top</source>
        <translation>Girar o cubo inteiro: face esquerda para cima</translation>
    </message>
    <message>
        <source>Turn the whole cube: right face to the left</source>
        <translation>Girar o cubo inteiro: face direita para a esquerda</translation>
    </message>
    <message>
        <source>Turn the whole cube: top face down to the left</source>
        <translation>Girar o cubo inteiro: face de cima para baixo, à esquerda</translation>
    </message>
    <message>
        <source>Turn the whole cube: top face down to the right</source>
        <translation>Girar o cubo inteiro: face de cima para baixo, à direita</translation>
    </message>
    <message>
        <source>Turn the whole cube: right face up to the top</source>
        <translation>Girar o cubo inteiro: face direita para cima</translation>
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
        <translation>Para receber dicas, clique primeiro no botão Recomeçar e depois use o botão Próxima dica.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Random Rotations</source>
        <translation>
            <numerusform>&amp;%n rotação aleatória</numerusform>
            <numerusform>&amp;%n rotações aleatórias</numerusform>
        </translation>
    </message>
    <message>
        <source>1&amp;0 Random Rotations</source>
        <translation>1&amp;0 rotações aleatórias</translation>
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
</context>
</TS>
