<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>snake::AboutWindow</name>
    <message>
        <source>About Coilquest</source>
        <extracomment>The About window&apos;s title. Coilquest is a name: keep it as it is.</extracomment>
        <translation>À propos de Coilquest</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A small button: keep it short.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Snake by Quorl Brackle</source>
        <extracomment>The game&apos;s name and its author&apos;s. Quorl Brackle is a person&apos;s name: keep it as it is. One line of a narrow box.</extracomment>
        <translation>Snake par Quorl Brackle</translation>
    </message>
    <message>
        <source>Warning: ... blah blah blah; use at your own risk.</source>
        <extracomment>The disclaimer at the foot of About, beside OK: at most two short lines.</extracomment>
        <translation>Attention&#xa0;: ... bla bla bla&#xa0;; à vos risques et périls.</translation>
    </message>
    <message>
        <source>An Enjoyable game that unfortunatly bores extremely quickly. This game is freeware please give it to all your friends and look out for my other games that are a hell of a lot better.</source>
        <extracomment>What the game is, in the author&apos;s own words (the spelling is his).</extracomment>
        <translation>Un jeu sympa qui, hélas, lasse extrêmement vite. Ce jeu est un freeware&#xa0;: donnez-le à tous vos amis et guettez mes autres jeux, qui sont mille fois meilleurs.</translation>
    </message>
    <message>
        <source> Send comments and ideas to the author through the game&apos;s project page.</source>
        <extracomment>Follows the sentence before it: keep the blank it begins with.</extracomment>
        <translation> Envoyez vos commentaires et idées à l&apos;auteur via la page du projet du jeu.</translation>
    </message>
    <message>
        <source>You must capture the blue food to make your snake grow. Use the cursor keys to direct it. Your score is calculated from the options you choose and the number of chunks you manage to give your snake.</source>
        <extracomment>How to play. The whole description must fit its box, whose text shrinks to make it fit.</extracomment>
        <translation>Attrapez la nourriture bleue pour faire grandir votre serpent. Dirigez-le avec les touches fléchées. Votre score dépend des options choisies et du nombre de segments que vous parvenez à donner à votre serpent.</translation>
    </message>
    <message>
        <source>Version number %1</source>
        <extracomment>What a screen reader says for the version in About; %1 is the version (1.1.5). Keep three words or more: a screen reader leaves shorter texts of a dialog unread when it opens.</extracomment>
        <translation>Numéro de version %1</translation>
    </message>
</context>
<context>
    <name>snake::Game</name>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>snake::GameWindow</name>
    <message>
        <source>Welcome!</source>
        <extracomment>The score line before the first game has a score; it sits at the foot of the play field.</extracomment>
        <translation>Bienvenue&#xa0;!</translation>
    </message>
    <message>
        <source>Play field</source>
        <extracomment>What a screen reader calls the area the snake moves in.</extracomment>
        <translation>Terrain de jeu</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>The menus and their items: short, each with a shortcut letter (&amp;) of its own within its menu; &quot;...&quot; where the item opens a window.</extracomment>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>High &amp;Scores...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Coilquest...</source>
        <extracomment>Coilquest is a name: keep it as it is.</extracomment>
        <translation>À &amp;propos de Coilquest...</translation>
    </message>
    <message>
        <source>Game over. Score: %1</source>
        <extracomment>Spoken by a screen reader when a game ends; %1 is the game&apos;s score.</extracomment>
        <translation>Partie terminée. Score&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>snake::HighScores</name>
    <message>
        <source>Congratulations you attained a highscore of %1!<byte value="xd"/>
Your rank is %2.<byte value="xd"/>
Please enter your name</source>
        <translation>Félicitations, vous avez atteint un meilleur score de %1&#xa0;!<byte value="xd"/>
Vous êtes au rang %2.<byte value="xd"/>
Veuillez entrer votre nom</translation>
    </message>
    <message>
        <source>Another game saved a score meanwhile: your score of %1 is no longer among the ten best.</source>
        <translation>Une autre partie a enregistré un score entre-temps&#xa0;: votre score de %1 ne fait plus partie des dix meilleurs.</translation>
    </message>
    <message>
        <source>Another game saved a score meanwhile: your score of %1 is now rank %2.</source>
        <translation>Une autre partie a enregistré un score entre-temps&#xa0;: votre score de %1 est maintenant au rang %2.</translation>
    </message>
