<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BestScores</name>
    <message>
        <location filename="../../results/windows/best_scores_view.cpp" line="+23"/>
        <source>Best Scores, %1.</source>
        <extracomment>For a screen reader; %1 is the course file&apos;s name</extracomment>
        <translation>Bestenliste, %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: Player %2, Score %3.</source>
        <extracomment>For a screen reader: one row of the best scores; %1 its place, %2 a name, %3 a score</extracomment>
        <translation>%1: Spieler %2, Ergebnis %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No scores.</source>
        <translation>Keine Ergebnisse.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The best scores file could not be read.</source>
        <translation>Die Bestenliste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../results/windows/best_scores_view.h" line="+32"/>
        <source>You must first start a game.</source>
        <translation>Du musst zuerst ein Spiel starten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File was not found. You have not played a complete game. No best scores have been recorded.</source>
        <translation>Datei nicht gefunden. Du hast noch kein vollständiges Spiel gespielt. Es wurden keine Bestergebnisse gespeichert.</translation>
    </message>
</context>
<context>
    <name>BestScoresFile</name>
    <message>
        <location filename="../../results/best_scores.cpp" line="+69"/>
        <source>Line %1 of the best scores file &quot;%2&quot; is not a quoted name, a comma and a total.</source>
        <extracomment>%1 is a line&apos;s number, %2 a file&apos;s path</extracomment>
        <translation>Zeile %1 der Bestenliste „%2“ besteht nicht aus einem Namen in Anführungszeichen, einem Komma und einer Summe.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The best scores file &quot;%1&quot; holds more than %n record(s).</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>
            <numerusform>Die Bestenliste „%1“ enthält mehr als %n Eintrag.</numerusform>
            <numerusform>Die Bestenliste „%1“ enthält mehr als %n Einträge.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The best scores file &quot;%1&quot; was not found.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Die Bestenliste „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read the best scores file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Die Bestenliste „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../../results/record_scores.cpp" line="+58"/>
        <source>Cannot save the best scores in &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Die Bestenliste kann nicht in „%1“ gespeichert werden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot save the best scores in &quot;%1&quot;: another copy of Teeroll kept them busy for too long. The scores of this game were not saved.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Die Bestenliste kann nicht in „%1“ gespeichert werden: Eine andere Teeroll-Instanz hat sie zu lange belegt. Die Ergebnisse dieses Spiels wurden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 The scores of this game were not saved.</source>
        <extracomment>%1 is why the best scores file could not be read, a whole sentence</extracomment>
        <translation>%1 Die Ergebnisse dieses Spiels wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>CourseEditor</name>
    <message>
        <location filename="../../courses/editor/course_entry.cpp" line="+53"/>
        <source>%1 You must fill in the specifications for ALL Holes before continuing.</source>
        <translation>%1 Du musst die Angaben für ALLE Löcher ausfüllen, bevor es weitergeht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This information can be found on your scorecard.</source>
        <translation>Diese Angaben findest du auf deiner Scorekarte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing Holes Par information.</source>
        <translation>Par-Angaben der Löcher fehlen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holes Par Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Fehler beim Par!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Missing yardage information.</source>
        <translation>Längenangaben fehlen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yardage Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Fehler bei der Länge!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the par and yards as found on your scorecard. Press the TAB key between entries. The program will cycle through each category completely before moving on to the next.</source>
        <translation>Gib Par und Yards so ein, wie sie auf deiner Scorekarte stehen. Drücke zwischen den Eingaben die TAB-Taste. Das Programm geht jede Kategorie vollständig durch, bevor es zur nächsten wechselt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How to Enter Scorecard Data</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>So gibst du die Scorekarte ein</translation>
    </message>
    <message>
        <location filename="../../courses/editor/course_editor.cpp" line="+227"/>
        <location filename="../../courses/editor/course_entry.cpp" line="-24"/>
        <source>Unable to create a New Course file.</source>
        <translation>Die neue Platzdatei konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>CourseFile</name>
    <message>
        <location filename="../../courses/course_file.cpp" line="+97"/>
        <source>The course file &quot;%1&quot; ends before the yards of hole %2: a course file holds its name and then the par and yards of 18 holes.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number</extracomment>
        <translation>Die Platzdatei „%1“ endet vor den Yards von Loch %2: Eine Platzdatei enthält ihren Namen und dann Par und Yards von 18 Löchern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course file &quot;%1&quot; ends before the par of hole %2: a course file holds its name and then the par and yards of 18 holes.</source>
        <translation>Die Platzdatei „%1“ endet vor dem Par von Loch %2: Eine Platzdatei enthält ihren Namen und dann Par und Yards von 18 Löchern.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course file &quot;%1&quot; gives %2 as the yards of hole %3: numbers in a course file must lie between -32768 and 32767.</source>
        <extracomment>%1 is a file&apos;s path, %2 the text found in the file, %3 a hole&apos;s number</extracomment>
        <translation>Die Platzdatei „%1“ gibt %2 als Yards von Loch %3 an: Zahlen in einer Platzdatei müssen zwischen -32768 und 32767 liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course file &quot;%1&quot; gives %2 as the par of hole %3: numbers in a course file must lie between -32768 and 32767.</source>
        <translation>Die Platzdatei „%1“ gibt %2 als Par von Loch %3 an: Zahlen in einer Platzdatei müssen zwischen -32768 und 32767 liegen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The course file &quot;%1&quot; is too large.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Die Platzdatei „%1“ ist zu groß.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open the course file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Die Platzdatei „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: its name holds control characters.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Die Platzdatei „%1“ ist kein spielbarer Platz: Ihr Name enthält Steuerzeichen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: the par of hole %2 is %3, and a par must lie between %4 and %5.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number, %3 its par, %4 and %5 the lowest and highest par</extracomment>
        <translation>Die Platzdatei „%1“ ist kein spielbarer Platz: Das Par von Loch %2 ist %3, ein Par muss aber zwischen %4 und %5 liegen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: the yards of hole %2 are %3, and yards must lie between %4 and %5.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number, %3 its yards, %4 and %5 the fewest and most yards</extracomment>
        <translation>Die Platzdatei „%1“ ist kein spielbarer Platz: Loch %2 hat %3 Yards, die Yards müssen aber zwischen %4 und %5 liegen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot write the course file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the reason follows after a colon</extracomment>
        <translation>Die Platzdatei „%1“ kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>DiceCheck</name>
    <message>
        <location filename="../../net/fair_dice.cpp" line="+81"/>
        <source>hole %1, %2</source>
        <extracomment>Where a network game&apos;s dice check failed: %1 is the hole, %2 the player&apos;s name</extracomment>
        <translation>Loch %1, %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, roll %2: other dice were thrown than every player was told</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3)</extracomment>
        <translation>%1, Wurf %2: Es wurden andere Würfel geworfen, als allen Spielern angesagt war</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>turn %1 is not the turn the rules give</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 counts the turns of the game</extracomment>
        <translation>Zug %1 ist nicht der Zug, den die Regeln vorgeben</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>%1, roll %2: die %3 is not what the seed throws</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3), %3 the die&apos;s place (1 to 5)</extracomment>
        <translation>%1, Wurf %2: Würfel %3 zeigt nicht, was der Startwert wirft</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, roll %2: dice %3 are not what the seed throws</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3), %3 lists the dice by their places, e.g. &quot;2, 5&quot;</extracomment>
        <translation>%1, Wurf %2: die Würfel %3 zeigen nicht, was der Startwert wirft</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1: the chance target is not what the seed draws</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 says where</extracomment>
        <translation>%1: das Chance-Ziel ist nicht das, was der Startwert zieht</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1, roll %2 was not drawn from every player&apos;s links</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3)</extracomment>
        <translation>%1, Wurf %2 wurde nicht aus den Kettengliedern aller Spieler gezogen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the recorded turn breaks the rules</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 says where</extracomment>
        <translation>%1: der aufgezeichnete Zug verstößt gegen die Regeln</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <location filename="../../results/end_of_game_results.cpp" line="+67"/>
        <source>The scores of this game could not be recorded: no course file has been chosen.</source>
        <translation>Die Ergebnisse dieses Spiels konnten nicht gespeichert werden: Es wurde keine Platzdatei gewählt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The scores of this game could not be recorded in the best scores.</source>
        <translation>Die Ergebnisse dieses Spiels konnten nicht in die Bestenliste eingetragen werden.</translation>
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
        <translation>%1: Der Ordner „%2“ ist nicht beschreibbar: %3</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../../engine/claim.cpp" line="+17"/>
        <location filename="../../engine/roll_cycle.cpp" line="+13"/>
        <source>You must ROLL THE DICE first!</source>
        <extracomment>The same words as the roll&apos;s message; &quot;No Cheating!&quot; is the box&apos;s title</extracomment>
        <translation>Du musst zuerst WÜRFELN!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../engine/roll_cycle.cpp" line="+2"/>
        <source>No Cheating!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Nicht schummeln!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on ACCEPT DICE first.</source>
        <translation>Klicke zuerst auf WÜRFEL ANNEHMEN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on ACCEPT first.</source>
        <translation>Klicke zuerst auf ANNEHMEN.</translation>
    </message>
    <message>
        <location filename="../../engine/game.cpp" line="+24"/>
        <location line="+47"/>
        <location filename="../../ui/main_window.cpp" line="+208"/>
        <source>Sounds On</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../engine/rotation.cpp" line="+18"/>
        <location filename="../../ui/main_window.cpp" line="+122"/>
        <source>Roll&apos;s Left = 3</source>
        <translation>Würfe übrig = 3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sounds Off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <location filename="../../engine/hint.cpp" line="+70"/>
        <location filename="../../engine/roll_cycle.cpp" line="-3"/>
        <source>To begin choose SETUP from GAME Menu.</source>
        <translation>Wähle zum Start NEUES SPIEL im Menü SPIEL.</translation>
    </message>
    <message>
        <location filename="../../engine/roll_cycle.cpp" line="+4"/>
        <source>You have no more rolls this turn!  Select a Poker Hand</source>
        <translation>Du hast in diesem Zug keine Würfe mehr!  Wähle eine Pokerhand</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../ui/main_window.cpp" line="-9"/>
        <source>Choose a Poker hand</source>
        <translation>Wähle eine Pokerhand</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../ui/main_window.cpp" line="-2"/>
        <source>Die Total = %1</source>
        <extracomment>%1 is the sum of the dice after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Summe = %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../ui/main_window.cpp" line="+1"/>
        <source>Chance Roll = %1</source>
        <extracomment>%1 is the turn&apos;s chance target after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Chance = %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../ui/main_window.cpp" line="+10"/>
        <source>Rolls Left = 2</source>
        <translation>Würfe übrig = 2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../ui/main_window.cpp" line="+1"/>
        <source>Roll&apos;s Left = 1</source>
        <translation>Würfe übrig = 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/main_window.cpp" line="+0"/>
        <source>No more Rolls!</source>
        <translation>Keine Würfe mehr!</translation>
    </message>
