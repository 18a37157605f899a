<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>snake::AboutWindow</name>
    <message>
        <source>About Coilquest</source>
        <extracomment>The About window&apos;s title. Coilquest is a name: keep it as it is.</extracomment>
        <translation>Informazioni su Coilquest</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A small button: keep it short.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Snake by Quorl Brackle</source>
        <extracomment>The game&apos;s name and its author&apos;s. Quorl Brackle is a person&apos;s name: keep it as it is. One line of a narrow box.</extracomment>
        <translation>Snake di Quorl Brackle</translation>
    </message>
    <message>
        <source>Warning: ... blah blah blah; use at your own risk.</source>
        <extracomment>The disclaimer at the foot of About, beside OK: at most two short lines.</extracomment>
        <translation>Attenzione: ... bla bla bla; usalo a tuo rischio e pericolo.</translation>
    </message>
    <message>
        <source>An Enjoyable game that unfortunatly bores extremely quickly. This game is freeware please give it to all your friends and look out for my other games that are a hell of a lot better.</source>
        <extracomment>What the game is, in the author&apos;s own words (the spelling is his).</extracomment>
        <translation>Un gioco divertente che purtroppo stufa prestissimo. Questo gioco è freeware: regalalo a tutti i tuoi amici e cerca i miei altri giochi, che sono mille volte meglio.</translation>
    </message>
    <message>
        <source> Send comments and ideas to the author through the game&apos;s project page.</source>
        <extracomment>Follows the sentence before it: keep the blank it begins with.</extracomment>
        <translation> Invia commenti e idee all&apos;autore tramite la pagina del progetto del gioco.</translation>
    </message>
    <message>
        <source>You must capture the blue food to make your snake grow. Use the cursor keys to direct it. Your score is calculated from the options you choose and the number of chunks you manage to give your snake.</source>
        <extracomment>How to play. The whole description must fit its box, whose text shrinks to make it fit.</extracomment>
        <translation>Cattura il cibo blu per far crescere il tuo serpente. Guidalo con i tasti freccia. Il punteggio dipende dalle opzioni che scegli e dal numero di segmenti che riesci a dare al tuo serpente.</translation>
    </message>
    <message>
        <source>Version number %1</source>
        <extracomment>What a screen reader says for the version in About; %1 is the version (1.1.5). Keep three words or more: a screen reader leaves shorter texts of a dialog unread when it opens.</extracomment>
        <translation>Numero di versione %1</translation>
    </message>
</context>
<context>
    <name>snake::Game</name>
    <message>
        <source>Score: %1</source>
        <translation>Punti: %1</translation>
    </message>
</context>
<context>
    <name>snake::GameWindow</name>
    <message>
        <source>Welcome!</source>
        <extracomment>The score line before the first game has a score; it sits at the foot of the play field.</extracomment>
        <translation>Benvenuto!</translation>
    </message>
    <message>
        <source>Play field</source>
        <extracomment>What a screen reader calls the area the snake moves in.</extracomment>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>The menus and their items: short, each with a shortcut letter (&amp;) of its own within its menu; &quot;...&quot; where the item opens a window.</extracomment>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>High &amp;Scores...</source>
        <translation>&amp;Classifica...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About Coilquest...</source>
        <extracomment>Coilquest is a name: keep it as it is.</extracomment>
        <translation>&amp;Informazioni su Coilquest...</translation>
    </message>
    <message>
        <source>Game over. Score: %1</source>
        <extracomment>Spoken by a screen reader when a game ends; %1 is the game&apos;s score.</extracomment>
        <translation>Partita finita. Punti: %1</translation>
    </message>
</context>
<context>
    <name>snake::HighScores</name>
    <message>
        <source>Congratulations you attained a highscore of %1!<byte value="xd"/>
Your rank is %2.<byte value="xd"/>
Please enter your name</source>
        <translation>Complimenti, hai ottenuto un record di %1!<byte value="xd"/>
Sei in posizione %2.<byte value="xd"/>
Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Another game saved a score meanwhile: your score of %1 is no longer among the ten best.</source>
        <translation>Nel frattempo un&apos;altra partita ha salvato un punteggio: il tuo punteggio di %1 non è più tra i dieci migliori.</translation>
    </message>
    <message>
        <source>Another game saved a score meanwhile: your score of %1 is now rank %2.</source>
        <translation>Nel frattempo un&apos;altra partita ha salvato un punteggio: il tuo punteggio di %1 è ora in posizione %2.</translation>
    </message>