</context>
<context>
    <name>snake::HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <extracomment>The High Scores window&apos;s title.</extracomment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A small button that closes High Scores: keep it short.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The heading over the list of names; a narrow box, one line.</extracomment>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The heading over the list of scores; a narrow box (about 80 pixels), one line.</extracomment>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Names</source>
        <extracomment>What a screen reader calls the list of the ten best players&apos; names.</extracomment>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>What a screen reader calls the list of the ten best scores.</extracomment>
        <translation>Scores</translation>
    </message>
    <message>
        <source>%1. %2, score %3</source>
        <extracomment>A row of the high scores as a screen reader says it: %1 the rank, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, score de %3</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>How a screen reader says a name left empty in the high scores.</extracomment>
        <translation>(sans nom)</translation>
    </message>
</context>
<context>
    <name>snake::OptionsFrame</name>
    <message>
        <source>%1 in pixels</source>
        <extracomment>A size editor&apos;s name for a screen reader; %1 is its frame&apos;s caption (&quot;Chunk Size&quot;).</extracomment>
        <translation>%1 en pixels</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Chunk Size</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is about 170 pixels wide. The size of one segment of the snake.</extracomment>
        <translation>Taille des segments</translation>
    </message>
    <message>
        <source>Food Size</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is about 170 pixels wide.</extracomment>
        <translation>Taille de la nourriture</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>A frame&apos;s caption, on one line in its top border. How fast the snake moves.</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Amount of food</source>
        <extracomment>A frame&apos;s caption, on one line in its top border: the frame is only about 95 pixels wide, so this must stay as short as the English. How many food items lie on the field.</extracomment>
        <translation>Nourriture</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A small button that closes Options and goes back to the game: keep it short.</extracomment>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>snake::Program</name>
    <message>
        <source>cannot connect to the Wayland display &quot;%1&quot;.</source>
        <extracomment>Printed after &quot;Snake: &quot; when the game cannot start: lowercase. %1 is the display&apos;s name.</extracomment>
        <translation>impossible de se connecter à l&apos;affichage Wayland «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; could not be started.</source>
        <translation>le système de fenêtres «&#xa0;%1&#xa0;» n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;.</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>no display to open: DISPLAY is not set (start the game from a desktop session).</source>
        <translation>aucun affichage à ouvrir&#xa0;: DISPLAY n&apos;est pas défini (lancez le jeu depuis une session de bureau).</translation>
    </message>
    <message>
        <source>Steer a growing snake to its food with the arrow keys; the walls and its own body end the game.</source>
        <translation>Guidez avec les touches fléchées un serpent qui grandit jusqu&apos;à sa nourriture&#xa0;; les murs et son propre corps mettent fin à la partie.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>snake::SettingsStore</name>
    <message>
        <source>there is no home folder (HOME is not set and this user has none)</source>
        <translation>il n&apos;y a pas de dossier personnel (HOME n&apos;est pas défini et cet utilisateur n&apos;en a pas)</translation>
    </message>
    <message>
        <source>the name of the folder %1 is not UTF-8, which the game cannot use</source>
        <translation>le nom du dossier %1 n&apos;est pas en UTF-8, le jeu ne peut donc pas l&apos;utiliser</translation>
    </message>
    <message>
        <source>The high-score file %1 cannot be read (%2), so no scores are shown. It stays as it is until the next score is saved; it is then kept beside the new table as:
%3</source>
        <translation>Le fichier des meilleurs scores %1 ne peut pas être lu (%2), aucun score n&apos;est donc affiché. Il reste tel quel jusqu&apos;à l&apos;enregistrement du prochain score&#xa0;; il est alors conservé à côté du nouveau tableau sous le nom&#xa0;:
%3</translation>
    </message>
    <message>
        <source>The high-score file %1 cannot be read (%2), so no scores are shown. None can be saved until it can be read.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Le fichier des meilleurs scores %1 ne peut pas être lu (%2), aucun score n&apos;est donc affiché. Aucun ne pourra être enregistré tant qu&apos;il restera illisible.</translation>
    </message>
    <message>
        <source>The earlier high-score file %1 cannot be read (%2), so its scores are not carried over.</source>
        <translation>L&apos;ancien fichier des meilleurs scores %1 ne peut pas être lu (%2), ses scores ne sont donc pas repris.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened (%2)</source>
        <translation>impossible d&apos;ouvrir le fichier de verrou %1 (%2)</translation>
    </message>
    <message>
        <source>%1 stands where the game keeps its lock file and is a link</source>
        <translation>%1 occupe la place du fichier de verrou du jeu et est un lien</translation>
    </message>
    <message>
        <source>%1 stands where the game keeps its lock file and is not a file</source>
        <translation>%1 occupe la place du fichier de verrou du jeu et n&apos;est pas un fichier</translation>
    </message>
    <message numerus="yes">
        <source>another program kept it locked for more than %n second(s)</source>
        <extracomment>Why a save failed: another copy of the game held the high-score file. Lowercase, no full stop.</extracomment>
        <translation>
            <numerusform>un autre programme a gardé le fichier verrouillé plus de %n seconde</numerusform>
            <numerusform>un autre programme a gardé le fichier verrouillé plus de %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <translation>impossible de verrouiller le fichier de verrou %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>impossible de lire le fichier (%1)</translation>
    </message>
    <message>
        <source>the table would be larger than 1 MiB</source>
        <translation>le tableau dépasserait 1&#xa0;Mio</translation>
    </message>
    <message>
        <source>The high-score file %1 could not be read (%2). It has been kept as it was, as:
%3</source>
        <translation>Le fichier des meilleurs scores %1 n&apos;a pas pu être lu (%2). Il a été conservé tel quel sous le nom&#xa0;:
%3</translation>
    </message>
    <message>
        <source>The high scores could not be saved to %1: %2.
The game goes on; the high scores saved before are kept as they were.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason: one of the lowercase texts that say why a save failed.</extracomment>
        <translation>Les meilleurs scores n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2.
Le jeu continue&#xa0;; les meilleurs scores enregistrés auparavant restent tels quels.</translation>
    </message>
</context>
<context>
    <name>snake::TableFile</name>
    <message>
        <source>a folder stands in its place</source>
        <extracomment>Why a file cannot be read, put into &quot;cannot be read (%2)&quot;: lowercase, no full stop; &quot;it&quot; is the file.</extracomment>
        <translation>un dossier se trouve à sa place</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file cannot be written (%1)</source>
        <extracomment>Why a save failed, put into &quot;could not be saved to %1: %2.&quot;: lowercase, no full stop. %1 is the system&apos;s own words for the error.</extracomment>
        <translation>impossible d&apos;écrire dans le fichier (%1)</translation>
    </message>
    <message>
        <source>what a save cut short left stays (%1)</source>
        <translation>impossible de supprimer les restes d&apos;un enregistrement interrompu (%1)</translation>
    </message>
    <message>
        <source>the new table cannot be made (%1)</source>
        <translation>impossible de créer le nouveau tableau (%1)</translation>
    </message>
    <message>
        <source>the owner cannot be kept (%1)</source>
        <translation>impossible de conserver le propriétaire (%1)</translation>
    </message>
    <message>
        <source>the mode cannot be kept (%1)</source>
        <translation>impossible de conserver les droits d&apos;accès (%1)</translation>
    </message>
    <message>
        <source>the new table could not be written to the disk (%1)</source>
        <translation>le nouveau tableau n&apos;a pas pu être écrit sur le disque (%1)</translation>
    </message>
    <message>
        <source>the damaged file could not be kept under another name (%1)</source>
        <translation>le fichier endommagé n&apos;a pas pu être conservé sous un autre nom (%1)</translation>
    </message>
</context>
<context>
    <name>snake::TableFormat</name>
    <message>
        <source>no error occurred</source>
        <extracomment>What a JSON parser found, put into &quot;%1 at byte %2&quot;: lowercase, no full stop.</extracomment>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>objet non terminé</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>séparateur de nom manquant</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>tableau non terminé</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>séparateur de valeurs manquant</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valeur non valide</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>fin non valide après un nombre</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>nombre non valide</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>séquence d&apos;échappement non valide</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>chaîne UTF-8 non valide</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>chaîne non terminée</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>objet manquant après une virgule</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>document trop imbriqué</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>document trop volumineux</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>données parasites à la fin du document</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <extracomment>Why a file cannot be read, put into &quot;cannot be read (%2)&quot;: lowercase, no full stop; &quot;it&quot; is the file.</extracomment>
        <translation>il dépasse 1&#xa0;Mio</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>%1 is what the JSON parser found, %2 where in the file, counted in bytes.</extracomment>
        <translation>%1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>ce n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>&quot;%1&quot; n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; is neither text nor a number</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; n&apos;est ni un texte ni un nombre</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it cannot be copied into memory</source>
        <translation>il ne peut pas être copié en mémoire</translation>
    </message>
    <message>
        <source>it is not in the form the game wrote</source>
        <translation>il n&apos;a pas la forme dans laquelle le jeu l&apos;écrit</translation>
    </message>
</context>
</TS>