</context>
<context>
    <name>GolfBall</name>
    <message>
        <location filename="../../kit/ball_words.cpp" line="+66"/>
        <source>For The</source>
        <extracomment>On the golf ball beside ROLL DICE, above the large word: &quot;For The&quot; BIRDIE. About nine characters fit.</extracomment>
        <translation>Zum</translation>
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
        <translation>Einser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two&apos;s</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three&apos;s</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four&apos;s</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five&apos;s</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six&apos;s</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Pair</source>
        <translation>1 Paar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Pair</source>
        <translation>2 Paare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Stght</source>
        <translation>Kl. Straße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Stght</source>
        <translation>Gr. Straße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixd House</source>
        <translation>Mix-House</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll ???</source>
        <translation>Wurf ???</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4/Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5/Kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Royal Flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 One&apos;s needed. A Double Bogey!</source>
        <extracomment>The message when a claimed hand is missed</extracomment>
        <translation>3 Einser nötig. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Two&apos;s needed. A Double Bogey!</source>
        <translation>3 Zweier nötig. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Three&apos;s needed. A Double Bogey!</source>
        <translation>3 Dreier nötig. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Four&apos;s needed. A Double Bogey!</source>
        <translation>3 Vierer nötig. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Five&apos;s needed. A Double Bogey!</source>
        <translation>3 Fünfer nötig. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Six&apos;s needed. A Double Bogey!</source>
        <translation>3 Sechser nötig. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Pair. A Double Bogey!</source>
        <translation>Kein Paar. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Two Pair. A Double Bogey!</source>
        <translation>Keine zwei Paare. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Flush. A Double Bogey!</source>
        <translation>Kein Flush. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Low Straight. A Double Bogey!</source>
        <translation>Keine kleine Straße. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No High Straight. A Double Bogey!</source>
        <translation>Keine große Straße. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Full House. A Double Bogey!</source>
        <translation>Kein Full House. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Mixed House. A Double Bogey!</source>
        <translation>Kein Mix-House. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll did not match Chance. A Double Bogey!</source>
        <translation>Der Wurf traf die Chance nicht. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 3 of a Kind. A Double Bogey!</source>
        <translation>Kein Drilling. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 4 of a Kind. A Double Bogey!</source>
        <translation>Kein Vierling. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 5 of a Kind. A Double Bogey!</source>
        <translation>Kein Fünfling. Ein Double Bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Royal Flush. A Double Bogey!</source>
        <translation>Kein Royal Flush. Ein Double Bogey!</translation>
    </message>
    <message>
        <location filename="../../engine/move_text.cpp" line="+14"/>
        <source>Roll %1</source>
        <extracomment>The chance button&apos;s caption once the turn&apos;s target is drawn; %1 is the target after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Wurf %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../../ui/help/show_help.cpp" line="+53"/>
        <source>Teeroll Help not available</source>
        <translation>Teeroll-Hilfe nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeroll.HLP not found in your path.</source>
        <translation>Teeroll.HLP wurde in deinem Pfad nicht gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows searches your PATH environment variable for help files, so you need to copy Teeroll.HLP to a directory included in your PATH if you wish to obtain help while running TEEROLL.</source>
        <translation>Windows durchsucht die Umgebungsvariable PATH nach Hilfedateien. Kopiere Teeroll.HLP in ein Verzeichnis, das in deinem PATH steht, wenn du beim Spielen von TEEROLL Hilfe haben möchtest.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <location filename="../../engine/hint.cpp" line="-32"/>
        <source>Expected strokes over par for the rest of the game: %1</source>
        <extracomment>%1 is a signed number with two decimals, as in &quot;+3.25&quot;</extracomment>
        <translation>Erwartete Schläge über Par für den Rest des Spiels: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Best for the skins: %1.</source>
        <extracomment>%1 is a move, as in &quot;Roll die 2 again&quot;</extracomment>
        <translation>Am besten für die Skins: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skins at stake on this hole: %1</source>
        <extracomment>%1 is a number of skins</extracomment>
        <translation>Skins, um die es an diesem Loch geht: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It is also the best move for strokes alone.</source>
        <translation>Das ist auch der beste Zug, wenn nur die Schläge zählen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For strokes alone: %1, %2 strokes fewer.</source>
        <extracomment>%1 is a move, %2 a number with two decimals</extracomment>
        <translation>Nur nach Schlägen: %1, %2 Schläge weniger.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The hint needs a roll first: click ROLL DICE.</source>
        <translation>Der Tipp braucht zuerst einen Wurf: Klicke auf WÜRFELN.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No hint: the strategy table %1 is missing or damaged.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>Kein Tipp: Die Strategietabelle %1 fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No hint for these dice.</source>
        <translation>Kein Tipp für diese Würfel.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Best: %1.</source>
        <extracomment>%1 is a move, as in &quot;Roll die 2 again&quot;</extracomment>
        <translation>Am besten: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no other choice.</source>
        <translation>Es gibt keine andere Wahl.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Equally good: %1.</source>
        <extracomment>%1 is a move</extracomment>
        <translation>Ebenso gut: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Second best: %1, %2 strokes more.</source>
        <extracomment>%1 is a move, %2 a number with two decimals</extracomment>
        <translation>Zweitbester Zug: %1, %2 Schläge mehr.</translation>
    </message>