</context>
<context>
    <name>snake::HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <extracomment>The High Scores window&apos;s title.</extracomment>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A small button that closes High Scores: keep it short.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The heading over the list of names; a narrow box, one line.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The heading over the list of scores; a narrow box (about 80 pixels), one line.</extracomment>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Names</source>
        <extracomment>What a screen reader calls the list of the ten best players&apos; names.</extracomment>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>What a screen reader calls the list of the ten best scores.</extracomment>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>%1. %2, score %3</source>
        <extracomment>A row of the high scores as a screen reader says it: %1 the rank, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, %3 punti</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>How a screen reader says a name left empty in the high scores.</extracomment>
        <translation>(senza nome)</translation>
    </message>
</context>
<context>
    <name>snake::OptionsFrame</name>
    <message>
        <source>%1 in pixels</source>
        <extracomment>A size editor&apos;s name for a screen reader; %1 is its frame&apos;s caption (&quot;Chunk Size&quot;).</extracomment>
        <translation>%1 in pixel</translation>
    </message>
    <message numerus="yes">
        <source>%n pixels</source>
        <extracomment>A size as a screen reader says it: %n whole pixels of 1/96 inch (a desktop&apos;s pixel at 100 %).</extracomment>
        <translation>
            <numerusform>%n pixel</numerusform>
            <numerusform>%n pixel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>snake::OptionsWindow</name>
    <message>
        <source>Options</source>
        <extracomment>The Options window&apos;s title.</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Chunk Size</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is about 170 pixels wide. The size of one segment of the snake.</extracomment>
        <translation>Dimensione segmenti</translation>
    </message>
    <message>
        <source>Food Size</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is about 170 pixels wide.</extracomment>
        <translation>Dimensione cibo</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>A frame&apos;s caption, on one line in its top border. How fast the snake moves.</extracomment>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Amount of food</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is only about 95 pixels wide, so this must stay as short as the English. How many food items lie on the field.</extracomment>
        <translation>Quantità cibo</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A small button that closes Options and goes back to the game: keep it short.</extracomment>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>snake::Program</name>
    <message>
        <source>cannot connect to the Wayland display &quot;%1&quot;.</source>
        <extracomment>Printed after &quot;Snake: &quot; when the game cannot start: lowercase. %1 is the display&apos;s name.</extracomment>
        <translation>impossibile connettersi al display Wayland «%1».</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; could not be started.</source>
        <translation>impossibile avviare il sistema di finestre «%1».</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;.</source>
        <translation>impossibile aprire il display «%1».</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY is not set (start the game from a desktop session).</source>
        <translation>nessun display da aprire: DISPLAY non è impostata (avvia il gioco da una sessione desktop).</translation>
    </message>
    <message>
        <source>Steer a growing snake to its food with the arrow keys; the walls and its own body end the game.</source>
        <translation>Guida con le frecce un serpente che cresce verso il suo cibo; i muri e il suo stesso corpo fanno finire la partita.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
</context>
<context>
    <name>snake::SettingsStore</name>
    <message>
        <source>there is no home folder (HOME is not set and this user has none)</source>
        <translation>non c&apos;è una cartella home (HOME non è impostata e questo utente non ne ha una)</translation>
    </message>
    <message>
        <source>the name of the folder %1 is not UTF-8, which the game cannot use</source>
        <translation>il nome della cartella %1 non è in UTF-8, quindi il gioco non può usarla</translation>
    </message>
    <message>
        <source>The high-score file %1 cannot be read (%2), so no scores are shown. It stays as it is until the next score is saved; it is then kept beside the new table as:
%3</source>
        <translation>Il file della classifica %1 non può essere letto (%2), quindi non viene mostrato nessun punteggio. Resta com&apos;è finché non viene salvato il prossimo punteggio; poi viene conservato accanto alla nuova tabella come:
%3</translation>
    </message>
    <message>
        <source>The high-score file %1 cannot be read (%2), so no scores are shown. None can be saved until it can be read.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Il file della classifica %1 non può essere letto (%2), quindi non viene mostrato nessun punteggio. Non se ne potrà salvare nessuno finché non sarà leggibile.</translation>
    </message>
    <message>
        <source>The earlier high-score file %1 cannot be read (%2), so its scores are not carried over.</source>
        <translation>Il vecchio file della classifica %1 non può essere letto (%2), quindi i suoi punteggi non vengono trasferiti.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened (%2)</source>
        <translation>impossibile aprire il file di blocco %1 (%2)</translation>
    </message>
    <message>
        <source>%1 stands where the game keeps its lock file and is a link</source>
        <translation>%1 occupa il posto del file di blocco del gioco ed è un collegamento</translation>
    </message>
    <message>
        <source>%1 stands where the game keeps its lock file and is not a file</source>
        <translation>%1 occupa il posto del file di blocco del gioco e non è un file</translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for more than %n second(s)</source>
        <extracomment>Why a save failed: another copy of the game held the high-score file. Lowercase, no full stop.</extracomment>
        <translation>
            <numerusform>un altro programma ha tenuto il file bloccato per più di %n secondo</numerusform>
            <numerusform>un altro programma ha tenuto il file bloccato per più di %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <translation>impossibile bloccare il file di blocco %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>impossibile leggere il file (%1)</translation>
    </message>
    <message>
        <source>the table would be larger than 1 MiB</source>
        <translation>la tabella supererebbe 1 MiB</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read (%2). It has been kept as it was, as:
%3</source>
        <translation>Non è stato possibile leggere il file della classifica %1 (%2). È stato conservato com&apos;era, come:
%3</translation>
    </message>
    <message>
        <source>The high scores could not be saved to %1: %2.
The game goes on; the high scores saved before are kept as they were.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason: one of the lowercase texts that say why a save failed.</extracomment>
        <translation>Impossibile salvare la classifica in %1: %2.
Il gioco continua; i punteggi salvati in precedenza restano com&apos;erano.</translation>
    </message>
</context>
<context>
    <name>snake::TableFile</name>
    <message>
        <source>a folder stands in its place</source>
        <extracomment>Why a file cannot be read, put into &quot;cannot be read (%2)&quot;: lowercase, no full stop; &quot;it&quot; is the file.</extracomment>
        <translation>al suo posto c&apos;è una cartella</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <extracomment>Why a save failed, put into &quot;could not be saved to %1: %2.&quot;: lowercase, no full stop. %1 is the system&apos;s own words for the error.</extracomment>
        <translation>impossibile scrivere il file (%1)</translation>
    </message>
    <message>
        <source>what a save cut short left stays (%1)</source>
        <translation>impossibile rimuovere i resti di un salvataggio interrotto (%1)</translation>
    </message>
    <message>
        <source>the new table cannot be made (%1)</source>
        <translation>impossibile creare la nuova tabella (%1)</translation>
    </message>
    <message>
        <source>the owner cannot be kept (%1)</source>
        <translation>impossibile mantenere il proprietario (%1)</translation>
    </message>
    <message>
        <source>the mode cannot be kept (%1)</source>
        <translation>impossibile mantenere i permessi (%1)</translation>
    </message>
    <message>
        <source>the new table could not be written to the disk (%1)</source>
        <translation>impossibile scrivere la nuova tabella sul disco (%1)</translation>
    </message>
    <message>
        <source>the damaged file could not be kept under another name (%1)</source>
        <translation>impossibile conservare il file danneggiato con un altro nome (%1)</translation>
    </message>
</context>
<context>
    <name>snake::TableFormat</name>
    <message>
        <source>no error occurred</source>
        <extracomment>What a JSON parser found, put into &quot;%1 at byte %2&quot;: lowercase, no full stop.</extracomment>
        <translation>nessun errore</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>oggetto non terminato</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>separatore del nome mancante</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>array non terminato</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>separatore dei valori mancante</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valore non valido</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>fine non valida dopo un numero</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>numero non valido</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>sequenza di escape non valida</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>stringa UTF-8 non valida</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>stringa non terminata</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>oggetto mancante dopo una virgola</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>documento annidato troppo in profondità</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>documento troppo grande</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>dati spuri alla fine del documento</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <extracomment>Why a file cannot be read, put into &quot;cannot be read (%2)&quot;: lowercase, no full stop; &quot;it&quot; is the file.</extracomment>
        <translation>supera 1 MiB</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>%1 is what the JSON parser found, %2 where in the file, counted in bytes.</extracomment>
        <translation>%1 al byte %2</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>&quot;%1&quot; non è un oggetto</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is neither text nor a number</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; non è né testo né un numero</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>it cannot be copied into memory</source>
        <translation>non può essere copiato in memoria</translation>
    </message>
    <message>
        <source>it is not in the form the game wrote</source>
        <translation>non ha la forma in cui lo scrive il gioco</translation>
    </message>
</context>
</TS>
