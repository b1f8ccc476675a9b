<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BestScores</name>
    <message>
        <location filename="../../results/windows/best_scores_view.cpp" line="+23"/>
        <source>Best Scores, %1.</source>
        <extracomment>For a screen reader; %1 is the course file&apos;s name</extracomment>
        <translation>Beste scores, %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: Player %2, Score %3.</source>
        <extracomment>For a screen reader: one row of the best scores; %1 its place, %2 a name, %3 a score</extracomment>
        <translation>%1: speler %2, score %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No scores.</source>
        <translation>Geen scores.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The best scores file could not be read.</source>
        <translation>Het bestand met beste scores kon niet worden gelezen.</translation>
    </message>
    <message>
        <location filename="../../results/windows/best_scores_view.h" line="+32"/>
        <source>You must first start a game.</source>
        <translation>Je moet eerst een spel starten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File was not found. You have not played a complete game. No best scores have been recorded.</source>
        <translation>Bestand niet gevonden. Je hebt nog geen volledig spel gespeeld. Er zijn geen beste scores opgeslagen.</translation>
    </message>
</context>
<context>
    <name>BestScoresFile</name>
    <message>
        <location filename="../../results/best_scores.cpp" line="+69"/>
        <source>Line %1 of the best scores file &quot;%2&quot; is not a quoted name, a comma and a total.</source>
        <extracomment>%1 is a line&apos;s number, %2 a file&apos;s path</extracomment>
        <translation>Regel %1 van het bestand met beste scores „%2” is geen naam tussen aanhalingstekens, een komma en een totaal.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The best scores file &quot;%1&quot; holds more than %n record(s).</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>
            <numerusform>Het bestand met beste scores „%1” bevat meer dan %n record.</numerusform>
            <numerusform>Het bestand met beste scores „%1” bevat meer dan %n records.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The best scores file &quot;%1&quot; was not found.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Het bestand met beste scores „%1” is niet gevonden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read the best scores file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Kan het bestand met beste scores „%1” niet lezen</translation>
    </message>
    <message>
        <location filename="../../results/record_scores.cpp" line="+58"/>
        <source>Cannot save the best scores in &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Kan de beste scores niet opslaan in „%1”</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot save the best scores in &quot;%1&quot;: another copy of Teeroll kept them busy for too long. The scores of this game were not saved.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Kan de beste scores niet opslaan in „%1”: een ander exemplaar van Teeroll hield het bestand te lang bezet. De scores van dit spel zijn niet opgeslagen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 The scores of this game were not saved.</source>
        <extracomment>%1 is why the best scores file could not be read, a whole sentence</extracomment>
        <translation>%1 De scores van dit spel zijn niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>CourseEditor</name>
    <message>
        <location filename="../../courses/editor/course_entry.cpp" line="+53"/>
        <source>%1 You must fill in the specifications for ALL Holes before continuing.</source>
        <translation>%1 Je moet de gegevens voor ALLE holes invullen voordat je verdergaat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This information can be found on your scorecard.</source>
        <translation>Deze gegevens staan op je scorekaart.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing Holes Par information.</source>
        <translation>Par-gegevens van de holes ontbreken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holes Par Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Fout in par!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Missing yardage information.</source>
        <translation>Afstandsgegevens ontbreken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yardage Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Fout in afstand!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the par and yards as found on your scorecard. Press the TAB key between entries. The program will cycle through each category completely before moving on to the next.</source>
        <translation>Voer par en yards in zoals ze op je scorekaart staan. Druk tussen de invoervelden op de TAB-toets. Het programma loopt elke categorie helemaal door voordat het naar de volgende gaat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How to Enter Scorecard Data</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Scorekaartgegevens invoeren</translation>
    </message>
    <message>
        <location filename="../../courses/editor/course_editor.cpp" line="+227"/>
        <location filename="../../courses/editor/course_entry.cpp" line="-24"/>
        <source>Unable to create a New Course file.</source>
        <translation>Kan geen nieuw baanbestand aanmaken.</translation>
    </message>
</context>
<context>
    <name>CourseFile</name>
    <message>
        <location filename="../../courses/course_file.cpp" line="+97"/>
        <source>The course file &quot;%1&quot; ends before the yards of hole %2: a course file holds its name and then the par and yards of 18 holes.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number</extracomment>
        <translation>Het baanbestand „%1” houdt op vóór de yards van hole %2: een baanbestand bevat de naam en daarna par en yards van 18 holes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course file &quot;%1&quot; ends before the par of hole %2: a course file holds its name and then the par and yards of 18 holes.</source>
        <translation>Het baanbestand „%1” houdt op vóór de par van hole %2: een baanbestand bevat de naam en daarna par en yards van 18 holes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course file &quot;%1&quot; gives %2 as the yards of hole %3: numbers in a course file must lie between -32768 and 32767.</source>
        <extracomment>%1 is a file&apos;s path, %2 the text found in the file, %3 a hole&apos;s number</extracomment>
        <translation>Het baanbestand „%1” geeft %2 als yards van hole %3: getallen in een baanbestand moeten tussen -32768 en 32767 liggen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course file &quot;%1&quot; gives %2 as the par of hole %3: numbers in a course file must lie between -32768 and 32767.</source>
        <translation>Het baanbestand „%1” geeft %2 als par van hole %3: getallen in een baanbestand moeten tussen -32768 en 32767 liggen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The course file &quot;%1&quot; is too large.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Het baanbestand „%1” is te groot.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open the course file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Kan het baanbestand „%1” niet openen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: its name holds control characters.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Het baanbestand „%1” is geen speelbare baan: de naam bevat stuurtekens.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: the par of hole %2 is %3, and a par must lie between %4 and %5.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number, %3 its par, %4 and %5 the lowest and highest par</extracomment>
        <translation>Het baanbestand „%1” is geen speelbare baan: de par van hole %2 is %3, en een par moet tussen %4 en %5 liggen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: the yards of hole %2 are %3, and yards must lie between %4 and %5.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number, %3 its yards, %4 and %5 the fewest and most yards</extracomment>
        <translation>Het baanbestand „%1” is geen speelbare baan: hole %2 heeft %3 yards, en yards moeten tussen %4 en %5 liggen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot write the course file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the reason follows after a colon</extracomment>
        <translation>Kan het baanbestand „%1” niet schrijven</translation>
    </message>