</context>
<context>
    <name>MessageCheck</name>
    <message>
        <location filename="../../net/protocol.cpp" line="+59"/>
        <source>a number in the snapshot is out of range</source>
        <translation>eine Zahl im Spielstand liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a yes/no field in the snapshot is neither</source>
        <translation>ein Ja/Nein-Feld im Spielstand ist weder ja noch nein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a text field in the snapshot is not text</source>
        <translation>ein Textfeld im Spielstand ist kein Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a text in the snapshot is longer than allowed</source>
        <translation>ein Text im Spielstand ist länger als erlaubt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a die picture in the snapshot does not exist</source>
        <translation>ein Würfelbild im Spielstand gibt es nicht</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the snapshot has fields missing</source>
        <translation>dem Spielstand fehlen Felder</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>the field &quot;%1&quot; is not a number in range</source>
        <translation>das Feld „%1“ ist keine Zahl im erlaubten Bereich</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the field &quot;%1&quot; is not text</source>
        <translation>das Feld „%1“ ist kein Text</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the field &quot;%1&quot; is too long</source>
        <translation>das Feld „%1“ ist zu lang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the field &quot;%1&quot; holds control characters</source>
        <translation>das Feld „%1“ enthält Steuerzeichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; holds invisible formatting characters</source>
        <translation>das Feld „%1“ enthält unsichtbare Formatierungszeichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; has the wrong size</source>
        <translation>das Feld „%1“ hat die falsche Größe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; is not a list of the right length</source>
        <translation>das Feld „%1“ ist keine Liste der richtigen Länge</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a part of the snapshot is not a list</source>
        <translation>ein Teil des Spielstands ist keine Liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the snapshot has fields to spare</source>
        <translation>der Spielstand hat überzählige Felder</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>a message of no known kind</source>
        <translation>eine Nachricht unbekannter Art</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the field &quot;%1&quot; holds a share of the wrong size</source>
        <translation>das Feld „%1“ enthält einen Anteil der falschen Größe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the field &quot;%1&quot; is not yes or no</source>
        <translation>das Feld „%1“ ist weder ja noch nein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the field &quot;%1&quot; is not a list of turns</source>
        <translation>das Feld „%1“ ist keine Liste von Zügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; holds a turn that is not one</source>
        <translation>das Feld „%1“ enthält einen ungültigen Zug</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the field &quot;%1&quot; is not a list of places and values</source>
        <translation>das Feld „%1“ ist keine Liste von Stellen und Werten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; holds a place out of order or past the snapshot</source>
        <translation>das Feld „%1“ enthält eine Stelle außer der Reihe oder hinter dem Spielstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the field &quot;%1&quot; holds a value of no field&apos;s type</source>
        <translation>das Feld „%1“ enthält einen Wert, der zu keinem Feld passt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the field &quot;%1&quot; holds a link of the wrong size</source>
        <translation>das Feld „%1“ enthält ein Kettenglied der falschen Größe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>bytes that are not CBOR</source>
        <translation>Bytes, die kein CBOR sind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes after the message</source>
        <translation>Bytes nach der Nachricht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a message that is not a map</source>
        <translation>eine Nachricht, die keine Zuordnungstabelle ist</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a change past the snapshot</source>
        <translation>eine Änderung hinter dem Spielstand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a change that breaks the snapshot: %1</source>
        <extracomment>%1 says what is wrong with the snapshot the change would make</extracomment>
        <translation>eine Änderung, die den Spielstand beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>MoveRefused</name>
    <message>
        <location filename="../../net/play_rules.cpp" line="+15"/>
        <source>no game is in progress</source>
        <extracomment>Why the host refuses a joined player&apos;s move</extracomment>
        <translation>es läuft kein Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the seat does not play in this game</source>
        <translation>dieser Sitz spielt in diesem Spiel nicht mit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not this player&apos;s turn</source>
        <translation>dieser Spieler ist nicht am Zug</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>this move takes no die or category</source>
        <translation>dieser Zug nimmt keinen Würfel und keine Kategorie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such die</source>
        <translation>diesen Würfel gibt es nicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such category</source>
        <translation>diese Kategorie gibt es nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this player has already used that category</source>
        <translation>dieser Spieler hat diese Kategorie schon benutzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such move</source>
        <translation>diesen Zug gibt es nicht</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <location filename="../../engine/move_text.cpp" line="+9"/>
        <source>all five dice</source>
        <extracomment>Part of a move in the Hint and the review: &quot;roll all five dice again&quot;</extracomment>
        <translation>alle fünf Würfel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die %1</source>
        <extracomment>Part of a move: &quot;roll die 2 again&quot;; %1 is the die&apos;s number</extracomment>
        <translation>Würfel %1</translation>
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
        <translation>Würfel %1 und %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll again with no die marked</source>
        <extracomment>A move in the Hint and the review, within a sentence</extracomment>
        <translation>erneut würfeln, ohne einen Würfel zu markieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>roll %1 again</source>
        <extracomment>A move; %1 is &quot;die 2&quot;, &quot;dice 1 and 3&quot; or &quot;all five dice&quot;</extracomment>
        <translation>%1 erneut würfeln</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>claim &quot;%1&quot;</source>
        <extracomment>Moves in the Hint and the review; %1 is a category button&apos;s caption</extracomment>
        <translation>„%1“ wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>claim &quot;%1&quot; (a double bogey)</source>
        <translation>„%1“ wählen (ein Double Bogey)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accept and claim &quot;%1&quot;</source>
        <translation>annehmen und „%1“ wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accept and claim &quot;%1&quot; (a double bogey)</source>
        <translation>annehmen und „%1“ wählen (ein Double Bogey)</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <location filename="../../setup/new_game_setup.cpp" line="+12"/>
        <source>You need two or more players to play Skins.</source>
        <translation>Für Skins braucht ihr mindestens zwei Spieler.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have entered NO players names</source>
        <translation>Du hast KEINE Spielernamen eingegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not selected a course to play. Click on the name of the course from the list below.</source>
        <translation>Du hast keinen Platz gewählt. Klicke in der Liste unten auf den Namen des Platzes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beginner</source>
        <extracomment>A computer golfer&apos;s strength in the New Game dialog&apos;s &quot;Played by&quot; list and in its name (&quot;CPU Pro&quot;)</extracomment>
        <translation>Anfänger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Casual</source>
        <translation>Hobby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pro</source>
        <translation>Profi</translation>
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
        <translation>Die Platzdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../../engine/review_text.cpp" line="-18"/>
        <source>%1 stroke</source>
        <extracomment>%1 is always 1.00</extracomment>
        <translation>%1 Schlag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 strokes</source>
        <extracomment>%1 is a number with two decimals, never 1.00</extracomment>
        <translation>%1 Schläge</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n hole(s)</source>
        <translation>
            <numerusform>%n Loch</numerusform>
            <numerusform>%n Löchern</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 grey</source>
        <extracomment>A die: its value and colour</extracomment>
        <translation>%1 grau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 teal</source>
        <extracomment>A die: its value and colour</extracomment>
        <translation>%1 petrol</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rolled again with no die marked</source>
        <translation>Erneut gewürfelt, ohne einen Würfel zu markieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolled %1 again</source>
        <translation>%1 erneut gewürfelt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Accepted and claimed &quot;%1&quot;</source>
        <extracomment>What the player did; %1 is a category button&apos;s caption</extracomment>
        <translation>Angenommen und „%1“ gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accepted and claimed &quot;%1&quot; (a double bogey)</source>
        <translation>Angenommen und „%1“ gewählt (ein Double Bogey)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claimed &quot;%1&quot;</source>
        <translation>„%1“ gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claimed &quot;%1&quot; (a double bogey)</source>
        <translation>„%1“ gewählt (ein Double Bogey)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2 lost against perfect play in %3.</source>
        <extracomment>%1 is a player&apos;s name, %2 a number of strokes (&quot;2.50 strokes&quot;), %3 a number of holes (&quot;18 holes&quot;)</extracomment>
        <translation>%1: %2 verloren gegenüber perfektem Spiel in %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expected at the start: %1 over par. Scored: %2 over par in %3, with %4 expected for the %5 left.</source>
        <extracomment>%1 and %2 are signed numbers, %3 a number of holes (&quot;9 holes&quot;), %4 a signed number, %5 the number of holes left</extracomment>
        <translation>Erwartet zu Beginn: %1 über Par. Gespielt: %2 über Par in %3, bei %4 erwartet für die restlichen %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expected at the start: %1 over par. Scored: %2 over par.</source>
        <extracomment>%1 and %2 are signed numbers</extracomment>
        <translation>Erwartet zu Beginn: %1 über Par. Gespielt: %2 über Par.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Of the difference, %1 came from play and %2 from the dice.</source>
        <extracomment>%1 is a number with two decimals, %2 a signed one</extracomment>
        <translation>Vom Unterschied kamen %1 aus dem Spiel und %2 von den Würfeln.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>par</source>
        <extracomment>A hole&apos;s score that equals its par, in &quot;Scored 4 (par)&quot;</extracomment>
        <translation>Par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hole %1 (par %2): %3 lost. Scored %4 (%5) with &quot;%6&quot;.</source>
        <extracomment>%1 a hole&apos;s number, %2 its par, %3 strokes lost (&quot;0.50 strokes&quot;), %4 the score, %5 &quot;par&quot; or a signed number, %6 a category button&apos;s caption</extracomment>
        <translation>Loch %1 (Par %2): %3 verloren. Gespielt: %4 (%5) mit „%6“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole %1 (par %2): %3 lost. Scored %4 (%5) with &quot;%6&quot;, missed.</source>
        <translation>Loch %1 (Par %2): %3 verloren. Gespielt: %4 (%5) mit „%6“, verfehlt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Roll %1: %2.</source>
        <extracomment>%1 is the roll&apos;s number, %2 the dice (&quot;3 grey, 5 teal, ...&quot;)</extracomment>
        <translation>Wurf %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Best.</source>
        <extracomment>%1 is what the player did</extracomment>
        <translation>%1. Bester Zug.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Best: %2, which would have saved %3.</source>
        <extracomment>%1 is what the player did, %2 the best move, %3 strokes (&quot;0.50 strokes&quot;)</extracomment>
        <translation>%1. Am besten: %2, das hätte %3 gespart.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../../ui/spoken_names.cpp" line="+20"/>
        <source>%1, grey</source>
        <extracomment>A die&apos;s face for a screen reader: its value and colour</extracomment>
        <translation>%1, grau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, teal</source>
        <extracomment>A die&apos;s face for a screen reader: its value and colour</extracomment>
        <translation>%1, petrol</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hole %1</source>
        <extracomment>A scorecard column for a screen reader; %1 is the hole&apos;s number</extracomment>
        <translation>Loch %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in</source>
        <extracomment>Scorecard columns for a screen reader: the sums of holes 1 to 9, 10 to 18 and all</extracomment>
        <translation>Löcher 1 bis 9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>out</source>
        <translation>Löcher 10 bis 18</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>total</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die %1: %2</source>
        <extracomment>A die&apos;s button for a screen reader: %1 its number, %2 its face (&quot;3, grey&quot;) or &quot;not rolled&quot;</extracomment>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not rolled</source>
        <translation>nicht gewürfelt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For the birdie</source>
        <extracomment>The ball picture for a screen reader: what the next roll plays for</extracomment>
        <translation>Um das Birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the par</source>
        <translation>Um das Par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the bogey</source>
        <translation>Um das Bogey</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Golf ball</source>
        <translation>Golfball</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2: %3, skin won</source>
        <extracomment>A scorecard cell for a screen reader: %1 the row (a player or &quot;Par&quot;), %2 the column, %3 the value</extracomment>
        <translation>%1, %2: %3, Skin gewonnen</translation>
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
        <translation>Spieler %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 grey</source>
        <extracomment>A die as a screen reader says it: its value and colour</extracomment>
        <translation>%1 grau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 teal</source>
        <extracomment>A die as a screen reader says it: its value and colour</extracomment>
        <translation>%1 petrol</translation>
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
        <translation>Würfel %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dice %1 and %2</source>
        <extracomment>%1 is one die&apos;s number or a list of them, %2 the last number</extracomment>
        <translation>Würfel %1 und %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>birdie</source>
        <translation>Birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>par</source>
        <translation>Par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bogey</source>
        <translation>Bogey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>double bogey</source>
        <translation>Double Bogey</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n stroke(s)</source>
        <translation>
            <numerusform>%n Schlag</numerusform>
            <numerusform>%n Schläge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not made, double bogey</source>
        <translation>nicht geschafft, Double Bogey</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>made on the first roll, birdie</source>
        <translation>im ersten Wurf geschafft, Birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the second roll, par</source>
        <translation>im zweiten Wurf geschafft, Par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the third roll, bogey</source>
        <translation>im dritten Wurf geschafft, Bogey</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>level par</source>
        <translation>Even Par</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n over par</source>
        <translation>
            <numerusform>%n über Par</numerusform>
            <numerusform>%n über Par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n under par</source>
        <translation>
            <numerusform>%n unter Par</numerusform>
            <numerusform>%n unter Par</numerusform>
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
        <translation>%1 ist dran, Loch %2, Par %3.</translation>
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
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed House</source>
        <translation>Gemischtes Full House</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance Roll</source>
        <extracomment>The chance category before its target is drawn; the button then shows &quot;Roll ???&quot;</extracomment>
        <translation>Chance-Wurf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance Roll of %1</source>
        <extracomment>%1 is the turn&apos;s chance target</extracomment>
        <translation>Chance-Wurf von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 of a Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 of a Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 of a Kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: made, %2, %3</source>
        <extracomment>A claim as the list offers it: %1 a category, %2 &quot;birdie&quot; ... &quot;double bogey&quot;, %3 &quot;4 strokes&quot;</extracomment>
        <translation>%1: geschafft, %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not made, %2, %3</source>
        <translation>%1: nicht geschafft, %2, %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No game. Control+N starts a new game.</source>
        <translation>Kein Spiel. Strg+N startet ein neues Spiel.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Hole %1, par %2, %n yard(s).</source>
        <extracomment>%1 a hole&apos;s number, %2 its par, %n its yards</extracomment>
        <translation>
            <numerusform>Loch %1, Par %2, %n Yard.</numerusform>
            <numerusform>Loch %1, Par %2, %n Yards.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%1 wins %n skins, holes %2 to %3.</source>
        <translation>
            <numerusform>%1 gewinnt %n Skin, Löcher %2 bis %3.</numerusform>
            <numerusform>%1 gewinnt %n Skins, Löcher %2 bis %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-67"/>
        <source>%1 to play.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 ist dran.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dice: %1.</source>
        <extracomment>%1 lists the dice: &quot;3 grey, 5 teal, ...&quot;</extracomment>
        <translation>Würfel: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+89"/>
        <source>%1 marked to roll again.</source>
        <extracomment>%1 is &quot;Die 3&quot; or &quot;Dice 2 and 4&quot;</extracomment>
        <translation>%1 zum erneuten Würfeln markiert.</translation>
    </message>
    <message numerus="yes">
        <location line="-76"/>
        <source>Score: %1, %2, after %n hole(s).</source>
        <extracomment>%1 is &quot;40 strokes&quot;, %2 &quot;3 over par&quot; or &quot;level par&quot;; %n counts the holes played</extracomment>
        <translation>
            <numerusform>Ergebnis: %1, %2, nach %n Loch.</numerusform>
            <numerusform>Ergebnis: %1, %2, nach %n Löchern.</numerusform>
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
        <translation>%1 gewinnt den Skin von Loch %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nobody wins hole %1 outright: its skin carries over.</source>
        <extracomment>%1 is a hole&apos;s number</extracomment>
        <translation>Niemand gewinnt Loch %1 allein: Der Skin wird übertragen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 rolled %2. %3</source>
        <extracomment>%1 is a player&apos;s name, %2 the dice (&quot;3 grey, 5 teal, ...&quot;), %3 the rolls left as the window shows them (&quot;Rolls Left = 2&quot;)</extracomment>
        <translation>%1 hat %2 gewürfelt. %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 accepts the dice, for the birdie. Choose a Poker hand.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 nimmt die Würfel an, um das Birdie. Wähle eine Pokerhand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 accepts the dice, for the par. Choose a Poker hand.</source>
        <translation>%1 nimmt die Würfel an, um das Par. Wähle eine Pokerhand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 accepts the dice, for the bogey. Choose a Poker hand.</source>
        <translation>%1 nimmt die Würfel an, um das Bogey. Wähle eine Pokerhand.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 not marked.</source>
        <extracomment>%1 is &quot;Die 3&quot; or &quot;Dice 2 and 4&quot;</extracomment>
        <translation>%1 nicht markiert.</translation>
    </message>
