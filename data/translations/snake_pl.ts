<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>snake::AboutWindow</name>
    <message>
        <source>About Coilquest</source>
        <extracomment>The About window&apos;s title. Coilquest is a name: keep it as it is.</extracomment>
        <translation>O grze Coilquest</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A small button: keep it short.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Snake by Quorl Brackle</source>
        <extracomment>The game&apos;s name and its author&apos;s. Quorl Brackle is a person&apos;s name: keep it as it is. One line of a narrow box.</extracomment>
        <translation>Snake, autor: Quorl Brackle</translation>
    </message>
    <message>
        <source>Warning: ... blah blah blah; use at your own risk.</source>
        <extracomment>The disclaimer at the foot of About, beside OK: at most two short lines.</extracomment>
        <translation>Uwaga: ... bla, bla, bla; używasz na własne ryzyko.</translation>
    </message>
    <message>
        <source>An Enjoyable game that unfortunatly bores extremely quickly. This game is freeware please give it to all your friends and look out for my other games that are a hell of a lot better.</source>
        <extracomment>What the game is, in the author&apos;s own words (the spelling is his).</extracomment>
        <translation>Przyjemna gra, która niestety bardzo szybko się nudzi. Ta gra jest darmowa, więc daj ją wszystkim znajomym i wypatruj moich innych gier, które są o niebo lepsze.</translation>
    </message>
    <message>
        <source> Send comments and ideas to the author through the game&apos;s project page.</source>
        <extracomment>Follows the sentence before it: keep the blank it begins with.</extracomment>
        <translation> Uwagi i pomysły wysyłaj autorowi przez stronę projektu gry.</translation>
    </message>
    <message>
        <source>You must capture the blue food to make your snake grow. Use the cursor keys to direct it. Your score is calculated from the options you choose and the number of chunks you manage to give your snake.</source>
        <extracomment>How to play. The whole description must fit its box, whose text shrinks to make it fit.</extracomment>
        <translation>Łap niebieskie jedzenie, aby twój wąż rósł. Kieruj nim za pomocą strzałek. Wynik zależy od wybranych opcji i liczby segmentów, które uda ci się dodać wężowi.</translation>
    </message>
    <message>
        <source>Version number %1</source>
        <extracomment>What a screen reader says for the version in About; %1 is the version (1.1.5). Keep three words or more: a screen reader leaves shorter texts of a dialog unread when it opens.</extracomment>
        <translation>Numer wersji %1</translation>
    </message>
</context>
<context>
    <name>snake::Game</name>
    <message>
        <source>Score: %1</source>
        <translation>Wynik: %1</translation>
    </message>
</context>
<context>
    <name>snake::GameWindow</name>
    <message>
        <source>Welcome!</source>
        <extracomment>The score line before the first game has a score; it sits at the foot of the play field.</extracomment>
        <translation>Witaj!</translation>
    </message>
    <message>
        <source>Play field</source>
        <extracomment>What a screen reader calls the area the snake moves in.</extracomment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>The menus and their items: short, each with a shortcut letter (&amp;) of its own within its menu; &quot;...&quot; where the item opens a window.</extracomment>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>High &amp;Scores...</source>
        <translation>&amp;Najlepsze wyniki...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;About Coilquest...</source>
        <extracomment>Coilquest is a name: keep it as it is.</extracomment>
        <translation>&amp;O grze Coilquest...</translation>
    </message>
    <message>
        <source>Game over. Score: %1</source>
        <extracomment>Spoken by a screen reader when a game ends; %1 is the game&apos;s score.</extracomment>
        <translation>Koniec gry. Wynik: %1</translation>
    </message>
</context>
<context>
    <name>snake::HighScores</name>
    <message>
        <source>Congratulations you attained a highscore of %1!<byte value="xd"/>
Your rank is %2.<byte value="xd"/>
Please enter your name</source>
        <translation>Gratulacje! Twój wynik %1 to rekord!<byte value="xd"/>
Zajmujesz miejsce %2.<byte value="xd"/>
Wpisz swoje imię</translation>
    </message>
    <message>
        <source>Another game saved a score meanwhile: your score of %1 is no longer among the ten best.</source>
        <translation>Inna gra zapisała w międzyczasie wynik: twój wynik %1 nie mieści się już w najlepszej dziesiątce.</translation>
    </message>
    <message>
        <source>Another game saved a score meanwhile: your score of %1 is now rank %2.</source>
        <translation>Inna gra zapisała w międzyczasie wynik: twój wynik %1 zajmuje teraz miejsce %2.</translation>
    </message>