</context>
<context>
    <name>DiceCheck</name>
    <message>
        <location filename="../../net/fair_dice.cpp" line="+81"/>
        <source>hole %1, %2</source>
        <extracomment>Where a network game&apos;s dice check failed: %1 is the hole, %2 the player&apos;s name</extracomment>
        <translation>hole %1, %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, roll %2: other dice were thrown than every player was told</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3)</extracomment>
        <translation>%1, worp %2: er zijn andere stenen gegooid dan aan alle spelers was gemeld</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>turn %1 is not the turn the rules give</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 counts the turns of the game</extracomment>
        <translation>beurt %1 is niet de beurt die de regels geven</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>%1, roll %2: die %3 is not what the seed throws</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3), %3 the die&apos;s place (1 to 5)</extracomment>
        <translation>%1, worp %2: steen %3 is niet wat de startwaarde gooit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, roll %2: dice %3 are not what the seed throws</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3), %3 lists the dice by their places, e.g. &quot;2, 5&quot;</extracomment>
        <translation>%1, worp %2: stenen %3 zijn niet wat de startwaarde gooit</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1: the chance target is not what the seed draws</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 says where</extracomment>
        <translation>%1: het doel van de kansworp is niet wat de startwaarde trekt</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1, roll %2 was not drawn from every player&apos;s links</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3)</extracomment>
        <translation>%1, worp %2 is niet getrokken uit de schakels van alle spelers</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the recorded turn breaks the rules</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 says where</extracomment>
        <translation>%1: de vastgelegde beurt breekt de regels</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <location filename="../../results/end_of_game_results.cpp" line="+67"/>
        <source>The scores of this game could not be recorded: no course file has been chosen.</source>
        <translation>De scores van dit spel konden niet worden opgeslagen: er is geen baanbestand gekozen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The scores of this game could not be recorded in the best scores.</source>
        <translation>De scores van dit spel konden niet in de beste scores worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../../files/file_bytes.cpp" line="+48"/>
        <source>%1: %2</source>
        <extracomment>%1 says what could not be done with which file, %2 is the system&apos;s reason</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: the folder &quot;%2&quot; cannot be written: %3</source>
        <extracomment>%1 says what could not be done with which file, %2 is a folder, %3 the system&apos;s reason</extracomment>
        <translation>%1: de map „%2” is niet schrijfbaar: %3</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../../engine/claim.cpp" line="+17"/>
        <location filename="../../engine/roll_cycle.cpp" line="+13"/>
        <source>You must ROLL THE DICE first!</source>
        <extracomment>The same words as the roll&apos;s message; &quot;No Cheating!&quot; is the box&apos;s title</extracomment>
        <translation>Je moet eerst GOOIEN!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../engine/roll_cycle.cpp" line="+2"/>
        <source>No Cheating!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Niet valsspelen!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on ACCEPT DICE first.</source>
        <translation>Klik eerst op STENEN AKKOORD.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on ACCEPT first.</source>
        <translation>Klik eerst op AKKOORD.</translation>
    </message>
    <message>
        <location filename="../../engine/game.cpp" line="+24"/>
        <location line="+47"/>
        <location filename="../../ui/main_window.cpp" line="+208"/>
        <source>Sounds On</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../engine/rotation.cpp" line="+18"/>
        <location filename="../../ui/main_window.cpp" line="+122"/>
        <source>Roll&apos;s Left = 3</source>
        <translation>Worpen over = 3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sounds Off</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <location filename="../../engine/hint.cpp" line="+70"/>
        <location filename="../../engine/roll_cycle.cpp" line="-3"/>
        <source>To begin choose SETUP from GAME Menu.</source>
        <translation>Kies om te beginnen NIEUW SPEL in het menu SPEL.</translation>
    </message>
    <message>
        <location filename="../../engine/roll_cycle.cpp" line="+4"/>
        <source>You have no more rolls this turn!  Select a Poker Hand</source>
        <translation>Je hebt geen worpen meer deze beurt!  Kies een pokerhand</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../ui/main_window.cpp" line="-9"/>
        <source>Choose a Poker hand</source>
        <translation>Kies een pokerhand</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../ui/main_window.cpp" line="-2"/>
        <source>Die Total = %1</source>
        <extracomment>%1 is the sum of the dice after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Totaal = %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../ui/main_window.cpp" line="+1"/>
        <source>Chance Roll = %1</source>
        <extracomment>%1 is the turn&apos;s chance target after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Kanswurp = %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../ui/main_window.cpp" line="+10"/>
        <source>Rolls Left = 2</source>
        <translation>Worpen over = 2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../ui/main_window.cpp" line="+1"/>
        <source>Roll&apos;s Left = 1</source>
        <translation>Worpen over = 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/main_window.cpp" line="+0"/>
        <source>No more Rolls!</source>
        <translation>Geen worpen meer!</translation>
    </message>
</context>
<context>
    <name>GolfBall</name>
    <message>
        <location filename="../../kit/ball_words.cpp" line="+66"/>
        <source>For The</source>
        <extracomment>On the golf ball beside ROLL DICE, above the large word: &quot;For The&quot; BIRDIE. About nine characters fit.</extracomment>
        <translation>Voor de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BIRDIE</source>
        <extracomment>The large word on the golf ball: what the dice score if kept now. About seven capitals fit.</extracomment>
        <translation>BIRDIE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PAR</source>
        <extracomment>The large word on the golf ball: what the dice score if kept now</extracomment>
        <translation>PAR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BOGEY</source>
        <extracomment>The large word on the golf ball: what the dice score if kept now</extracomment>
        <translation>BOGEY</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <location filename="../../engine/hands.cpp" line="+12"/>
        <source>One&apos;s</source>
        <extracomment>A category button&apos;s caption; the button holds about eleven characters</extracomment>
        <translation>Enen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two&apos;s</source>
        <translation>Tweeën</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three&apos;s</source>
        <translation>Drieën</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four&apos;s</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five&apos;s</source>
        <translation>Vijven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six&apos;s</source>
        <translation>Zessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Pair</source>
        <translation>1 paar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Pair</source>
        <translation>2 paar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Stght</source>
        <translation>Kl. straat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Stght</source>
        <translation>Gr. straat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full House</source>
        <translation>Full house</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixd House</source>
        <translation>Mix-house</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll ???</source>
        <translation>Worp ???</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/Kind</source>
        <translation>3 gelijke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4/Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5/Kind</source>
        <translation>5 gelijke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Royal Flush</source>
        <translation>Royal flush</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 One&apos;s needed. A Double Bogey!</source>
        <extracomment>The message when a claimed hand is missed</extracomment>
        <translation>3 enen nodig. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Two&apos;s needed. A Double Bogey!</source>
        <translation>3 tweeën nodig. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Three&apos;s needed. A Double Bogey!</source>
        <translation>3 drieën nodig. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Four&apos;s needed. A Double Bogey!</source>
        <translation>3 vieren nodig. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Five&apos;s needed. A Double Bogey!</source>
        <translation>3 vijven nodig. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Six&apos;s needed. A Double Bogey!</source>
        <translation>3 zessen nodig. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Pair. A Double Bogey!</source>
        <translation>Geen paar. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Two Pair. A Double Bogey!</source>
        <translation>Geen twee paar. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Flush. A Double Bogey!</source>
        <translation>Geen flush. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Low Straight. A Double Bogey!</source>
        <translation>Geen kleine straat. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No High Straight. A Double Bogey!</source>
        <translation>Geen grote straat. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Full House. A Double Bogey!</source>
        <translation>Geen full house. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Mixed House. A Double Bogey!</source>
        <translation>Geen mix-house. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll did not match Chance. A Double Bogey!</source>
        <translation>De worp kwam niet uit op de kanswurp. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 3 of a Kind. A Double Bogey!</source>
        <translation>Geen 3 gelijke. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 4 of a Kind. A Double Bogey!</source>
        <translation>Geen carré. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 5 of a Kind. A Double Bogey!</source>
        <translation>Geen 5 gelijke. Een double bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Royal Flush. A Double Bogey!</source>
        <translation>Geen royal flush. Een double bogey!</translation>
    </message>
    <message>
        <location filename="../../engine/move_text.cpp" line="+14"/>
        <source>Roll %1</source>
        <extracomment>The chance button&apos;s caption once the turn&apos;s target is drawn; %1 is the target after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Worp %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../../ui/help/show_help.cpp" line="+53"/>
        <source>Teeroll Help not available</source>
        <translation>Teeroll Help niet beschikbaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeroll.HLP not found in your path.</source>
        <translation>Teeroll.HLP niet gevonden in je pad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows searches your PATH environment variable for help files, so you need to copy Teeroll.HLP to a directory included in your PATH if you wish to obtain help while running TEEROLL.</source>
        <translation>Windows zoekt helpbestanden in de omgevingsvariabele PATH. Kopieer Teeroll.HLP dus naar een map die in je PATH staat als je hulp wilt tijdens het spelen van TEEROLL.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <location filename="../../engine/hint.cpp" line="-32"/>
        <source>Expected strokes over par for the rest of the game: %1</source>
        <extracomment>%1 is a signed number with two decimals, as in &quot;+3.25&quot;</extracomment>
        <translation>Verwachte slagen boven par voor de rest van het spel: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Best for the skins: %1.</source>
        <extracomment>%1 is a move, as in &quot;Roll die 2 again&quot;</extracomment>
        <translation>Beste voor de skins: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skins at stake on this hole: %1</source>
        <extracomment>%1 is a number of skins</extracomment>
        <translation>Skins die op deze hole op het spel staan: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It is also the best move for strokes alone.</source>
        <translation>Het is ook de beste zet als alleen slagen tellen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For strokes alone: %1, %2 strokes fewer.</source>
        <extracomment>%1 is a move, %2 a number with two decimals</extracomment>
        <translation>Alleen op slagen: %1, %2 slagen minder.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The hint needs a roll first: click ROLL DICE.</source>
        <translation>De tip heeft eerst een worp nodig: klik op GOOIEN.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No hint: the strategy table %1 is missing or damaged.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>Geen tip: de strategietabel %1 ontbreekt of is beschadigd.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No hint for these dice.</source>
        <translation>Geen tip voor deze stenen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Best: %1.</source>
        <extracomment>%1 is a move, as in &quot;Roll die 2 again&quot;</extracomment>
        <translation>Beste: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no other choice.</source>
        <translation>Er is geen andere keuze.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Equally good: %1.</source>
        <extracomment>%1 is a move</extracomment>
        <translation>Even goed: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Second best: %1, %2 strokes more.</source>
        <extracomment>%1 is a move, %2 a number with two decimals</extracomment>
        <translation>Op één na beste: %1, %2 slagen meer.</translation>
    </message>