</context>
<context>
    <name>StrategyTable</name>
    <message>
        <location filename="../../engine/solver/strategy_table.cpp" line="+96"/>
        <source>not a strategy table</source>
        <translation>keine Strategietabelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strategy table version %1 is not %2</source>
        <extracomment>%1 is the file&apos;s version, %2 the one the program reads</extracomment>
        <translation>Strategietabelle hat Version %1, nicht %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>strategy table holds %1 values, not 262144</source>
        <extracomment>%1 is a count of values</extracomment>
        <translation>Strategietabelle enthält %1 Werte, nicht 262144</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strategy table has an unknown rule %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>Strategietabelle hat eine unbekannte Regel %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>strategy table is %1 bytes long, not %2</source>
        <extracomment>%1 and %2 are sizes in bytes</extracomment>
        <translation>Strategietabelle ist %1 Bytes lang, nicht %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>strategy table checksum does not match</source>
        <translation>Prüfsumme der Strategietabelle stimmt nicht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>strategy table value %1 is not a number</source>
        <extracomment>%1 is a value&apos;s place in the table</extracomment>
        <translation>Wert %1 der Strategietabelle ist keine Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>strategy table gives a finished game a value</source>
        <translation>Strategietabelle gibt einem beendeten Spiel einen Wert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot read %1</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>%1 kann nicht gelesen werden</translation>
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
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>teeroll::BestScoresWindow</name>
    <message>
        <location filename="../../results/windows/best_scores_window.cpp" line="+42"/>
        <source>Best Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Player</source>
        <extracomment>A column head over the names, led by a blank</extracomment>
        <translation> Spieler</translation>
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
        <translation>Hand wählen</translation>
    </message>