</context>
<context>
    <name>snake::HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <extracomment>The High Scores window&apos;s title.</extracomment>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A small button that closes High Scores: keep it short.</extracomment>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The heading over the list of names; a narrow box, one line.</extracomment>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The heading over the list of scores; a narrow box (about 80 pixels), one line.</extracomment>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Names</source>
        <extracomment>What a screen reader calls the list of the ten best players&apos; names.</extracomment>
        <translation>Imiona</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>What a screen reader calls the list of the ten best scores.</extracomment>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>%1. %2, score %3</source>
        <extracomment>A row of the high scores as a screen reader says it: %1 the rank, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, wynik %3</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>How a screen reader says a name left empty in the high scores.</extracomment>
        <translation>(bez imienia)</translation>
    </message>
</context>
<context>
    <name>snake::OptionsFrame</name>
    <message>
        <source>%1 in pixels</source>
        <extracomment>A size editor&apos;s name for a screen reader; %1 is its frame&apos;s caption (&quot;Chunk Size&quot;).</extracomment>
        <translation>%1 w pikselach</translation>
    </message>
    <message numerus="yes">
        <source>%n pixels</source>
        <extracomment>A size as a screen reader says it: %n whole pixels of 1/96 inch (a desktop&apos;s pixel at 100 %).</extracomment>
        <translation>
            <numerusform>%n piksel</numerusform>
            <numerusform>%n piksele</numerusform>
            <numerusform>%n pikseli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>snake::OptionsWindow</name>
    <message>
        <source>Options</source>
        <extracomment>The Options window&apos;s title.</extracomment>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Chunk Size</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is about 170 pixels wide. The size of one segment of the snake.</extracomment>
        <translation>Rozmiar segmentu</translation>
    </message>
    <message>
        <source>Food Size</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is about 170 pixels wide.</extracomment>
        <translation>Rozmiar jedzenia</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>A frame&apos;s caption, on one line in its top border. How fast the snake moves.</extracomment>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Amount of food</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is only about 95 pixels wide, so this must stay as short as the English. How many food items lie on the field.</extracomment>
        <translation>Ilość jedzenia</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A small button that closes Options and goes back to the game: keep it short.</extracomment>
        <translation>Wróć</translation>
    </message>
</context>
<context>
    <name>snake::Program</name>
    <message>
        <source>cannot connect to the Wayland display &quot;%1&quot;.</source>
        <extracomment>Printed after &quot;Snake: &quot; when the game cannot start: lowercase. %1 is the display&apos;s name.</extracomment>
        <translation>nie można połączyć się z ekranem Wayland „%1”.</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; could not be started.</source>
        <translation>nie udało się uruchomić systemu okien „%1”.</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;.</source>
        <translation>nie można otworzyć ekranu „%1”.</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY is not set (start the game from a desktop session).</source>
        <translation>brak ekranu do otwarcia: zmienna DISPLAY nie jest ustawiona (uruchom grę w sesji graficznej).</translation>
    </message>
    <message>
        <source>Steer a growing snake to its food with the arrow keys; the walls and its own body end the game.</source>
        <translation>Prowadź strzałkami rosnącego węża do jedzenia; ściany i jego własne ciało kończą grę.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
</context>
<context>
    <name>snake::SettingsStore</name>
    <message>
        <source>there is no home folder (HOME is not set and this user has none)</source>
        <translation>brak folderu domowego (zmienna HOME nie jest ustawiona, a ten użytkownik go nie ma)</translation>
    </message>
    <message>
        <source>the name of the folder %1 is not UTF-8, which the game cannot use</source>
        <translation>nazwa folderu %1 nie jest w UTF-8, a takiej gra nie może użyć</translation>
    </message>
    <message>
        <source>The high-score file %1 cannot be read (%2), so no scores are shown. It stays as it is until the next score is saved; it is then kept beside the new table as:
%3</source>
        <translation>Nie można odczytać pliku najlepszych wyników %1 (%2), więc żadne wyniki nie są pokazywane. Plik zostaje bez zmian do zapisania kolejnego wyniku; wtedy zostanie zachowany obok nowej tabeli jako:
%3</translation>
    </message>
    <message>
        <source>The high-score file %1 cannot be read (%2), so no scores are shown. None can be saved until it can be read.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Nie można odczytać pliku najlepszych wyników %1 (%2), więc żadne wyniki nie są pokazywane. Żadnego wyniku nie da się zapisać, dopóki plik nie będzie czytelny.</translation>
    </message>
    <message>
        <source>The earlier high-score file %1 cannot be read (%2), so its scores are not carried over.</source>
        <translation>Nie można odczytać wcześniejszego pliku najlepszych wyników %1 (%2), więc jego wyniki nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened (%2)</source>
        <translation>nie można otworzyć pliku blokady %1 (%2)</translation>
    </message>
    <message>
        <source>%1 stands where the game keeps its lock file and is a link</source>
        <translation>%1 zajmuje miejsce pliku blokady gry i jest dowiązaniem</translation>
    </message>
    <message>
        <source>%1 stands where the game keeps its lock file and is not a file</source>
        <translation>%1 zajmuje miejsce pliku blokady gry i nie jest plikiem</translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for more than %n second(s)</source>
        <extracomment>Why a save failed: another copy of the game held the high-score file. Lowercase, no full stop.</extracomment>
        <translation>
            <numerusform>inny program blokował go przez ponad %n sekundę</numerusform>
            <numerusform>inny program blokował go przez ponad %n sekundy</numerusform>
            <numerusform>inny program blokował go przez ponad %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <translation>nie można zablokować pliku blokady %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>nie można odczytać pliku (%1)</translation>
    </message>
    <message>
        <source>the table would be larger than 1 MiB</source>
        <translation>tabela byłaby większa niż 1 MiB</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read (%2). It has been kept as it was, as:
%3</source>
        <translation>Nie udało się odczytać pliku najlepszych wyników %1 (%2). Został zachowany bez zmian jako:
%3</translation>
    </message>
    <message>
        <source>The high scores could not be saved to %1: %2.
The game goes on; the high scores saved before are kept as they were.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason: one of the lowercase texts that say why a save failed.</extracomment>
        <translation>Nie udało się zapisać najlepszych wyników do pliku %1: %2.
Gra toczy się dalej; wcześniej zapisane wyniki pozostają bez zmian.</translation>
    </message>
</context>
<context>
    <name>snake::TableFile</name>
    <message>
        <source>a folder stands in its place</source>
        <extracomment>Why a file cannot be read, put into &quot;cannot be read (%2)&quot;: lowercase, no full stop; &quot;it&quot; is the file.</extracomment>
        <translation>w jego miejscu jest folder</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <extracomment>Why a save failed, put into &quot;could not be saved to %1: %2.&quot;: lowercase, no full stop. %1 is the system&apos;s own words for the error.</extracomment>
        <translation>nie można zapisać pliku (%1)</translation>
    </message>
    <message>
        <source>what a save cut short left stays (%1)</source>
        <translation>pozostałości przerwanego zapisu nie dają się usunąć (%1)</translation>
    </message>
    <message>
        <source>the new table cannot be made (%1)</source>
        <translation>nie można utworzyć nowej tabeli (%1)</translation>
    </message>
    <message>
        <source>the owner cannot be kept (%1)</source>
        <translation>nie można zachować właściciela (%1)</translation>
    </message>
    <message>
        <source>the mode cannot be kept (%1)</source>
        <translation>nie można zachować uprawnień (%1)</translation>
    </message>
    <message>
        <source>the new table could not be written to the disk (%1)</source>
        <translation>nie udało się zapisać nowej tabeli na dysku (%1)</translation>
    </message>
    <message>
        <source>the damaged file could not be kept under another name (%1)</source>
        <translation>nie udało się zachować uszkodzonego pliku pod inną nazwą (%1)</translation>
    </message>
</context>
<context>
    <name>snake::TableFormat</name>
    <message>
        <source>no error occurred</source>
        <extracomment>What a JSON parser found, put into &quot;%1 at byte %2&quot;: lowercase, no full stop.</extracomment>
        <translation>nie wystąpił żaden błąd</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>niezakończony obiekt</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>brak separatora nazwy</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>niezakończona tablica</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>brak separatora wartości</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>niedozwolona wartość</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>nieprawidłowe zakończenie liczbą</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>niedozwolona liczba</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>nieprawidłowa sekwencja ucieczki</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>nieprawidłowy ciąg UTF-8</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>niezakończony ciąg znaków</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>brak obiektu po przecinku</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>dokument zbyt głęboko zagnieżdżony</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>dokument zbyt duży</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>śmieci na końcu dokumentu</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <extracomment>Why a file cannot be read, put into &quot;cannot be read (%2)&quot;: lowercase, no full stop; &quot;it&quot; is the file.</extracomment>
        <translation>jest większy niż 1 MiB</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>%1 is what the JSON parser found, %2 where in the file, counted in bytes.</extracomment>
        <translation>%1 przy bajcie %2</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>to nie jest obiekt JSON</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>„%1” nie jest obiektem</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is neither text nor a number</source>
        <translation>„%1”: „%2” nie jest ani tekstem, ani liczbą</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>to nie jest tekst UTF-8</translation>
    </message>
    <message>
        <source>it cannot be copied into memory</source>
        <translation>nie można go skopiować do pamięci</translation>
    </message>
    <message>
        <source>it is not in the form the game wrote</source>
        <translation>nie jest w formacie, w jakim zapisała go gra</translation>
    </message>
</context>
</TS>
