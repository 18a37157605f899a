<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>snake::AboutWindow</name>
    <message>
        <source>About Coilquest</source>
        <extracomment>The About window&apos;s title. Coilquest is a name: keep it as it is.</extracomment>
        <translation>Over Coilquest</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A small button: keep it short.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Snake by Quorl Brackle</source>
        <extracomment>The game&apos;s name and its author&apos;s. Quorl Brackle is a person&apos;s name: keep it as it is. One line of a narrow box.</extracomment>
        <translation>Snake door Quorl Brackle</translation>
    </message>
    <message>
        <source>Warning: ... blah blah blah; use at your own risk.</source>
        <extracomment>The disclaimer at the foot of About, beside OK: at most two short lines.</extracomment>
        <translation>Let op: ... bla bla bla; gebruik op eigen risico.</translation>
    </message>
    <message>
        <source>An Enjoyable game that unfortunatly bores extremely quickly. This game is freeware please give it to all your friends and look out for my other games that are a hell of a lot better.</source>
        <extracomment>What the game is, in the author&apos;s own words (the spelling is his).</extracomment>
        <translation>Een leuk spel dat helaas heel snel verveelt. Dit spel is freeware, dus geef het aan al je vrienden en let op mijn andere spellen, die stukken beter zijn.</translation>
    </message>
    <message>
        <source> Send comments and ideas to the author through the game&apos;s project page.</source>
        <extracomment>Follows the sentence before it: keep the blank it begins with.</extracomment>
        <translation> Stuur opmerkingen en ideeën naar de maker via de projectpagina van het spel.</translation>
    </message>
    <message>
        <source>You must capture the blue food to make your snake grow. Use the cursor keys to direct it. Your score is calculated from the options you choose and the number of chunks you manage to give your snake.</source>
        <extracomment>How to play. The whole description must fit its box, whose text shrinks to make it fit.</extracomment>
        <translation>Vang het blauwe voer om je slang te laten groeien. Stuur hem met de pijltjestoetsen. Je score wordt berekend uit de opties die je kiest en het aantal segmenten dat je je slang weet te geven.</translation>
    </message>
    <message>
        <source>Version number %1</source>
        <extracomment>What a screen reader says for the version in About; %1 is the version (1.1.5). Keep three words or more: a screen reader leaves shorter texts of a dialog unread when it opens.</extracomment>
        <translation>Het versienummer is %1</translation>
    </message>
</context>
<context>
    <name>snake::Game</name>
    <message>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
</context>
<context>
    <name>snake::GameWindow</name>
    <message>
        <source>Welcome!</source>
        <extracomment>The score line before the first game has a score; it sits at the foot of the play field.</extracomment>
        <translation>Welkom!</translation>
    </message>
    <message>
        <source>Play field</source>
        <extracomment>What a screen reader calls the area the snake moves in.</extracomment>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>The menus and their items: short, each with a shortcut letter (&amp;) of its own within its menu; &quot;...&quot; where the item opens a window.</extracomment>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opties...</translation>
    </message>
    <message>
        <source>High &amp;Scores...</source>
        <translation>&amp;Highscores...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Coilquest...</source>
        <extracomment>Coilquest is a name: keep it as it is.</extracomment>
        <translation>&amp;Over Coilquest...</translation>
    </message>
    <message>
        <source>Game over. Score: %1</source>
        <extracomment>Spoken by a screen reader when a game ends; %1 is the game&apos;s score.</extracomment>
        <translation>Spel afgelopen. Score: %1</translation>
    </message>
</context>
<context>
    <name>snake::HighScores</name>
    <message>
        <source>Congratulations you attained a highscore of %1!<byte value="xd"/>
Your rank is %2.<byte value="xd"/>
Please enter your name</source>
        <translation>Gefeliciteerd, je hebt een highscore van %1 behaald!<byte value="xd"/>
Je staat op plaats %2.<byte value="xd"/>
Voer je naam in</translation>
    </message>
    <message>
        <source>Another game saved a score meanwhile: your score of %1 is no longer among the ten best.</source>
        <translation>Een ander spel heeft intussen een score opgeslagen: je score van %1 hoort niet meer bij de beste tien.</translation>
    </message>
    <message>
        <source>Another game saved a score meanwhile: your score of %1 is now rank %2.</source>
        <translation>Een ander spel heeft intussen een score opgeslagen: je score van %1 staat nu op plaats %2.</translation>
    </message>
