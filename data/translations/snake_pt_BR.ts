<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>snake::AboutWindow</name>
    <message>
        <source>About Coilquest</source>
        <extracomment>The About window&apos;s title. Coilquest is a name: keep it as it is.</extracomment>
        <translation>Sobre o Coilquest</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A small button: keep it short.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Snake by Quorl Brackle</source>
        <extracomment>The game&apos;s name and its author&apos;s. Quorl Brackle is a person&apos;s name: keep it as it is. One line of a narrow box.</extracomment>
        <translation>Snake, de Quorl Brackle</translation>
    </message>
    <message>
        <source>Warning: ... blah blah blah; use at your own risk.</source>
        <extracomment>The disclaimer at the foot of About, beside OK: at most two short lines.</extracomment>
        <translation>Aviso: ... blá-blá-blá; use por sua conta e risco.</translation>
    </message>
    <message>
        <source>An Enjoyable game that unfortunatly bores extremely quickly. This game is freeware please give it to all your friends and look out for my other games that are a hell of a lot better.</source>
        <extracomment>What the game is, in the author&apos;s own words (the spelling is his).</extracomment>
        <translation>Um jogo divertido que infelizmente cansa muito rápido. Este jogo é gratuito, então passe para todos os seus amigos e fique de olho nos meus outros jogos, que são muito, mas muito melhores.</translation>
    </message>
    <message>
        <source> Send comments and ideas to the author through the game&apos;s project page.</source>
        <extracomment>Follows the sentence before it: keep the blank it begins with.</extracomment>
        <translation> Envie comentários e ideias ao autor pela página do projeto do jogo.</translation>
    </message>
    <message>
        <source>You must capture the blue food to make your snake grow. Use the cursor keys to direct it. Your score is calculated from the options you choose and the number of chunks you manage to give your snake.</source>
        <extracomment>How to play. The whole description must fit its box, whose text shrinks to make it fit.</extracomment>
        <translation>Você precisa pegar a comida azul para fazer sua cobra crescer. Use as setas do teclado para guiá-la. Sua pontuação é calculada a partir das opções que você escolher e do número de pedaços que conseguir dar à sua cobra.</translation>
    </message>
    <message>
        <source>Version number %1</source>
        <extracomment>What a screen reader says for the version in About; %1 is the version (1.1.5). Keep three words or more: a screen reader leaves shorter texts of a dialog unread when it opens.</extracomment>
        <translation>Número da versão %1</translation>
    </message>
</context>
<context>
    <name>snake::Game</name>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
</context>
<context>
    <name>snake::GameWindow</name>
    <message>
        <source>Welcome!</source>
        <extracomment>The score line before the first game has a score; it sits at the foot of the play field.</extracomment>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>Play field</source>
        <extracomment>What a screen reader calls the area the snake moves in.</extracomment>
        <translation>Campo de jogo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>The menus and their items: short, each with a shortcut letter (&amp;) of its own within its menu; &quot;...&quot; where the item opens a window.</extracomment>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>High &amp;Scores...</source>
        <translation>&amp;Recordes...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;About Coilquest...</source>
        <extracomment>Coilquest is a name: keep it as it is.</extracomment>
        <translation>&amp;Sobre o Coilquest...</translation>
    </message>
    <message>
        <source>Game over. Score: %1</source>
        <extracomment>Spoken by a screen reader when a game ends; %1 is the game&apos;s score.</extracomment>
        <translation>Fim de jogo. Pontos: %1</translation>
    </message>
</context>
<context>
    <name>snake::HighScores</name>
    <message>
        <source>Congratulations you attained a highscore of %1!<byte value="xd"/>
Your rank is %2.<byte value="xd"/>
Please enter your name</source>
        <translation>Parabéns, você fez um recorde de %1!<byte value="xd"/>
Sua posição é %2.<byte value="xd"/>
Digite seu nome</translation>
    </message>
    <message>
        <source>Another game saved a score meanwhile: your score of %1 is no longer among the ten best.</source>
        <translation>Outro jogo salvou uma pontuação enquanto isso: sua pontuação de %1 não está mais entre as dez melhores.</translation>
    </message>
    <message>
        <source>Another game saved a score meanwhile: your score of %1 is now rank %2.</source>
        <translation>Outro jogo salvou uma pontuação enquanto isso: sua pontuação de %1 agora está na posição %2.</translation>
    </message>