</context>
<context>
    <name>teeroll::CourseEditor</name>
    <message>
        <location filename="../../courses/editor/course_editor.cpp" line="-149"/>
        <source>Create a NEW COURSE File</source>
        <translation>Neue PLATZDATEI anlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Course Files (*.gpf)</source>
        <extracomment>The save dialog&apos;s filter; keep &quot;(*.gpf)&quot; as it is</extracomment>
        <translation>Platzdateien (*.gpf)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 ist bereits vorhanden.
Möchtest du die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New Course Information</source>
        <translation>Angaben zum neuen Platz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Golf Course Name:</source>
        <extracomment>A caption left of the name box, on two lines of about ten characters</extracomment>
        <translation>Name des Golfplatzes:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Golf Course Name</source>
        <translation>Name des Golfplatzes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter Par and  Yardage for each Hole</source>
        <translation>Par und  Länge für jedes Loch eingeben</translation>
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
        <translation>Loch %1 Par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hole %1 yards</source>
        <translation>Loch %1 Yards</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Par of holes 1 to 9</source>
        <translation>Par der Löcher 1 bis 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yards of holes 1 to 9</source>
        <translation>Yards der Löcher 1 bis 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par of holes 10 to 18</source>
        <translation>Par der Löcher 10 bis 18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yards of holes 10 to 18</source>
        <translation>Yards der Löcher 10 bis 18</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Course File Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Fehler in der Platzdatei!</translation>
    </message>