</context>
<context>
    <name>MessageCheck</name>
    <message>
        <location filename="../../net/protocol.cpp" line="+59"/>
        <source>a number in the snapshot is out of range</source>
        <translation>een getal in de spelstand valt buiten het bereik</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a yes/no field in the snapshot is neither</source>
        <translation>een ja/nee-veld in de spelstand is geen van beide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a text field in the snapshot is not text</source>
        <translation>een tekstveld in de spelstand is geen tekst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a text in the snapshot is longer than allowed</source>
        <translation>een tekst in de spelstand is langer dan toegestaan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a die picture in the snapshot does not exist</source>
        <translation>een steenafbeelding in de spelstand bestaat niet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the snapshot has fields missing</source>
        <translation>de spelstand mist velden</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>the field &quot;%1&quot; is not a number in range</source>
        <translation>het veld &quot;%1&quot; is geen getal binnen het bereik</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the field &quot;%1&quot; is not text</source>
        <translation>het veld &quot;%1&quot; is geen tekst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the field &quot;%1&quot; is too long</source>
        <translation>het veld &quot;%1&quot; is te lang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the field &quot;%1&quot; holds control characters</source>
        <translation>het veld &quot;%1&quot; bevat stuurtekens</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; holds invisible formatting characters</source>
        <translation>het veld &quot;%1&quot; bevat onzichtbare opmaaktekens</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; has the wrong size</source>
        <translation>het veld &quot;%1&quot; heeft de verkeerde grootte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; is not a list of the right length</source>
        <translation>het veld &quot;%1&quot; is geen lijst van de juiste lengte</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a part of the snapshot is not a list</source>
        <translation>een deel van de spelstand is geen lijst</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the snapshot has fields to spare</source>
        <translation>de spelstand heeft velden te veel</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>a message of no known kind</source>
        <translation>een bericht van onbekende soort</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the field &quot;%1&quot; holds a share of the wrong size</source>
        <translation>het veld &quot;%1&quot; bevat een aandeel van de verkeerde grootte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the field &quot;%1&quot; is not yes or no</source>
        <translation>het veld &quot;%1&quot; is geen ja of nee</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the field &quot;%1&quot; is not a list of turns</source>
        <translation>het veld &quot;%1&quot; is geen lijst van beurten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; holds a turn that is not one</source>
        <translation>het veld &quot;%1&quot; bevat een ongeldige beurt</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the field &quot;%1&quot; is not a list of places and values</source>
        <translation>het veld &quot;%1&quot; is geen lijst van plaatsen en waarden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; holds a place out of order or past the snapshot</source>
        <translation>het veld &quot;%1&quot; bevat een plaats buiten volgorde of voorbij de spelstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the field &quot;%1&quot; holds a value of no field&apos;s type</source>
        <translation>het veld &quot;%1&quot; bevat een waarde die bij geen enkel veld past</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the field &quot;%1&quot; holds a link of the wrong size</source>
        <translation>het veld &quot;%1&quot; bevat een schakel van de verkeerde grootte</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>bytes that are not CBOR</source>
        <translation>bytes die geen CBOR zijn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes after the message</source>
        <translation>bytes na het bericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a message that is not a map</source>
        <translation>een bericht dat geen map is</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a change past the snapshot</source>
        <translation>een wijziging voorbij de spelstand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a change that breaks the snapshot: %1</source>
        <extracomment>%1 says what is wrong with the snapshot the change would make</extracomment>
        <translation>een wijziging die de spelstand breekt: %1</translation>
    </message>
