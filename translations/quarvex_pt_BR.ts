<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