</context>
<context>
    <name>teeroll::EndOfGameWindow</name>
    <message>
        <location filename="../../results/windows/end_of_game_window.cpp" line="+47"/>
        <source>none</source>
        <extracomment>For a screen reader: an empty cell</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>End of Game</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game Review</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player</source>
        <translation>Spieler</translation>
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
        <translation>H. 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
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
        <translation>Spiele        gewonnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Games Won</source>
        <extracomment>The same head as a screen reader says it</extracomment>
        <translation>Spiele gewonnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <extracomment>The End of Game window&apos;s button at a network game&apos;s joined player</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1, front nine: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, vordere Neun: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, back nine: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, hintere Neun: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, total: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, gesamt: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, skins won: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, gewonnene Skins: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, games won: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, gewonnene Spiele: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1, total %2, skins %3</source>
        <extracomment>Announced: %1 is a player&apos;s name, %2 the total, %3 the skins won</extracomment>
        <translation>%1, gesamt %2, Skins %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, total %2</source>
        <extracomment>Announced: %1 is a player&apos;s name, %2 the total</extracomment>
        <translation>%1, gesamt %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End of Game: %1</source>
        <extracomment>Announced when the game ends; %1 lists each player&apos;s total</extracomment>
        <translation>Spielende: %1</translation>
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
        <translation>Teeroll-Hilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help text</source>
        <extracomment>The help&apos;s text, as a screen reader names it</extracomment>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>teeroll::HostPanel</name>
    <message>
        <location filename="../../setup/host_panel.cpp" line="+27"/>
        <source>Network Game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;ort:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port to listen on</source>
        <translation>Empfangsport</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Join code:</source>
        <translation>Spielcode:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Join code %1</source>
        <translation>Spielcode %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer:</source>
        <translation>Dieser Computer:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Adressen dieses Computers: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot listen on port %1: %2. Choose another port.</source>
        <translation>Port %1 lässt sich nicht öffnen: %2. Wähle einen anderen Port.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Every network seat needs its player before the game can start: seat %1 is still waiting.</source>
        <translation>Jeder Netzwerk-Sitz braucht seinen Spieler, bevor das Spiel beginnen kann: Sitz %1 wartet noch.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seat %1: %2</source>
        <translation>Sitz %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seat %1: waiting</source>
        <translation>Sitz %1: wartet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Listening on port %1. Choose Network player for a seat.</source>
        <translation>Port %1 ist offen. Wähle Netzwerkspieler für einen Sitz.</translation>
    </message>
</context>
<context>
    <name>teeroll::JoinDialog</name>
    <message>
        <location filename="../../ui/join_dialog.cpp" line="+34"/>
        <source>Join Network Game</source>
        <translation>Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host&apos;s &amp;address:</source>
        <translation>Host-&amp;Adresse:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Join &amp;code:</source>
        <translation>Spiel&amp;code:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your &amp;name:</source>
        <translation>Dein &amp;Name:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host&apos;s address</source>
        <translation>Adresse des Hosts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join code</source>
        <translation>Spielcode</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Type the address the host&apos;s Teeroll shows.</source>
        <translation>Gib die Adresse ein, die Teeroll beim Host anzeigt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The join code has 8 letters and digits, as the host&apos;s Teeroll shows it.</source>
        <translation>Der Spielcode hat 8 Buchstaben und Ziffern, wie Teeroll beim Host ihn anzeigt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type your name as the others will see it.</source>
        <translation>Gib deinen Namen so ein, wie die anderen ihn sehen sollen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joined in seat %1. Waiting for the host to start the game.</source>
        <translation>Beigetreten auf Sitz %1. Warte, bis der Host das Spiel startet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connecting to %1, port %2...</source>
        <translation>Verbinde mit %1, Port %2...</translation>
    </message>
</context>
<context>
    <name>teeroll::MainWindow</name>
    <message>
        <location filename="../../ui/about_box.cpp" line="+20"/>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game, pictures, sounds and courses: the Teeroll developers.</source>
        <translation>Spiel, Bilder, Klänge und Plätze: die Teeroll-Entwickler.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Made with Qt %1.</source>
        <extracomment>%1 is Qt&apos;s version</extracomment>
        <translation>Erstellt mit Qt %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 95 and Teeroll</source>
        <extracomment>The About box&apos;s first line, as the system&apos;s own About box named the program</extracomment>
        <translation>Windows 95 und Teeroll</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is its first line</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teeroll Version 1.0
© 2026 The Teeroll developers</source>
        <translation>Teeroll Version 1.0
© 2026 Die Teeroll-Entwickler</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="-271"/>
        <source>New Game setup</source>
        <extracomment>A toolbar button&apos;s tooltip, also its name for a screen reader</extracomment>
        <translation>Neues Spiel einrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a New Course File</source>
        <translation>Neue Platzdatei hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location filename="../../ui/help/help_key.cpp" line="+25"/>
        <location filename="../../ui/main_window.cpp" line="+3"/>
        <location filename="../../ui/shell_actions.cpp" line="+105"/>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="+3"/>
        <source>Claim a Hand...</source>
        <translation>Hand wählen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the State</source>
        <translation>Stand ansagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Best Scores...</source>
        <translation>Bestenliste...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review Game...</source>
        <translation>Spielanalyse...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host Network Game...</source>
        <translation>Netzwerkspiel hosten...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join Network Game...</source>
        <translation>Netzwerkspiel beitreten...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/network_game.cpp" line="+57"/>
        <source>Let the Computer Play This Turn</source>
        <extracomment>Offered a minute into a network player&apos;s silent turn; the computer plays it until they are back</extracomment>
        <translation>Computer diesen Zug spielen lassen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Computer Plays at Once</source>
        <translation>&amp;Computer spielt sofort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play computer golfers&apos; turns without a pause between steps</source>
        <translation>Züge der Computergolfer ohne Pause zwischen den Schritten spielen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teeroll &amp;Help</source>
        <translation>Teeroll-&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Available Poker Hands</source>
        <extracomment>A panel over the category buttons: room for about twenty characters</extracomment>
        <translation>Offene Pokerhände</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Golf hole</source>
        <translation>Golfloch</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Mark die %1 to roll again, or take the mark away</source>
        <extracomment>A die&apos;s button for a screen reader; %1 is the die&apos;s number</extracomment>
        <translation>Würfel %1 zum erneuten Würfeln markieren oder die Markierung entfernen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die %1 marked to roll again</source>
        <extracomment>A tee under a die, for a screen reader; %1 is the die&apos;s number</extracomment>
        <translation>Würfel %1 zum erneuten Würfeln markiert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hole #</source>
        <extracomment>A small panel before the hole&apos;s number: room for about six characters</extracomment>
        <translation>Loch Nr.</translation>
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
        <translation>Spieler</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <source>ROLL DICE</source>
        <translation>WÜRFELN</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <source>Accept</source>
        <translation>Annehmen</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hole:</source>
        <translation>Loch:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <location filename="../../ui/play_keys.cpp" line="+20"/>
        <source>Roll the dice first.</source>
        <translation>Würfle zuerst.</translation>
    </message>
    <message>
        <location filename="../../ui/shell_actions.cpp" line="-47"/>
        <source>Claim a Hand</source>
        <translation>Hand wählen</translation>
    </message>
    <message>
        <location filename="../../ui/render.cpp" line="+47"/>
        <source>%1, made</source>
        <extracomment>A category button for a screen reader once the dice stand: %1 the category</extracomment>
        <translation>%1, geschafft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, not made</source>
        <translation>%1, nicht geschafft</translation>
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
        <translation>Spieler %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>your seat</source>
        <translation>dein Sitz</translation>
    </message>
    <message>
        <location filename="../../ui/shell_actions.cpp" line="-13"/>
        <source>Main window</source>
        <extracomment>A group of the Keyboard Shortcuts window</extracomment>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every window</source>
        <extracomment>A group of the Keyboard Shortcuts window</extracomment>
        <translation>Jedes Fenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab, Shift+Tab</source>
        <extracomment>Key names as the keyboard shows them</extracomment>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move to the next or the previous control</source>
        <translation>Zum nächsten oder vorherigen Element wechseln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space</source>
        <extracomment>The space bar&apos;s key name</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Press the button that has the focus</source>
        <translation>Den Knopf mit dem Fokus drücken</translation>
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
        <translation>Meldung oder Dialog schließen, ohne etwas zu ändern (nicht Spielende)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Open the help about this window</source>
        <translation>Die Hilfe zu diesem Fenster öffnen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Go to the next or the previous hand</source>
        <translation>Zur nächsten oder vorherigen Hand wechseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stand the dice and claim the hand</source>
        <translation>Die Würfel annehmen und die Hand wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the list without claiming</source>
        <translation>Die Liste schließen, ohne zu wählen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The computer golfers cannot read their strategy table: %1.