</context>
<context>
    <name>MoveRefused</name>
    <message>
        <location filename="../../net/play_rules.cpp" line="+15"/>
        <source>no game is in progress</source>
        <extracomment>Why the host refuses a joined player&apos;s move</extracomment>
        <translation>er is geen spel bezig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the seat does not play in this game</source>
        <translation>deze plaats speelt niet mee in dit spel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not this player&apos;s turn</source>
        <translation>deze speler is niet aan de beurt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>this move takes no die or category</source>
        <translation>deze zet neemt geen steen of categorie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such die</source>
        <translation>die steen bestaat niet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such category</source>
        <translation>die categorie bestaat niet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this player has already used that category</source>
        <translation>deze speler heeft die categorie al gebruikt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such move</source>
        <translation>die zet bestaat niet</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <location filename="../../engine/move_text.cpp" line="+9"/>
        <source>all five dice</source>
        <extracomment>Part of a move in the Hint and the review: &quot;roll all five dice again&quot;</extracomment>
        <translation>alle vijf stenen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die %1</source>
        <extracomment>Part of a move: &quot;roll die 2 again&quot;; %1 is the die&apos;s number</extracomment>
        <translation>steen %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../engine/review_text.cpp" line="+31"/>
        <source>%1, %2</source>
        <extracomment>Joins die numbers in a list: &quot;1, 3&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dice %1 and %2</source>
        <extracomment>Part of a move: &quot;roll dice 1, 3 and 4 again&quot;; %1 is one number or a list, %2 the last number</extracomment>
        <translation>stenen %1 en %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll again with no die marked</source>
        <extracomment>A move in the Hint and the review, within a sentence</extracomment>
        <translation>opnieuw gooien zonder gemarkeerde steen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>roll %1 again</source>
        <extracomment>A move; %1 is &quot;die 2&quot;, &quot;dice 1 and 3&quot; or &quot;all five dice&quot;</extracomment>
        <translation>%1 opnieuw gooien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>claim &quot;%1&quot;</source>
        <extracomment>Moves in the Hint and the review; %1 is a category button&apos;s caption</extracomment>
        <translation>„%1” kiezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>claim &quot;%1&quot; (a double bogey)</source>
        <translation>„%1” kiezen (een double bogey)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accept and claim &quot;%1&quot;</source>
        <translation>akkoord geven en „%1” kiezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accept and claim &quot;%1&quot; (a double bogey)</source>
        <translation>akkoord geven en „%1” kiezen (een double bogey)</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <location filename="../../setup/new_game_setup.cpp" line="+12"/>
        <source>You need two or more players to play Skins.</source>
        <translation>Voor skins heb je twee of meer spelers nodig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have entered NO players names</source>
        <translation>Je hebt GEEN spelersnamen ingevoerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not selected a course to play. Click on the name of the course from the list below.</source>
        <translation>Je hebt geen baan gekozen. Klik in de lijst hieronder op de naam van de baan.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beginner</source>
        <extracomment>A computer golfer&apos;s strength in the New Game dialog&apos;s &quot;Played by&quot; list and in its name (&quot;CPU Pro&quot;)</extracomment>
        <translation>Beginner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Casual</source>
        <translation>Recreant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CPU %1</source>
        <extracomment>A computer seat&apos;s name when its name box is empty; %1 is its strength (&quot;Pro&quot;). About ten characters fit.</extracomment>
        <translation>CPU %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2</source>
        <extracomment>A computer seat&apos;s name when an earlier seat has it already: %1 is the name (&quot;CPU Club&quot;), %2 a number from 2 on</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The course file &quot;%1&quot; cannot be read: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Het baanbestand „%1” kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../../engine/review_text.cpp" line="-18"/>
        <source>%1 stroke</source>
        <extracomment>%1 is always 1.00</extracomment>
        <translation>%1 slag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 strokes</source>
        <extracomment>%1 is a number with two decimals, never 1.00</extracomment>
        <translation>%1 slagen</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n hole(s)</source>
        <translation>
            <numerusform>%n hole</numerusform>
            <numerusform>%n holes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 grey</source>
        <extracomment>A die: its value and colour</extracomment>
        <translation>%1 grijs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 teal</source>
        <extracomment>A die: its value and colour</extracomment>
        <translation>%1 blauwgroen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rolled again with no die marked</source>
        <translation>Opnieuw gegooid zonder gemarkeerde steen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolled %1 again</source>
        <translation>%1 opnieuw gegooid</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Accepted and claimed &quot;%1&quot;</source>
        <extracomment>What the player did; %1 is a category button&apos;s caption</extracomment>
        <translation>Akkoord gegeven en „%1” gekozen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accepted and claimed &quot;%1&quot; (a double bogey)</source>
        <translation>Akkoord gegeven en „%1” gekozen (een double bogey)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claimed &quot;%1&quot;</source>
        <translation>„%1” gekozen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claimed &quot;%1&quot; (a double bogey)</source>
        <translation>„%1” gekozen (een double bogey)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2 lost against perfect play in %3.</source>
        <extracomment>%1 is a player&apos;s name, %2 a number of strokes (&quot;2.50 strokes&quot;), %3 a number of holes (&quot;18 holes&quot;)</extracomment>
        <translation>%1: %2 verloren ten opzichte van perfect spel in %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expected at the start: %1 over par. Scored: %2 over par in %3, with %4 expected for the %5 left.</source>
        <extracomment>%1 and %2 are signed numbers, %3 a number of holes (&quot;9 holes&quot;), %4 a signed number, %5 the number of holes left</extracomment>
        <translation>Verwacht bij de start: %1 boven par. Gescoord: %2 boven par in %3, met %4 verwacht voor de resterende %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expected at the start: %1 over par. Scored: %2 over par.</source>
        <extracomment>%1 and %2 are signed numbers</extracomment>
        <translation>Verwacht bij de start: %1 boven par. Gescoord: %2 boven par.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Of the difference, %1 came from play and %2 from the dice.</source>
        <extracomment>%1 is a number with two decimals, %2 a signed one</extracomment>
        <translation>Van het verschil kwam %1 uit het spel en %2 uit de stenen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>par</source>
        <extracomment>A hole&apos;s score that equals its par, in &quot;Scored 4 (par)&quot;</extracomment>
        <translation>par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hole %1 (par %2): %3 lost. Scored %4 (%5) with &quot;%6&quot;.</source>
        <extracomment>%1 a hole&apos;s number, %2 its par, %3 strokes lost (&quot;0.50 strokes&quot;), %4 the score, %5 &quot;par&quot; or a signed number, %6 a category button&apos;s caption</extracomment>
        <translation>Hole %1 (par %2): %3 verloren. Gescoord: %4 (%5) met „%6”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole %1 (par %2): %3 lost. Scored %4 (%5) with &quot;%6&quot;, missed.</source>
        <translation>Hole %1 (par %2): %3 verloren. Gescoord: %4 (%5) met „%6”, gemist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Roll %1: %2.</source>
        <extracomment>%1 is the roll&apos;s number, %2 the dice (&quot;3 grey, 5 teal, ...&quot;)</extracomment>
        <translation>Worp %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Best.</source>
        <extracomment>%1 is what the player did</extracomment>
        <translation>%1. Beste zet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Best: %2, which would have saved %3.</source>
        <extracomment>%1 is what the player did, %2 the best move, %3 strokes (&quot;0.50 strokes&quot;)</extracomment>
        <translation>%1. Beste: %2, dat had %3 gescheeld.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../../ui/spoken_names.cpp" line="+20"/>
        <source>%1, grey</source>
        <extracomment>A die&apos;s face for a screen reader: its value and colour</extracomment>
        <translation>%1, grijs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, teal</source>
        <extracomment>A die&apos;s face for a screen reader: its value and colour</extracomment>
        <translation>%1, blauwgroen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hole %1</source>
        <extracomment>A scorecard column for a screen reader; %1 is the hole&apos;s number</extracomment>
        <translation>hole %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in</source>
        <extracomment>Scorecard columns for a screen reader: the sums of holes 1 to 9, 10 to 18 and all</extracomment>
        <translation>holes 1 tot en met 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>out</source>
        <translation>holes 10 tot en met 18</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>total</source>
        <translation>totaal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die %1: %2</source>
        <extracomment>A die&apos;s button for a screen reader: %1 its number, %2 its face (&quot;3, grey&quot;) or &quot;not rolled&quot;</extracomment>
        <translation>Steen %1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not rolled</source>
        <translation>niet gegooid</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For the birdie</source>
        <extracomment>The ball picture for a screen reader: what the next roll plays for</extracomment>
        <translation>Voor de birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the par</source>
        <translation>Voor de par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the bogey</source>
        <translation>Voor de bogey</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Golf ball</source>
        <translation>Golfbal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2: %3, skin won</source>
        <extracomment>A scorecard cell for a screen reader: %1 the row (a player or &quot;Par&quot;), %2 the column, %3 the value</extracomment>
        <translation>%1, %2: %3, skin gewonnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: %3</source>
        <extracomment>A scorecard cell for a screen reader: %1 the row (a player or &quot;Par&quot;), %2 the column, %3 the value or &quot;none&quot;</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <location filename="../../ui/spoken_play.cpp" line="+25"/>
        <source>Player %1</source>
        <extracomment>A seat without a name; %1 is its number</extracomment>
        <translation>Speler %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 grey</source>
        <extracomment>A die as a screen reader says it: its value and colour</extracomment>
        <translation>%1 grijs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 teal</source>
        <extracomment>A die as a screen reader says it: its value and colour</extracomment>
        <translation>%1 blauwgroen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+11"/>
        <source>, </source>
        <extracomment>Joins the dice in a list: &quot;3 grey, 5 teal&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="-5"/>
        <source>die %1</source>
        <extracomment>%1 is a die&apos;s number</extracomment>
        <translation>steen %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dice %1 and %2</source>
        <extracomment>%1 is one die&apos;s number or a list of them, %2 the last number</extracomment>
        <translation>stenen %1 en %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>birdie</source>
        <translation>birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>par</source>
        <translation>par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bogey</source>
        <translation>bogey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double bogey</source>
        <translation>double bogey</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n stroke(s)</source>
        <translation>
            <numerusform>%n slag</numerusform>
            <numerusform>%n slagen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not made, double bogey</source>
        <translation>niet gehaald, double bogey</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>made on the first roll, birdie</source>
        <translation>gehaald bij de eerste worp, birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the second roll, par</source>
        <translation>gehaald bij de tweede worp, par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the third roll, bogey</source>
        <translation>gehaald bij de derde worp, bogey</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>level par</source>
        <translation>level par</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n over par</source>
        <translation>
            <numerusform>%n boven par</numerusform>
            <numerusform>%n boven par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n under par</source>
        <translation>
            <numerusform>%n onder par</numerusform>
            <numerusform>%n onder par</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2, %3, %4.</source>
        <extracomment>Announced after a claim: %1 a player&apos;s name, %2 a category, %3 &quot;made on the first roll, birdie&quot; or the like, %4 &quot;4 strokes&quot;</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 to play, hole %2, par %3.</source>
        <extracomment>Announced: %1 a player&apos;s name, %2 the hole&apos;s number, %3 its par</extracomment>
        <translation>%1 is aan de beurt, hole %2, par %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+53"/>
        <location line="+1"/>
        <location line="+70"/>
        <location line="+1"/>
        <source>%1.</source>
        <extracomment>Ends a sentence made of a text the window shows</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>Low Straight</source>
        <translation>Kleine straat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Straight</source>
        <translation>Grote straat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed House</source>
        <translation>Gemengd full house</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance Roll</source>
        <extracomment>The chance category before its target is drawn; the button then shows &quot;Roll ???&quot;</extracomment>
        <translation>Kanswurp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance Roll of %1</source>
        <extracomment>%1 is the turn&apos;s chance target</extracomment>
        <translation>Kanswurp van %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 of a Kind</source>
        <translation>3 gelijke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 of a Kind</source>
        <translation>5 gelijke</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: made, %2, %3</source>
        <extracomment>A claim as the list offers it: %1 a category, %2 &quot;birdie&quot; ... &quot;double bogey&quot;, %3 &quot;4 strokes&quot;</extracomment>
        <translation>%1: gehaald, %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not made, %2, %3</source>
        <translation>%1: niet gehaald, %2, %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No game. Control+N starts a new game.</source>
        <translation>Geen spel. Ctrl+N start een nieuw spel.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Hole %1, par %2, %n yard(s).</source>
        <extracomment>%1 a hole&apos;s number, %2 its par, %n its yards</extracomment>
        <translation>
            <numerusform>Hole %1, par %2, %n yard.</numerusform>
            <numerusform>Hole %1, par %2, %n yards.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%1 wins %n skins, holes %2 to %3.</source>
        <translation>
            <numerusform>%1 wint %n skin, holes %2 tot en met %3.</numerusform>
            <numerusform>%1 wint %n skins, holes %2 tot en met %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-67"/>
        <source>%1 to play.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 is aan de beurt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dice: %1.</source>
        <extracomment>%1 lists the dice: &quot;3 grey, 5 teal, ...&quot;</extracomment>
        <translation>Stenen: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+89"/>
        <source>%1 marked to roll again.</source>
        <extracomment>%1 is &quot;Die 3&quot; or &quot;Dice 2 and 4&quot;</extracomment>
        <translation>%1 gemarkeerd om opnieuw te gooien.</translation>
    </message>
    <message numerus="yes">
        <location line="-76"/>
        <source>Score: %1, %2, after %n hole(s).</source>
        <extracomment>%1 is &quot;40 strokes&quot;, %2 &quot;3 over par&quot; or &quot;level par&quot;; %n counts the holes played</extracomment>
        <translation>
            <numerusform>Score: %1, %2, na %n hole.</numerusform>
            <numerusform>Score: %1, %2, na %n holes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+54"/>
        <source> </source>
        <comment>between sentences</comment>
        <extracomment>Joins the sentences of a spoken state</extracomment>
        <translation> </translation>
    </message>
    <message>
        <location line="-25"/>
        <source>%1: %2</source>
        <extracomment>A computer golfer&apos;s step: %1 its name, %2 what it did</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 wins the skin of hole %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a hole&apos;s number</extracomment>
        <translation>%1 wint de skin van hole %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nobody wins hole %1 outright: its skin carries over.</source>
        <extracomment>%1 is a hole&apos;s number</extracomment>
        <translation>Niemand wint hole %1 alleen: de skin schuift door.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 rolled %2. %3</source>
        <extracomment>%1 is a player&apos;s name, %2 the dice (&quot;3 grey, 5 teal, ...&quot;), %3 the rolls left as the window shows them (&quot;Rolls Left = 2&quot;)</extracomment>
        <translation>%1 gooide %2. %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 accepts the dice, for the birdie. Choose a Poker hand.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 geeft akkoord op de stenen, voor de birdie. Kies een pokerhand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 accepts the dice, for the par. Choose a Poker hand.</source>
        <translation>%1 geeft akkoord op de stenen, voor de par. Kies een pokerhand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 accepts the dice, for the bogey. Choose a Poker hand.</source>
        <translation>%1 geeft akkoord op de stenen, voor de bogey. Kies een pokerhand.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 not marked.</source>
        <extracomment>%1 is &quot;Die 3&quot; or &quot;Dice 2 and 4&quot;</extracomment>
        <translation>%1 niet gemarkeerd.</translation>
    </message>