</context>
<context>
    <name>snake::HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <extracomment>The High Scores window&apos;s title.</extracomment>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A small button that closes High Scores: keep it short.</extracomment>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The heading over the list of names; a narrow box, one line.</extracomment>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The heading over the list of scores; a narrow box (about 80 pixels), one line.</extracomment>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Names</source>
        <extracomment>What a screen reader calls the list of the ten best players&apos; names.</extracomment>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>What a screen reader calls the list of the ten best scores.</extracomment>
        <translation>Scores</translation>
    </message>
    <message>
        <source>%1. %2, score %3</source>
        <extracomment>A row of the high scores as a screen reader says it: %1 the rank, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, score %3</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>How a screen reader says a name left empty in the high scores.</extracomment>
        <translation>(geen naam)</translation>
    </message>
</context>
<context>
    <name>snake::OptionsFrame</name>
    <message>
        <source>%1 in pixels</source>
        <extracomment>A size editor&apos;s name for a screen reader; %1 is its frame&apos;s caption (&quot;Chunk Size&quot;).</extracomment>
        <translation>%1 in pixels</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <source>Chunk Size</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is about 170 pixels wide. The size of one segment of the snake.</extracomment>
        <translation>Segmentgrootte</translation>
    </message>
    <message>
        <source>Food Size</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is about 170 pixels wide.</extracomment>
        <translation>Voergrootte</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>A frame&apos;s caption, on one line in its top border. How fast the snake moves.</extracomment>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Amount of food</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is only about 95 pixels wide, so this must stay as short as the English. How many food items lie on the field.</extracomment>
        <translation>Hoeveel voer</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A small button that closes Options and goes back to the game: keep it short.</extracomment>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>snake::Program</name>
    <message>
        <source>cannot connect to the Wayland display &quot;%1&quot;.</source>
        <extracomment>Printed after &quot;Snake: &quot; when the game cannot start: lowercase. %1 is the display&apos;s name.</extracomment>
        <translation>kan geen verbinding maken met Wayland-display &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; could not be started.</source>
        <translation>het venstersysteem &quot;%1&quot; kon niet worden gestart.</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;.</source>
        <translation>kan display &quot;%1&quot; niet openen.</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY is not set (start the game from a desktop session).</source>
        <translation>geen display om te openen: DISPLAY is niet ingesteld (start het spel vanuit een desktopsessie).</translation>
    </message>
    <message>
        <source>Steer a growing snake to its food with the arrow keys; the walls and its own body end the game.</source>
        <translation>Stuur een groeiende slang met de pijltjestoetsen naar zijn voer; de muren en zijn eigen lijf beëindigen het spel.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opdrachtregelopties.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>snake::SettingsStore</name>
    <message>
        <source>there is no home folder (HOME is not set and this user has none)</source>
        <translation>er is geen thuismap (HOME is niet ingesteld en deze gebruiker heeft er geen)</translation>
    </message>
    <message>
        <source>the name of the folder %1 is not UTF-8, which the game cannot use</source>
        <translation>de naam van de map %1 is geen UTF-8, en die kan het spel niet gebruiken</translation>
    </message>
    <message>
        <source>The high-score file %1 cannot be read (%2), so no scores are shown. It stays as it is until the next score is saved; it is then kept beside the new table as:
%3</source>
        <translation>Het highscorebestand %1 kan niet worden gelezen (%2), dus er worden geen scores getoond. Het blijft zoals het is tot de volgende score wordt opgeslagen; dan wordt het naast de nieuwe tabel bewaard als:
%3</translation>
    </message>
    <message>
        <source>The high-score file %1 cannot be read (%2), so no scores are shown. None can be saved until it can be read.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Het highscorebestand %1 kan niet worden gelezen (%2), dus er worden geen scores getoond. Er kan niets worden opgeslagen tot het weer leesbaar is.</translation>
    </message>
    <message>
        <source>The earlier high-score file %1 cannot be read (%2), so its scores are not carried over.</source>
        <translation>Het eerdere highscorebestand %1 kan niet worden gelezen (%2), dus de scores ervan worden niet overgenomen.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened (%2)</source>
        <translation>het vergrendelbestand %1 kan niet worden geopend (%2)</translation>
    </message>
    <message>
        <source>%1 stands where the game keeps its lock file and is a link</source>
        <translation>%1 staat waar het spel zijn vergrendelbestand bewaart en is een koppeling</translation>
    </message>
    <message>
        <source>%1 stands where the game keeps its lock file and is not a file</source>
        <translation>%1 staat waar het spel zijn vergrendelbestand bewaart en is geen bestand</translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for more than %n second(s)</source>
        <extracomment>Why a save failed: another copy of the game held the high-score file. Lowercase, no full stop.</extracomment>
        <translation>
            <numerusform>een ander programma hield het langer dan %n seconde vergrendeld</numerusform>
            <numerusform>een ander programma hield het langer dan %n seconden vergrendeld</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <translation>het vergrendelbestand %1 kan niet worden vergrendeld (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>het bestand kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the table would be larger than 1 MiB</source>
        <translation>de tabel zou groter worden dan 1 MiB</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read (%2). It has been kept as it was, as:
%3</source>
        <translation>Het highscorebestand %1 kon niet worden gelezen (%2). Het is bewaard zoals het was, als:
%3</translation>
    </message>
    <message>
        <source>The high scores could not be saved to %1: %2.
The game goes on; the high scores saved before are kept as they were.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason: one of the lowercase texts that say why a save failed.</extracomment>
        <translation>De highscores konden niet worden opgeslagen in %1: %2.
Het spel gaat door; de eerder opgeslagen highscores blijven zoals ze waren.</translation>
    </message>
</context>
<context>
    <name>snake::TableFile</name>
    <message>
        <source>a folder stands in its place</source>
        <extracomment>Why a file cannot be read, put into &quot;cannot be read (%2)&quot;: lowercase, no full stop; &quot;it&quot; is the file.</extracomment>
        <translation>er staat een map op die plek</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <extracomment>Why a save failed, put into &quot;could not be saved to %1: %2.&quot;: lowercase, no full stop. %1 is the system&apos;s own words for the error.</extracomment>
        <translation>er kan niet naar het bestand worden geschreven (%1)</translation>
    </message>
    <message>
        <source>what a save cut short left stays (%1)</source>
        <translation>wat een afgebroken opslag achterliet, blijft staan (%1)</translation>
    </message>
    <message>
        <source>the new table cannot be made (%1)</source>
        <translation>de nieuwe tabel kan niet worden gemaakt (%1)</translation>
    </message>
    <message>
        <source>the owner cannot be kept (%1)</source>
        <translation>de eigenaar kan niet worden behouden (%1)</translation>
    </message>
    <message>
        <source>the mode cannot be kept (%1)</source>
        <translation>de rechten kunnen niet worden behouden (%1)</translation>
    </message>
    <message>
        <source>the new table could not be written to the disk (%1)</source>
        <translation>de nieuwe tabel kon niet naar de schijf worden geschreven (%1)</translation>
    </message>
    <message>
        <source>the damaged file could not be kept under another name (%1)</source>
        <translation>het beschadigde bestand kon niet onder een andere naam worden bewaard (%1)</translation>
    </message>
</context>
<context>
    <name>snake::TableFormat</name>
    <message>
        <source>no error occurred</source>
        <extracomment>What a JSON parser found, put into &quot;%1 at byte %2&quot;: lowercase, no full stop.</extracomment>
        <translation>er is geen fout opgetreden</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>onafgesloten object</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>naamscheidingsteken ontbreekt</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>onafgesloten array</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>waardescheidingsteken ontbreekt</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>ongeldige waarde</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>ongeldige afsluiting door getal</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>ongeldig getal</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>ongeldige escapereeks</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>ongeldige UTF-8-tekenreeks</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>onafgesloten tekenreeks</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>object ontbreekt na een komma</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>document te diep genest</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>document te groot</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>rommel aan het einde van het document</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <extracomment>Why a file cannot be read, put into &quot;cannot be read (%2)&quot;: lowercase, no full stop; &quot;it&quot; is the file.</extracomment>
        <translation>het is groter dan 1 MiB</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>%1 is what the JSON parser found, %2 where in the file, counted in bytes.</extracomment>
        <translation>%1 bij byte %2</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>het is geen JSON-object</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>&quot;%1&quot; is geen object</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is neither text nor a number</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; is geen tekst en geen getal</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>het is geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>it cannot be copied into memory</source>
        <translation>het kan niet in het geheugen worden gekopieerd</translation>
    </message>
    <message>
        <source>it is not in the form the game wrote</source>
        <translation>het heeft niet de vorm waarin het spel het schreef</translation>
    </message>
</context>
</TS>