</context>
<context>
    <name>snake::HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <extracomment>The High Scores window&apos;s title.</extracomment>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A small button that closes High Scores: keep it short.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The heading over the list of names; a narrow box, one line.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The heading over the list of scores; a narrow box (about 80 pixels), one line.</extracomment>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Names</source>
        <extracomment>What a screen reader calls the list of the ten best players&apos; names.</extracomment>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>What a screen reader calls the list of the ten best scores.</extracomment>
        <translation>Pontuações</translation>
    </message>
    <message>
        <source>%1. %2, score %3</source>
        <extracomment>A row of the high scores as a screen reader says it: %1 the rank, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, pontuação %3</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>How a screen reader says a name left empty in the high scores.</extracomment>
        <translation>(sem nome)</translation>
    </message>
</context>
<context>
    <name>snake::OptionsFrame</name>
    <message>
        <source>%1 in pixels</source>
        <extracomment>A size editor&apos;s name for a screen reader; %1 is its frame&apos;s caption (&quot;Chunk Size&quot;).</extracomment>
        <translation>%1 em pixels</translation>
    </message>
    <message numerus="yes">
        <source>%n pixels</source>
        <extracomment>A size as a screen reader says it: %n whole pixels of 1/96 inch (a desktop&apos;s pixel at 100 %).</extracomment>
        <translation>
            <numerusform>%n pixel</numerusform>
            <numerusform>%n pixels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>snake::OptionsWindow</name>
    <message>
        <source>Options</source>
        <extracomment>The Options window&apos;s title.</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Chunk Size</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is about 170 pixels wide. The size of one segment of the snake.</extracomment>
        <translation>Tamanho do pedaço</translation>
    </message>
    <message>
        <source>Food Size</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is about 170 pixels wide.</extracomment>
        <translation>Tamanho da comida</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>A frame&apos;s caption, on one line in its top border. How fast the snake moves.</extracomment>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Amount of food</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is only about 95 pixels wide, so this must stay as short as the English. How many food items lie on the field.</extracomment>
        <translation>Qtd. de comida</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A small button that closes Options and goes back to the game: keep it short.</extracomment>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>snake::Program</name>
    <message>
        <source>cannot connect to the Wayland display &quot;%1&quot;.</source>
        <extracomment>Printed after &quot;Snake: &quot; when the game cannot start: lowercase. %1 is the display&apos;s name.</extracomment>
        <translation>não foi possível conectar à tela Wayland &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; could not be started.</source>
        <translation>o sistema de janelas &quot;%1&quot; não pôde ser iniciado.</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;.</source>
        <translation>não foi possível abrir a tela &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY is not set (start the game from a desktop session).</source>
        <translation>nenhuma tela para abrir: a variável DISPLAY não está definida (inicie o jogo a partir de uma sessão gráfica).</translation>
    </message>
    <message>
        <source>Steer a growing snake to its food with the arrow keys; the walls and its own body end the game.</source>
        <translation>Guie com as setas uma cobra que cresce até a comida; as paredes e o próprio corpo dela encerram o jogo.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda das opções de linha de comando.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>snake::SettingsStore</name>
    <message>
        <source>there is no home folder (HOME is not set and this user has none)</source>
        <translation>não há pasta pessoal (a variável HOME não está definida e este usuário não tem uma)</translation>
    </message>
    <message>
        <source>the name of the folder %1 is not UTF-8, which the game cannot use</source>
        <translation>o nome da pasta %1 não está em UTF-8, e o jogo não consegue usá-lo</translation>
    </message>
    <message>
        <source>The high-score file %1 cannot be read (%2), so no scores are shown. It stays as it is until the next score is saved; it is then kept beside the new table as:
%3</source>
        <translation>Não é possível ler o arquivo de recordes %1 (%2), por isso nenhum recorde é mostrado. Ele fica como está até a próxima pontuação ser salva; então é guardado ao lado da nova tabela como:
%3</translation>
    </message>
    <message>
        <source>The high-score file %1 cannot be read (%2), so no scores are shown. None can be saved until it can be read.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Não é possível ler o arquivo de recordes %1 (%2), por isso nenhum recorde é mostrado. Nenhum poderá ser salvo até que ele possa ser lido.</translation>
    </message>
    <message>
        <source>The earlier high-score file %1 cannot be read (%2), so its scores are not carried over.</source>
        <translation>Não é possível ler o antigo arquivo de recordes %1 (%2), por isso os recordes dele não são trazidos.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened (%2)</source>
        <translation>não é possível abrir o arquivo de bloqueio %1 (%2)</translation>
    </message>
    <message>
        <source>%1 stands where the game keeps its lock file and is a link</source>
        <translation>%1 está onde o jogo guarda seu arquivo de bloqueio e é um link</translation>
    </message>
    <message>
        <source>%1 stands where the game keeps its lock file and is not a file</source>
        <translation>%1 está onde o jogo guarda seu arquivo de bloqueio e não é um arquivo</translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for more than %n second(s)</source>
        <extracomment>Why a save failed: another copy of the game held the high-score file. Lowercase, no full stop.</extracomment>
        <translation>
            <numerusform>outro programa o manteve bloqueado por mais de %n segundo</numerusform>
            <numerusform>outro programa o manteve bloqueado por mais de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <translation>não é possível travar o arquivo de bloqueio %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>não é possível ler o arquivo (%1)</translation>
    </message>
    <message>
        <source>the table would be larger than 1 MiB</source>
        <translation>a tabela ficaria maior que 1 MiB</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read (%2). It has been kept as it was, as:
%3</source>
        <translation>Não foi possível ler o arquivo de recordes %1 (%2). Ele foi guardado como estava, como:
%3</translation>
    </message>
    <message>
        <source>The high scores could not be saved to %1: %2.
The game goes on; the high scores saved before are kept as they were.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason: one of the lowercase texts that say why a save failed.</extracomment>
        <translation>Não foi possível salvar os recordes em %1: %2.
O jogo continua; os recordes salvos antes ficam como estavam.</translation>
    </message>
</context>
<context>
    <name>snake::TableFile</name>
    <message>
        <source>a folder stands in its place</source>
        <extracomment>Why a file cannot be read, put into &quot;cannot be read (%2)&quot;: lowercase, no full stop; &quot;it&quot; is the file.</extracomment>
        <translation>há uma pasta no lugar dele</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <extracomment>Why a save failed, put into &quot;could not be saved to %1: %2.&quot;: lowercase, no full stop. %1 is the system&apos;s own words for the error.</extracomment>
        <translation>não é possível gravar no arquivo (%1)</translation>
    </message>
    <message>
        <source>what a save cut short left stays (%1)</source>
        <translation>o que restou de um salvamento interrompido continua lá (%1)</translation>
    </message>
    <message>
        <source>the new table cannot be made (%1)</source>
        <translation>não é possível criar a nova tabela (%1)</translation>
    </message>
    <message>
        <source>the owner cannot be kept (%1)</source>
        <translation>não é possível manter o proprietário (%1)</translation>
    </message>
    <message>
        <source>the mode cannot be kept (%1)</source>
        <translation>não é possível manter as permissões (%1)</translation>
    </message>
    <message>
        <source>the new table could not be written to the disk (%1)</source>
        <translation>não foi possível gravar a nova tabela no disco (%1)</translation>
    </message>
    <message>
        <source>the damaged file could not be kept under another name (%1)</source>
        <translation>não foi possível guardar o arquivo danificado com outro nome (%1)</translation>
    </message>
</context>
<context>
    <name>snake::TableFormat</name>
    <message>
        <source>no error occurred</source>
        <extracomment>What a JSON parser found, put into &quot;%1 at byte %2&quot;: lowercase, no full stop.</extracomment>
        <translation>nenhum erro ocorreu</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>objeto não terminado</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>falta o separador de nome</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>array não terminado</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>falta o separador de valores</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valor inválido</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>término inválido por número</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>número inválido</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>sequência de escape inválida</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>texto UTF-8 inválido</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>string não terminada</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>falta um objeto depois de uma vírgula</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>documento aninhado demais</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>documento grande demais</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>lixo no fim do documento</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <extracomment>Why a file cannot be read, put into &quot;cannot be read (%2)&quot;: lowercase, no full stop; &quot;it&quot; is the file.</extracomment>
        <translation>é maior que 1 MiB</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>%1 is what the JSON parser found, %2 where in the file, counted in bytes.</extracomment>
        <translation>%1 no byte %2</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>não é um objeto JSON</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>&quot;%1&quot; não é um objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is neither text nor a number</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; não é nem texto nem número</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>não é texto UTF-8</translation>
    </message>
    <message>
        <source>it cannot be copied into memory</source>
        <translation>não é possível copiá-lo para a memória</translation>
    </message>
    <message>
        <source>it is not in the form the game wrote</source>
        <translation>não está no formato que o jogo escreveu</translation>
    </message>
</context>
</TS>