</context>
<context>
    <name>StrategyTable</name>
    <message>
        <location filename="../../engine/solver/strategy_table.cpp" line="+96"/>
        <source>not a strategy table</source>
        <translation>geen strategietabel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strategy table version %1 is not %2</source>
        <extracomment>%1 is the file&apos;s version, %2 the one the program reads</extracomment>
        <translation>strategietabel versie %1 is niet %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>strategy table holds %1 values, not 262144</source>
        <extracomment>%1 is a count of values</extracomment>
        <translation>strategietabel bevat %1 waarden, niet 262144</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strategy table has an unknown rule %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>strategietabel heeft een onbekende regel %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>strategy table is %1 bytes long, not %2</source>
        <extracomment>%1 and %2 are sizes in bytes</extracomment>
        <translation>strategietabel is %1 bytes lang, niet %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>strategy table checksum does not match</source>
        <translation>controlesom van de strategietabel klopt niet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>strategy table value %1 is not a number</source>
        <extracomment>%1 is a value&apos;s place in the table</extracomment>
        <translation>waarde %1 van de strategietabel is geen getal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>strategy table gives a finished game a value</source>
        <translation>strategietabel geeft een afgelopen spel een waarde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot read %1</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>kan %1 niet lezen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot open %1</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>kan %1 niet openen</translation>
    </message>
</context>
<context>
    <name>teeroll::BestScoresWindow</name>
    <message>
        <location filename="../../results/windows/best_scores_window.cpp" line="+42"/>
        <source>Best Scores</source>
        <translation>Beste scores</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Player</source>
        <extracomment>A column head over the names, led by a blank</extracomment>
        <translation> Speler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score</source>
        <extracomment>A column head over numbers of three digits: room for about five characters</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>teeroll::ClaimList</name>
    <message>
        <location filename="../../ui/claim_list.cpp" line="+13"/>
        <source>Claim a Hand</source>
        <extracomment>The claim list&apos;s name for screen readers</extracomment>
        <translation>Hand kiezen</translation>
    </message>
</context>
<context>
    <name>teeroll::CourseEditor</name>
    <message>
        <location filename="../../courses/editor/course_editor.cpp" line="-149"/>
        <source>Create a NEW COURSE File</source>
        <translation>Een NIEUW BAANBESTAND maken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Course Files (*.gpf)</source>
        <extracomment>The save dialog&apos;s filter; keep &quot;(*.gpf)&quot; as it is</extracomment>
        <translation>Baanbestanden (*.gpf)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 bestaat al.
Wil je het vervangen?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New Course Information</source>
        <translation>Gegevens nieuwe baan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Golf Course Name:</source>
        <extracomment>A caption left of the name box, on two lines of about ten characters</extracomment>
        <translation>Naam golfbaan:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Golf Course Name</source>
        <translation>Naam golfbaan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter Par and  Yardage for each Hole</source>
        <translation>Voer par en  afstand in voor elke hole</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>In</source>
        <comment>the sum of holes 1 to 9</comment>
        <translation>1–9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out</source>
        <comment>the sum of holes 10 to 18</comment>
        <translation>10–18</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Par:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Yards:</source>
        <translation>Yards:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hole %1 par</source>
        <extracomment>For a screen reader: a box of the grid; %1 is the hole&apos;s number</extracomment>
        <translation>Hole %1 par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hole %1 yards</source>
        <translation>Hole %1 yards</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Par of holes 1 to 9</source>
        <translation>Par van holes 1 tot en met 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yards of holes 1 to 9</source>
        <translation>Yards van holes 1 tot en met 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par of holes 10 to 18</source>
        <translation>Par van holes 10 tot en met 18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yards of holes 10 to 18</source>
        <translation>Yards van holes 10 tot en met 18</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Course File Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Fout in baanbestand!</translation>
    </message>