%2 and %3 play by rule of thumb instead, as %4 does.</source>
        <extracomment>%1 is why; %2, %3 and %4 are the computer golfers&apos; names (&quot;CPU Club&quot;, &quot;CPU Pro&quot;, &quot;CPU Casual&quot;)</extracomment>
        <translation>Die Computergolfer können ihre Strategietabelle nicht lesen: %1.

%2 und %3 spielen stattdessen nach Faustregel, wie %4.</translation>
    </message>
    <message>
        <location filename="../../ui/view_menu.cpp" line="+64"/>
        <source>At %1 % Teeroll&apos;s windows would not fit on this screen</source>
        <translation>Bei %1 % passen die Fenster von Teeroll nicht auf diesen Bildschirm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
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
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <location filename="../../ui/network_game.cpp" line="-39"/>
        <source>Host Network Game</source>
        <translation>Netzwerkspiel hosten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Teeroll 1.0 - hosting a network game</source>
        <translation>Teeroll 1.0 - Host eines Netzwerkspiels</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - waiting for %2</source>
        <extracomment>The window&apos;s title while a network game waits for a player; %1 the title, %2 the player&apos;s name</extracomment>
        <translation>%1 - wartet auf %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Let the Computer Play for %1</source>
        <extracomment>The hand-over item once it may be used; %1 the player&apos;s name</extracomment>
        <translation>Computer für %1 spielen lassen</translation>
    </message>
</context>
<context>
    <name>teeroll::NetworkPlay</name>
    <message>
        <location filename="../../play/network_game.cpp" line="+156"/>
        <source>%1 has dropped out; the computer plays for %1 until they come back.</source>
        <translation>%1 ist ausgestiegen; der Computer spielt für %1, bis er oder sie zurückkommt.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+30"/>
        <source>%1 is back.</source>
        <translation>%1 ist zurück.</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The host did not play that: %1.</source>
        <translation>Der Host hat das nicht gespielt: %1.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Too many moves sent while the game was busy.</source>
        <translation>Zu viele Züge gesendet, während das Spiel beschäftigt war.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 has not played for a while.</source>
        <translation>%1 hat eine Weile nicht gespielt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The computer plays for %1 until they play again.</source>
        <translation>Der Computer spielt für %1, bis er oder sie wieder spielt.</translation>
    </message>
    <message>
        <location filename="../../play/game_controller.cpp" line="+233"/>
        <location filename="../../play/network_game.cpp" line="+31"/>
        <source>Dice verified: every roll of the game was drawn from the links of all the players at the table.</source>
        <translation>Würfel geprüft: Jeder Wurf des Spiels wurde aus den Kettengliedern aller Spieler am Tisch gezogen.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the computer plays this seat</source>
        <translation>der Computer spielt diesen Sitz</translation>
    </message>
    <message>
        <location line="-42"/>
        <location filename="../../play/network_game.cpp" line="+2"/>
        <source>The dice could NOT be verified: %1.</source>
        <translation>Die Würfel konnten NICHT geprüft werden: %1.</translation>
    </message>
    <message>
        <location filename="../../play/network_game.cpp" line="+19"/>
        <source>Network Game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game has ended here. Game &gt; Review Game... still shows the game so far.</source>
        <translation>Das Spiel ist hier zu Ende. Spiel &gt; Spielanalyse... zeigt das bisherige Spiel weiterhin.</translation>
    </message>
    <message>
        <location filename="../../ui/network_game.cpp" line="-10"/>
        <source>Teeroll 1.0 - network game, seat %1</source>
        <translation>Teeroll 1.0 - Netzwerkspiel, Sitz %1</translation>
    </message>
</context>
<context>
    <name>teeroll::NewGameDialog</name>
    <message>
        <location filename="../../setup/new_game_dialog.cpp" line="+89"/>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Player&apos;s Names</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Namen der Spieler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Player %1 name</source>
        <extracomment>For a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type of Game to Play</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Spielart</translation>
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
        <translation>Golfplatz wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courses</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Played by</source>
        <extracomment>A caption over the seat lists; &amp; marks the access key</extracomment>
        <translation>&amp;Gespielt von</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Person</source>
        <extracomment>Who plays a seat: a person, or a computer golfer of a strength</extracomment>
        <translation>Mensch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network player</source>
        <translation>Netzwerkspieler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Seat %1 played by</source>
        <extracomment>For a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Sitz %1 gespielt von</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seat %1 played by %2.</source>
        <extracomment>Announced; %1 is the seat&apos;s number, %2 &quot;Person&quot; or a strength</extracomment>
        <translation>Sitz %1 gespielt von %2.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>waiting to join</source>
        <translation>wartet auf Beitritt</translation>
    </message>