</context>
<context>
    <name>teeroll::EndOfGameWindow</name>
    <message>
        <location filename="../../results/windows/end_of_game_window.cpp" line="+47"/>
        <source>none</source>
        <extracomment>For a screen reader: an empty cell</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>End of Game</source>
        <translation>Einde van het spel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game Review</source>
        <translation>Spelanalyse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ft.9</source>
        <extracomment>The front nine&apos;s column head: room for about four characters</extracomment>
        <translation>V. 9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bk.9</source>
        <extracomment>The back nine&apos;s column head: room for about four characters</extracomment>
        <translation>A. 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skins Won</source>
        <extracomment>A column head on two lines of about five characters</extracomment>
        <translation>Skins gew.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total Games        Won</source>
        <extracomment>A head on two lines: the blanks push &quot;Won&quot; to the second line; about eleven characters a line</extracomment>
        <translation>Spellen        gewonnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Games Won</source>
        <extracomment>The same head as a screen reader says it</extracomment>
        <translation>Spellen gewonnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <extracomment>The End of Game window&apos;s button at a network game&apos;s joined player</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1, front nine: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, voorste negen: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, back nine: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, achterste negen: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, total: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, totaal: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, skins won: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, skins gewonnen: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, games won: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, spellen gewonnen: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1, total %2, skins %3</source>
        <extracomment>Announced: %1 is a player&apos;s name, %2 the total, %3 the skins won</extracomment>
        <translation>%1, totaal %2, skins %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, total %2</source>
        <extracomment>Announced: %1 is a player&apos;s name, %2 the total</extracomment>
        <translation>%1, totaal %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End of Game: %1</source>
        <extracomment>Announced when the game ends; %1 lists each player&apos;s total</extracomment>
        <translation>Einde van het spel: %1</translation>
        <extra-The>list&apos;s parts are joined by &quot;; &quot;</extra-The>
    </message>
    <message>
        <location line="+0"/>
        <source>; </source>
        <comment>joins the players&apos; totals in the announcement</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>teeroll::HelpWindow</name>
    <message>
        <location filename="../../ui/help/help_window.cpp" line="+17"/>
        <source>Teeroll Help</source>
        <translation>Teeroll Help</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help text</source>
        <extracomment>The help&apos;s text, as a screen reader names it</extracomment>
        <translation>Helptekst</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>teeroll::HostPanel</name>
    <message>
        <location filename="../../setup/host_panel.cpp" line="+27"/>
        <source>Network Game</source>
        <translation>Netwerkspel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;ort:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port to listen on</source>
        <translation>Luisterpoort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Join code:</source>
        <translation>Spelcode:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Join code %1</source>
        <translation>Spelcode %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer:</source>
        <translation>Deze computer:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Adressen van deze computer: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot listen on port %1: %2. Choose another port.</source>
        <translation>Kan niet luisteren op poort %1: %2. Kies een andere poort.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Every network seat needs its player before the game can start: seat %1 is still waiting.</source>
        <translation>Elke netwerkplaats heeft zijn speler nodig voordat het spel kan beginnen: plaats %1 wacht nog.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seat %1: %2</source>
        <translation>Plaats %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seat %1: waiting</source>
        <translation>Plaats %1: wacht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Listening on port %1. Choose Network player for a seat.</source>
        <translation>Luistert op poort %1. Kies Netwerkspeler voor een plaats.</translation>
    </message>
</context>
<context>
    <name>teeroll::JoinDialog</name>
    <message>
        <location filename="../../ui/join_dialog.cpp" line="+34"/>
        <source>Join Network Game</source>
        <translation>Deelnemen aan netwerkspel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host&apos;s &amp;address:</source>
        <translation>Host&amp;adres:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Join &amp;code:</source>
        <translation>Spel&amp;code:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your &amp;name:</source>
        <translation>Je &amp;naam:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host&apos;s address</source>
        <translation>Adres van de host</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join code</source>
        <translation>Spelcode</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Join</source>
        <translation>&amp;Deelnemen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Type the address the host&apos;s Teeroll shows.</source>
        <translation>Typ het adres dat Teeroll bij de host toont.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The join code has 8 letters and digits, as the host&apos;s Teeroll shows it.</source>
        <translation>De spelcode heeft 8 letters en cijfers, zoals Teeroll bij de host hem toont.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type your name as the others will see it.</source>
        <translation>Typ je naam zoals de anderen hem zullen zien.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joined in seat %1. Waiting for the host to start the game.</source>
        <translation>Deelgenomen op plaats %1. Wachten tot de host het spel start.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connecting to %1, port %2...</source>
        <translation>Verbinden met %1, poort %2...</translation>
    </message>
</context>
<context>
    <name>teeroll::MainWindow</name>
    <message>
        <location filename="../../ui/about_box.cpp" line="+20"/>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Vrije software onder de GNU General Public License, versie 3 of later.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game, pictures, sounds and courses: the Teeroll developers.</source>
        <translation>Spel, afbeeldingen, geluiden en banen: de ontwikkelaars van Teeroll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Made with Qt %1.</source>
        <extracomment>%1 is Qt&apos;s version</extracomment>
        <translation>Gemaakt met Qt %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 95 and Teeroll</source>
        <extracomment>The About box&apos;s first line, as the system&apos;s own About box named the program</extracomment>
        <translation>Windows 95 en Teeroll</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is its first line</extracomment>
        <translation>Over %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teeroll Version 1.0
© 2026 The Teeroll developers</source>
        <translation>Teeroll versie 1.0
© 2026 De ontwikkelaars van Teeroll</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="-271"/>
        <source>New Game setup</source>
        <extracomment>A toolbar button&apos;s tooltip, also its name for a screen reader</extracomment>
        <translation>Nieuw spel instellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a New Course File</source>
        <translation>Nieuw baanbestand toevoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Scores</source>
        <translation>Beste scores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <location filename="../../ui/help/help_key.cpp" line="+25"/>
        <location filename="../../ui/main_window.cpp" line="+3"/>
        <location filename="../../ui/shell_actions.cpp" line="+105"/>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="+3"/>
        <source>Claim a Hand...</source>
        <translation>Hand kiezen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the State</source>
        <translation>Stand uitspreken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Best Scores...</source>
        <translation>Beste scores...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review Game...</source>
        <translation>Spelanalyse...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host Network Game...</source>
        <translation>Netwerkspel hosten...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join Network Game...</source>
        <translation>Deelnemen aan netwerkspel...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/network_game.cpp" line="+57"/>
        <source>Let the Computer Play This Turn</source>
        <extracomment>Offered a minute into a network player&apos;s silent turn; the computer plays it until they are back</extracomment>
        <translation>Computer deze beurt laten spelen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Computer Plays at Once</source>
        <translation>&amp;Computer speelt direct</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play computer golfers&apos; turns without a pause between steps</source>
        <translation>Beurten van computergolfers spelen zonder pauze tussen de stappen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>O&amp;ver</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teeroll &amp;Help</source>
        <translation>Teeroll-&amp;help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Available Poker Hands</source>
        <extracomment>A panel over the category buttons: room for about twenty characters</extracomment>
        <translation>Open pokerhanden</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Golf hole</source>
        <translation>Golfhole</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Mark die %1 to roll again, or take the mark away</source>
        <extracomment>A die&apos;s button for a screen reader; %1 is the die&apos;s number</extracomment>
        <translation>Steen %1 markeren om opnieuw te gooien, of de markering weghalen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die %1 marked to roll again</source>
        <extracomment>A tee under a die, for a screen reader; %1 is the die&apos;s number</extracomment>
        <translation>Steen %1 gemarkeerd om opnieuw te gooien</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hole #</source>
        <extracomment>A small panel before the hole&apos;s number: room for about six characters</extracomment>
        <translation>Hole nr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yards</source>
        <extracomment>A small panel before the hole&apos;s yards: room for about six characters</extracomment>
        <translation>Yards</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <source>ROLL DICE</source>
        <translation>GOOIEN</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <source>Accept</source>
        <translation>Akkoord</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>In</source>
        <comment>the sum of holes 1 to 9</comment>
        <extracomment>Scorecard heads: the sums of holes 1 to 9, 10 to 18 and all; room for about four characters</extracomment>
        <translation>1–9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Out</source>
        <comment>the sum of holes 10 to 18</comment>
        <translation>10–18</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hole:</source>
        <translation>Hole:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <location filename="../../ui/play_keys.cpp" line="+20"/>
        <source>Roll the dice first.</source>
        <translation>Gooi eerst de stenen.</translation>
    </message>
    <message>
        <location filename="../../ui/shell_actions.cpp" line="-47"/>
        <source>Claim a Hand</source>
        <translation>Hand kiezen</translation>
    </message>
    <message>
        <location filename="../../ui/render.cpp" line="+47"/>
        <source>%1, made</source>
        <extracomment>A category button for a screen reader once the dice stand: %1 the category</extracomment>
        <translation>%1, gehaald</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, not made</source>
        <translation>%1, niet gehaald</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Par</source>
        <comment>the scorecard&apos;s par row, for a screen reader</comment>
        <translation>Par</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Player %1</source>
        <extracomment>A scorecard row without a name, for a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Speler %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>your seat</source>
        <translation>jouw plaats</translation>
    </message>
    <message>
        <location filename="../../ui/shell_actions.cpp" line="-13"/>
        <source>Main window</source>
        <extracomment>A group of the Keyboard Shortcuts window</extracomment>
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every window</source>
        <extracomment>A group of the Keyboard Shortcuts window</extracomment>
        <translation>Elk venster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab, Shift+Tab</source>
        <extracomment>Key names as the keyboard shows them</extracomment>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move to the next or the previous control</source>
        <translation>Naar het volgende of vorige element gaan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space</source>
        <extracomment>The space bar&apos;s key name</extracomment>
        <translation>Spatiebalk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Press the button that has the focus</source>
        <translation>De knop met de focus indrukken</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>Esc</source>
        <extracomment>The Escape key&apos;s name</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Close a message box or a dialog without changing anything (not End of Game)</source>
        <translation>Een melding of dialoogvenster sluiten zonder iets te wijzigen (niet Einde van het spel)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Open the help about this window</source>
        <translation>De help bij dit venster openen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Go to the next or the previous hand</source>
        <translation>Naar de volgende of vorige hand gaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stand the dice and claim the hand</source>
        <translation>Akkoord geven op de stenen en de hand kiezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the list without claiming</source>
        <translation>De lijst sluiten zonder te kiezen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The computer golfers cannot read their strategy table: %1.

%2 and %3 play by rule of thumb instead, as %4 does.</source>
        <extracomment>%1 is why; %2, %3 and %4 are the computer golfers&apos; names (&quot;CPU Club&quot;, &quot;CPU Pro&quot;, &quot;CPU Casual&quot;)</extracomment>
        <translation>De computergolfers kunnen hun strategietabel niet lezen: %1.

%2 en %3 spelen daarom op gevoel, net als %4.</translation>
    </message>
    <message>
        <location filename="../../ui/view_menu.cpp" line="+64"/>
        <source>At %1 % Teeroll&apos;s windows would not fit on this screen</source>
        <translation>Bij %1 % passen de vensters van Teeroll niet op dit scherm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %</source>
        <extracomment>A zoom step in the View menu; %1 is a number of per cent</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Actual Size</source>
        <translation>Ware grootte</translation>
    </message>
    <message>
        <location filename="../../ui/network_game.cpp" line="-39"/>
        <source>Host Network Game</source>
        <translation>Netwerkspel hosten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Teeroll 1.0 - hosting a network game</source>
        <translation>Teeroll 1.0 - host van een netwerkspel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - waiting for %2</source>
        <extracomment>The window&apos;s title while a network game waits for a player; %1 the title, %2 the player&apos;s name</extracomment>
        <translation>%1 - wacht op %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Let the Computer Play for %1</source>
        <extracomment>The hand-over item once it may be used; %1 the player&apos;s name</extracomment>
        <translation>Computer laten spelen voor %1</translation>
    </message>
</context>
<context>
    <name>teeroll::NetworkPlay</name>
    <message>
        <location filename="../../play/network_game.cpp" line="+156"/>
        <source>%1 has dropped out; the computer plays for %1 until they come back.</source>
        <translation>%1 is weggevallen; de computer speelt voor %1 tot die speler terugkomt.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+30"/>
        <source>%1 is back.</source>
        <translation>%1 is terug.</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The host did not play that: %1.</source>
        <translation>De host heeft dat niet gespeeld: %1.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Too many moves sent while the game was busy.</source>
        <translation>Te veel zetten verstuurd terwijl het spel bezig was.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 has not played for a while.</source>
        <translation>%1 heeft een tijdje niet gespeeld.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The computer plays for %1 until they play again.</source>
        <translation>De computer speelt voor %1 tot die speler weer speelt.</translation>
    </message>
    <message>
        <location filename="../../play/game_controller.cpp" line="+233"/>
        <location filename="../../play/network_game.cpp" line="+31"/>
        <source>Dice verified: every roll of the game was drawn from the links of all the players at the table.</source>
        <translation>Stenen gecontroleerd: elke worp van het spel is getrokken uit de schakels van alle spelers aan tafel.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the computer plays this seat</source>
        <translation>de computer speelt deze plaats</translation>
    </message>
    <message>
        <location line="-42"/>
        <location filename="../../play/network_game.cpp" line="+2"/>
        <source>The dice could NOT be verified: %1.</source>
        <translation>De stenen konden NIET worden gecontroleerd: %1.</translation>
    </message>
    <message>
        <location filename="../../play/network_game.cpp" line="+19"/>
        <source>Network Game</source>
        <translation>Netwerkspel</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game has ended here. Game &gt; Review Game... still shows the game so far.</source>
        <translation>Het spel is hier geëindigd. Spel &gt; Spelanalyse... toont nog het spel tot nu toe.</translation>
    </message>
    <message>
        <location filename="../../ui/network_game.cpp" line="-10"/>
        <source>Teeroll 1.0 - network game, seat %1</source>
        <translation>Teeroll 1.0 - netwerkspel, plaats %1</translation>
    </message>
</context>
<context>
    <name>teeroll::NewGameDialog</name>
    <message>
        <location filename="../../setup/new_game_dialog.cpp" line="+89"/>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Player&apos;s Names</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Namen van spelers</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Player %1 name</source>
        <extracomment>For a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Naam van speler %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type of Game to Play</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Soort spel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stroke</source>
        <extracomment>The type of game: stroke play</extracomment>
        <translation>Stroke</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Skins</source>
        <extracomment>The type of game: a skins game</extracomment>
        <translation>Skins</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select a Golf Course to Play</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Kies een golfbaan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courses</source>
        <translation>Banen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Played by</source>
        <extracomment>A caption over the seat lists; &amp; marks the access key</extracomment>
        <translation>&amp;Wie speelt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Person</source>
        <extracomment>Who plays a seat: a person, or a computer golfer of a strength</extracomment>
        <translation>Mens</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network player</source>
        <translation>Netwerkspeler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Seat %1 played by</source>
        <extracomment>For a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Plaats %1 gespeeld door</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seat %1 played by %2.</source>
        <extracomment>Announced; %1 is the seat&apos;s number, %2 &quot;Person&quot; or a strength</extracomment>
        <translation>Plaats %1 gespeeld door %2.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>waiting to join</source>
        <translation>wacht op deelname</translation>
    </message>
</context>
<context>
    <name>teeroll::ReviewWindow</name>
    <message>
        <location filename="../../results/windows/review_window.cpp" line="+39"/>
        <source>No turn finished yet.</source>
        <translation>Nog geen beurt afgerond.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns of %1, costliest first</source>
        <extracomment>For a screen reader; %1 is a player&apos;s name</extracomment>
        <translation>Beurten van %1, duurste eerst</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+38"/>
        <source>Review Game</source>
        <translation>Spelanalyse</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seat %1</source>
        <extracomment>A tab&apos;s title for a seat without a name; %1 is its number</extracomment>
        <translation>Plaats %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No review: the strategy table %1 is missing or damaged.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>Geen analyse: de strategietabel %1 ontbreekt of is beschadigd.</translation>
    </message>