</context>
<context>
    <name>teeroll::ReviewWindow</name>
    <message>
        <location filename="../../results/windows/review_window.cpp" line="+39"/>
        <source>No turn finished yet.</source>
        <translation>Noch kein Zug beendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns of %1, costliest first</source>
        <extracomment>For a screen reader; %1 is a player&apos;s name</extracomment>
        <translation>Züge von %1, teuerste zuerst</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+38"/>
        <source>Review Game</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seat %1</source>
        <extracomment>A tab&apos;s title for a seat without a name; %1 is its number</extracomment>
        <translation>Sitz %1</translation>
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
        <translation>Keine Analyse: Die Strategietabelle %1 fehlt oder ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>teeroll::ShortcutsWindow</name>
    <message>
        <location filename="../../ui/help/shortcuts_window.cpp" line="+95"/>
        <source>Open the %1 menu</source>
        <translation>Menü %1 öffnen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Go to %1</source>
        <translation>Zu %1 springen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Key</source>
        <extracomment>Column heads: a key and what it does</extracomment>
        <translation>Taste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Does</source>
        <translation>Wirkung</translation>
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
        <translation>Der Host hat deinen Sitz einem anderen Spieler gegeben.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>game begins</source>
        <translation>Spiel beginnt</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>refused a move from seat %1: %2</source>
        <translation>Zug von Sitz %1 abgelehnt: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+109"/>
        <source>Too many wrong join codes from this computer. Try again in a minute.</source>
        <translation>Zu viele falsche Spielcodes von diesem Computer. Versuch es in einer Minute noch einmal.</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>%1 connected</source>
        <translation>%1 verbunden</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (seat %2, %3)</source>
        <translation>%1 (Sitz %2, %3)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A message was larger than allowed.</source>
        <translation>Eine Nachricht war größer als erlaubt.</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Your link for throw %1 does not follow the chain you committed to.</source>
        <translation>Dein Kettenglied für Wurf %1 passt nicht zu der Kette, auf die du dich festgelegt hast.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>chain revealed</source>
        <translation>Kette offengelegt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 turned away: %2</source>
        <translation>%1 abgewiesen: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many connections from this computer are waiting to join.</source>
        <translation>Zu viele Verbindungen von diesem Computer warten darauf, beizutreten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Too many connections are waiting to join this game. Try again shortly.</source>
        <translation>Zu viele Verbindungen warten darauf, diesem Spiel beizutreten. Versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A message was empty (a frame of length 0).</source>
        <translation>Eine Nachricht war leer (ein Rahmen der Länge 0).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many messages in one second.</source>
        <translation>Zu viele Nachrichten in einer Sekunde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A message could not be read: %1.</source>
        <translation>Eine Nachricht ließ sich nicht lesen: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The first message must be a Hello.</source>
        <translation>Die erste Nachricht muss ein Hello sein.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 committed a new chain</source>
        <translation>%1 hat sich auf eine neue Kette festgelegt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no game is in progress</source>
        <translation>es läuft kein Spiel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A %1 message is not a joined player&apos;s to send.</source>
        <translation>Eine %1-Nachricht darf ein beigetretener Spieler nicht senden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A second Hello on one connection.</source>
        <translation>Ein zweites Hello auf derselben Verbindung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This game&apos;s host runs network version %1 of Teeroll and you run version %2. Both need the same version.</source>
        <translation>Der Host dieses Spiels nutzt Netzwerkversion %1 von Teeroll, du nutzt Version %2. Beide brauchen dieselbe Version.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The join code is not this game&apos;s.</source>
        <translation>Der Spielcode gehört nicht zu diesem Spiel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A player needs a name.</source>
        <translation>Ein Spieler braucht einen Namen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player named %1 is already in this game.</source>
        <translation>Ein Spieler namens %1 ist schon in diesem Spiel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game has started. Only a player who dropped out can come back, under the same name.</source>
        <translation>Das Spiel hat begonnen. Nur wer ausgestiegen ist, kann unter demselben Namen zurückkommen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every network seat of this game is taken.</source>
        <translation>Alle Netzwerk-Sitze dieses Spiels sind besetzt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 took seat %2</source>
        <translation>%1 hat Sitz %2 eingenommen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The player&apos;s computer stopped taking messages.</source>
        <translation>Der Computer des Spielers nimmt keine Nachrichten mehr an.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dropped %1: %2</source>
        <translation>%1 getrennt: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>seat %1 is without its player</source>
        <translation>Sitz %1 ist ohne Spieler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No Hello within %1 seconds.</source>
        <translation>Kein Hello innerhalb von %1 Sekunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing heard for %1 seconds.</source>
        <translation>Seit %1 Sekunden nichts gehört.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No link for throw %1 came within %2 seconds.</source>
        <translation>Für Wurf %1 kam innerhalb von %2 Sekunden kein Kettenglied.</translation>
    </message>
</context>
<context>
    <name>teeroll::net::JoinSession</name>
    <message>
        <location filename="../../net/join_session.cpp" line="+19"/>
        <source>The host&apos;s Teeroll closed the connection: the host has left the game.</source>
        <translation>Teeroll beim Host hat die Verbindung geschlossen: Der Host hat das Spiel verlassen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No connection to the host: %1.</source>
        <translation>Keine Verbindung zum Host: %1.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The host sent a message larger than allowed.</source>
        <translation>Der Host hat eine Nachricht gesendet, die größer als erlaubt ist.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+66"/>
        <source>The host sent a message that could not be read: %1.</source>
        <translation>Der Host hat eine Nachricht gesendet, die sich nicht lesen ließ: %1.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>The host sent an empty message (a frame of length 0).</source>
        <translation>Der Host hat eine leere Nachricht gesendet (einen Rahmen der Länge 0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The host welcomed this player twice.</source>
        <translation>Der Host hat diesen Spieler zweimal begrüßt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host sent a %1 before welcoming this player.</source>
        <translation>Der Host hat ein %1 gesendet, bevor er diesen Spieler begrüßt hat.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host changed its promise for the dice.</source>
        <translation>Der Host hat seine Zusage für die Würfel geändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host left this player&apos;s chain out of the dice.</source>
        <translation>Der Host hat die Kette dieses Spielers bei den Würfeln weggelassen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The host announced a throw out of order.</source>
        <translation>Der Host hat einen Wurf außer der Reihe angesagt.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The host revealed its chain before the game.</source>
        <translation>Der Host hat seine Kette vor dem Spiel offengelegt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end of the host&apos;s chain does not lead to its links</source>
        <translation>das Ende der Kette des Hosts führt nicht zu seinen Kettengliedern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a throw was never shown in the game</source>
        <translation>ein Wurf wurde im Spiel nie gezeigt</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>a change before any snapshot</source>
        <translation>eine Änderung vor dem ersten Spielstand</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The host sent a %1, which is not the host&apos;s to send.</source>
        <translation>Der Host hat ein %1 gesendet, das er nicht senden darf.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the player at seat %1</source>
        <extracomment>Who sent a link, when the player has no name</extracomment>
        <translation>der Spieler auf Platz %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host sent the links of a throw it did not announce.</source>
        <translation>Der Host hat die Kettenglieder eines Wurfs geschickt, den er nicht angesagt hatte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host drew throw %1 without its own link.</source>
        <translation>Der Host hat Wurf %1 ohne sein eigenes Kettenglied gezogen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host&apos;s link for throw %1 does not follow the chain it committed to: the dice cannot be trusted.</source>
        <translation>Das Kettenglied des Hosts für Wurf %1 passt nicht zu der Kette, auf die er sich festgelegt hat: Den Würfeln ist nicht zu trauen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The link %1 sent for throw %2 does not follow the chain they committed to: the dice cannot be trusted.</source>
        <translation>Das Kettenglied, das %1 für Wurf %2 geschickt hat, passt nicht zu der zugesagten Kette: Den Würfeln ist nicht zu trauen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host left this player&apos;s link out of throw %1.</source>
        <translation>Der Host hat das Kettenglied dieses Spielers bei Wurf %1 weggelassen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The dice are not what the players&apos; links threw: %1.</source>
        <translation>Die Würfel sind nicht das, was die Kettenglieder der Spieler geworfen haben: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A roll was made without every player&apos;s link: hole %1, roll %2.</source>
        <translation>Ein Wurf wurde ohne die Kettenglieder aller Spieler gemacht: Loch %1, Wurf %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host did not answer within %1 seconds.</source>
        <translation>Der Host hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing has come from the host for %1 seconds: the host&apos;s Teeroll or the network has gone.</source>
        <translation>Seit %1 Sekunden kommt nichts vom Host: Teeroll beim Host oder das Netzwerk ist weg.</translation>
    </message>
</context>
</TS>