</context>
<context>
    <name>teeroll::ShortcutsWindow</name>
    <message>
        <location filename="../../ui/help/shortcuts_window.cpp" line="+95"/>
        <source>Open the %1 menu</source>
        <translation>Menu %1 openen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Go to %1</source>
        <translation>Naar %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Key</source>
        <extracomment>Column heads: a key and what it does</extracomment>
        <translation>Toets</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Does</source>
        <translation>Functie</translation>
    </message>
</context>
<context>
    <name>teeroll::WindowStage</name>
    <message>
        <location filename="../../ui/window_stage.cpp" line="+43"/>
        <source>%1: %2</source>
        <extracomment>A box of a player&apos;s turn, for a screen reader: %1 the player, %2 the box&apos;s text</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>teeroll::net::HostSession</name>
    <message>
        <location filename="../../net/host_session.cpp" line="+48"/>
        <source>The host has given your seat to another player.</source>
        <translation>De host heeft je plaats aan een andere speler gegeven.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>game begins</source>
        <translation>spel begint</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>refused a move from seat %1: %2</source>
        <translation>zet van plaats %1 geweigerd: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+109"/>
        <source>Too many wrong join codes from this computer. Try again in a minute.</source>
        <translation>Te veel foute spelcodes van deze computer. Probeer het over een minuut opnieuw.</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>%1 connected</source>
        <translation>%1 verbonden</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (seat %2, %3)</source>
        <translation>%1 (plaats %2, %3)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A message was larger than allowed.</source>
        <translation>Een bericht was groter dan toegestaan.</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Your link for throw %1 does not follow the chain you committed to.</source>
        <translation>Je schakel voor worp %1 volgt niet uit de keten waaraan je je hebt vastgelegd.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>chain revealed</source>
        <translation>keten onthuld</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 turned away: %2</source>
        <translation>%1 geweigerd: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many connections from this computer are waiting to join.</source>
        <translation>Te veel verbindingen van deze computer wachten om mee te doen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Too many connections are waiting to join this game. Try again shortly.</source>
        <translation>Te veel verbindingen wachten om mee te doen aan dit spel. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A message was empty (a frame of length 0).</source>
        <translation>Een bericht was leeg (een frame van lengte 0).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many messages in one second.</source>
        <translation>Te veel berichten in één seconde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A message could not be read: %1.</source>
        <translation>Een bericht kon niet worden gelezen: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The first message must be a Hello.</source>
        <translation>Het eerste bericht moet een Hello zijn.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 committed a new chain</source>
        <translation>%1 heeft zich aan een nieuwe keten vastgelegd</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no game is in progress</source>
        <translation>er is geen spel bezig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A %1 message is not a joined player&apos;s to send.</source>
        <translation>Een %1-bericht mag een deelnemende speler niet sturen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A second Hello on one connection.</source>
        <translation>Een tweede Hello op dezelfde verbinding.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This game&apos;s host runs network version %1 of Teeroll and you run version %2. Both need the same version.</source>
        <translation>De host van dit spel gebruikt netwerkversie %1 van Teeroll en jij versie %2. Beide moeten dezelfde versie hebben.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The join code is not this game&apos;s.</source>
        <translation>De spelcode hoort niet bij dit spel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A player needs a name.</source>
        <translation>Een speler heeft een naam nodig.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player named %1 is already in this game.</source>
        <translation>Er zit al een speler met de naam %1 in dit spel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game has started. Only a player who dropped out can come back, under the same name.</source>
        <translation>Het spel is begonnen. Alleen een speler die is weggevallen kan terugkomen, onder dezelfde naam.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every network seat of this game is taken.</source>
        <translation>Alle netwerkplaatsen van dit spel zijn bezet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 took seat %2</source>
        <translation>%1 nam plaats %2 in</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The player&apos;s computer stopped taking messages.</source>
        <translation>De computer van de speler neemt geen berichten meer aan.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dropped %1: %2</source>
        <translation>%1 verbroken: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>seat %1 is without its player</source>
        <translation>plaats %1 is zonder speler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No Hello within %1 seconds.</source>
        <translation>Geen Hello binnen %1 seconden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing heard for %1 seconds.</source>
        <translation>Al %1 seconden niets gehoord.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No link for throw %1 came within %2 seconds.</source>
        <translation>Er kwam binnen %2 seconden geen schakel voor worp %1.</translation>
    </message>
</context>
<context>
    <name>teeroll::net::JoinSession</name>
    <message>
        <location filename="../../net/join_session.cpp" line="+19"/>
        <source>The host&apos;s Teeroll closed the connection: the host has left the game.</source>
        <translation>Teeroll bij de host heeft de verbinding gesloten: de host heeft het spel verlaten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No connection to the host: %1.</source>
        <translation>Geen verbinding met de host: %1.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The host sent a message larger than allowed.</source>
        <translation>De host stuurde een bericht dat groter is dan toegestaan.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+66"/>
        <source>The host sent a message that could not be read: %1.</source>
        <translation>De host stuurde een bericht dat niet kon worden gelezen: %1.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>The host sent an empty message (a frame of length 0).</source>
        <translation>De host stuurde een leeg bericht (een frame van lengte 0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The host welcomed this player twice.</source>
        <translation>De host heeft deze speler twee keer verwelkomd.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host sent a %1 before welcoming this player.</source>
        <translation>De host stuurde een %1 voordat hij deze speler verwelkomde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host changed its promise for the dice.</source>
        <translation>De host heeft zijn belofte voor de stenen gewijzigd.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host left this player&apos;s chain out of the dice.</source>
        <translation>De host heeft de keten van deze speler buiten de stenen gelaten.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The host announced a throw out of order.</source>
        <translation>De host kondigde een worp buiten de volgorde aan.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The host revealed its chain before the game.</source>
        <translation>De host onthulde zijn keten vóór het spel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end of the host&apos;s chain does not lead to its links</source>
        <translation>het einde van de keten van de host leidt niet naar zijn schakels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a throw was never shown in the game</source>
        <translation>een worp is in het spel nooit getoond</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>a change before any snapshot</source>
        <translation>een wijziging vóór de eerste spelstand</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The host sent a %1, which is not the host&apos;s to send.</source>
        <translation>De host stuurde een %1, die de host niet mag sturen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the player at seat %1</source>
        <extracomment>Who sent a link, when the player has no name</extracomment>
        <translation>de speler op plaats %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host sent the links of a throw it did not announce.</source>
        <translation>De host stuurde de schakels van een worp die hij niet had aangekondigd.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host drew throw %1 without its own link.</source>
        <translation>De host trok worp %1 zonder zijn eigen schakel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host&apos;s link for throw %1 does not follow the chain it committed to: the dice cannot be trusted.</source>
        <translation>De schakel van de host voor worp %1 volgt niet uit de keten waaraan hij zich heeft vastgelegd: de stenen zijn niet te vertrouwen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The link %1 sent for throw %2 does not follow the chain they committed to: the dice cannot be trusted.</source>
        <translation>De schakel die %1 voor worp %2 stuurde, volgt niet uit de beloofde keten: de stenen zijn niet te vertrouwen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host left this player&apos;s link out of throw %1.</source>
        <translation>De host liet de schakel van deze speler weg bij worp %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The dice are not what the players&apos; links threw: %1.</source>
        <translation>De stenen zijn niet wat de schakels van de spelers gooiden: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A roll was made without every player&apos;s link: hole %1, roll %2.</source>
        <translation>Er is gegooid zonder de schakels van alle spelers: hole %1, worp %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host did not answer within %1 seconds.</source>
        <translation>De host heeft niet binnen %1 seconden geantwoord.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing has come from the host for %1 seconds: the host&apos;s Teeroll or the network has gone.</source>
        <translation>Al %1 seconden niets van de host: Teeroll bij de host of het netwerk is weg.</translation>
    </message>
</context>
</TS>
