<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BestScores</name>
    <message>
        <location filename="../../results/windows/best_scores_view.cpp" line="+23"/>
        <source>Best Scores, %1.</source>
        <extracomment>For a screen reader; %1 is the course file&apos;s name</extracomment>
        <translation>Najlepsze wyniki, %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: Player %2, Score %3.</source>
        <extracomment>For a screen reader: one row of the best scores; %1 its place, %2 a name, %3 a score</extracomment>
        <translation>%1: gracz %2, wynik %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No scores.</source>
        <translation>Brak wyników.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The best scores file could not be read.</source>
        <translation>Nie udało się odczytać pliku najlepszych wyników.</translation>
    </message>
    <message>
        <location filename="../../results/windows/best_scores_view.h" line="+32"/>
        <source>You must first start a game.</source>
        <translation>Najpierw musisz rozpocząć grę.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File was not found. You have not played a complete game. No best scores have been recorded.</source>
        <translation>Nie znaleziono pliku. Nie rozegrano jeszcze pełnej gry. Nie zapisano żadnych najlepszych wyników.</translation>
    </message>
</context>
<context>
    <name>BestScoresFile</name>
    <message>
        <location filename="../../results/best_scores.cpp" line="+69"/>
        <source>Line %1 of the best scores file &quot;%2&quot; is not a quoted name, a comma and a total.</source>
        <extracomment>%1 is a line&apos;s number, %2 a file&apos;s path</extracomment>
        <translation>Wiersz %1 pliku najlepszych wyników „%2” nie zawiera nazwy w cudzysłowie, przecinka i sumy.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The best scores file &quot;%1&quot; holds more than %n record(s).</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>
            <numerusform>Plik najlepszych wyników „%1” zawiera więcej niż %n wpis.</numerusform>
            <numerusform>Plik najlepszych wyników „%1” zawiera więcej niż %n wpisy.</numerusform>
            <numerusform>Plik najlepszych wyników „%1” zawiera więcej niż %n wpisów.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The best scores file &quot;%1&quot; was not found.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Nie znaleziono pliku najlepszych wyników „%1”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read the best scores file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Nie można odczytać pliku najlepszych wyników „%1”</translation>
    </message>
    <message>
        <location filename="../../results/record_scores.cpp" line="+58"/>
        <source>Cannot save the best scores in &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Nie można zapisać najlepszych wyników w „%1”</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot save the best scores in &quot;%1&quot;: another copy of Teeroll kept them busy for too long. The scores of this game were not saved.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Nie można zapisać najlepszych wyników w „%1”: inna kopia Teeroll zbyt długo blokowała plik. Wyniki tej gry nie zostały zapisane.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 The scores of this game were not saved.</source>
        <extracomment>%1 is why the best scores file could not be read, a whole sentence</extracomment>
        <translation>%1 Wyniki tej gry nie zostały zapisane.</translation>
    </message>
</context>
<context>
    <name>CourseEditor</name>
    <message>
        <location filename="../../courses/editor/course_entry.cpp" line="+53"/>
        <source>%1 You must fill in the specifications for ALL Holes before continuing.</source>
        <translation>%1 Przed przejściem dalej musisz wypełnić dane WSZYSTKICH dołków.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This information can be found on your scorecard.</source>
        <translation>Te informacje znajdziesz na karcie wyników pola.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing Holes Par information.</source>
        <translation>Brak parów dołków.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holes Par Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Błąd parów dołków!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Missing yardage information.</source>
        <translation>Brak długości dołków.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yardage Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Błąd długości!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the par and yards as found on your scorecard. Press the TAB key between entries. The program will cycle through each category completely before moving on to the next.</source>
        <translation>Wpisz par i długość w jardach z karty wyników pola. Między polami naciskaj klawisz TAB. Program przechodzi najpierw przez wszystkie pola jednej kategorii, a dopiero potem przez następną.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How to Enter Scorecard Data</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Jak wpisać dane z karty wyników</translation>
    </message>
    <message>
        <location filename="../../courses/editor/course_editor.cpp" line="+227"/>
        <location filename="../../courses/editor/course_entry.cpp" line="-24"/>
        <source>Unable to create a New Course file.</source>
        <translation>Nie można utworzyć nowego pliku pola.</translation>
    </message>
</context>
<context>
    <name>CourseFile</name>
    <message>
        <location filename="../../courses/course_file.cpp" line="+97"/>
        <source>The course file &quot;%1&quot; ends before the yards of hole %2: a course file holds its name and then the par and yards of 18 holes.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number</extracomment>
        <translation>Plik pola „%1” kończy się przed długością dołka %2: plik pola zawiera nazwę, a po niej par i długość 18 dołków.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course file &quot;%1&quot; ends before the par of hole %2: a course file holds its name and then the par and yards of 18 holes.</source>
        <translation>Plik pola „%1” kończy się przed parem dołka %2: plik pola zawiera nazwę, a po niej par i długość 18 dołków.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course file &quot;%1&quot; gives %2 as the yards of hole %3: numbers in a course file must lie between -32768 and 32767.</source>
        <extracomment>%1 is a file&apos;s path, %2 the text found in the file, %3 a hole&apos;s number</extracomment>
        <translation>Plik pola „%1” podaje %2 jako długość dołka %3: liczby w pliku pola muszą mieścić się między -32768 a 32767.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course file &quot;%1&quot; gives %2 as the par of hole %3: numbers in a course file must lie between -32768 and 32767.</source>
        <translation>Plik pola „%1” podaje %2 jako par dołka %3: liczby w pliku pola muszą mieścić się między -32768 a 32767.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The course file &quot;%1&quot; is too large.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Plik pola „%1” jest za duży.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open the course file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Nie można otworzyć pliku pola „%1”</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: its name holds control characters.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Pliku pola „%1” nie da się rozegrać: jego nazwa zawiera znaki sterujące.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: the par of hole %2 is %3, and a par must lie between %4 and %5.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number, %3 its par, %4 and %5 the lowest and highest par</extracomment>
        <translation>Pliku pola „%1” nie da się rozegrać: par dołka %2 wynosi %3, a par musi mieścić się między %4 a %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: the yards of hole %2 are %3, and yards must lie between %4 and %5.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number, %3 its yards, %4 and %5 the fewest and most yards</extracomment>
        <translation>Pliku pola „%1” nie da się rozegrać: długość dołka %2 (w jardach) wynosi %3, a musi mieścić się między %4 a %5.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot write the course file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the reason follows after a colon</extracomment>
        <translation>Nie można zapisać pliku pola „%1”</translation>
    </message>
</context>
<context>
    <name>DiceCheck</name>
    <message>
        <location filename="../../net/fair_dice.cpp" line="+81"/>
        <source>hole %1, %2</source>
        <extracomment>Where a network game&apos;s dice check failed: %1 is the hole, %2 the player&apos;s name</extracomment>
        <translation>dołek %1, %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, roll %2: other dice were thrown than every player was told</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3)</extracomment>
        <translation>%1, rzut %2: rzucono innymi kośćmi, niż ogłoszono wszystkim graczom</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>turn %1 is not the turn the rules give</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 counts the turns of the game</extracomment>
        <translation>tura %1 nie jest turą wynikającą z zasad</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>%1, roll %2: die %3 is not what the seed throws</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3), %3 the die&apos;s place (1 to 5)</extracomment>
        <translation>%1, rzut %2: kość %3 nie jest tym, co rzuca ziarno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, roll %2: dice %3 are not what the seed throws</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3), %3 lists the dice by their places, e.g. &quot;2, 5&quot;</extracomment>
        <translation>%1, rzut %2: kości %3 nie są tym, co rzuca ziarno</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1: the chance target is not what the seed draws</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 says where</extracomment>
        <translation>%1: cel sumy nie jest tym, co losuje ziarno</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1, roll %2 was not drawn from every player&apos;s links</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3)</extracomment>
        <translation>%1, rzut %2 nie został wylosowany z ogniw wszystkich graczy</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the recorded turn breaks the rules</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 says where</extracomment>
        <translation>%1: zapisana tura łamie zasady</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <location filename="../../results/end_of_game_results.cpp" line="+67"/>
        <source>The scores of this game could not be recorded: no course file has been chosen.</source>
        <translation>Nie można zapisać wyników tej gry: nie wybrano pliku pola.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The scores of this game could not be recorded in the best scores.</source>
        <translation>Nie można zapisać wyników tej gry wśród najlepszych wyników.</translation>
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
        <translation>%1: nie można zapisywać w folderze „%2”: %3</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../../engine/claim.cpp" line="+17"/>
        <location filename="../../engine/roll_cycle.cpp" line="+13"/>
        <source>You must ROLL THE DICE first!</source>
        <extracomment>The same words as the roll&apos;s message; &quot;No Cheating!&quot; is the box&apos;s title</extracomment>
        <translation>Najpierw RZUĆ KOŚĆMI!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../engine/roll_cycle.cpp" line="+2"/>
        <source>No Cheating!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Bez oszukiwania!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on ACCEPT DICE first.</source>
        <translation>Najpierw kliknij PRZYJMIJ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on ACCEPT first.</source>
        <translation>Najpierw kliknij PRZYJMIJ.</translation>
    </message>
    <message>
        <location filename="../../engine/game.cpp" line="+24"/>
        <location line="+47"/>
        <location filename="../../ui/main_window.cpp" line="+208"/>
        <source>Sounds On</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../engine/rotation.cpp" line="+18"/>
        <location filename="../../ui/main_window.cpp" line="+122"/>
        <source>Roll&apos;s Left = 3</source>
        <translation>Pozostałe rzuty = 3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sounds Off</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
    <message>
        <location filename="../../engine/hint.cpp" line="+70"/>
        <location filename="../../engine/roll_cycle.cpp" line="-3"/>
        <source>To begin choose SETUP from GAME Menu.</source>
        <translation>Aby zacząć, wybierz NOWA GRA z menu GRA.</translation>
    </message>
    <message>
        <location filename="../../engine/roll_cycle.cpp" line="+4"/>
        <source>You have no more rolls this turn!  Select a Poker Hand</source>
        <translation>Nie masz już rzutów w tej turze!  Wybierz układ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../ui/main_window.cpp" line="-9"/>
        <source>Choose a Poker hand</source>
        <translation>Wybierz układ</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../ui/main_window.cpp" line="-2"/>
        <source>Die Total = %1</source>
        <extracomment>%1 is the sum of the dice after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Suma oczek = %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../ui/main_window.cpp" line="+1"/>
        <source>Chance Roll = %1</source>
        <extracomment>%1 is the turn&apos;s chance target after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Cel sumy = %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../ui/main_window.cpp" line="+10"/>
        <source>Rolls Left = 2</source>
        <translation>Pozostałe rzuty = 2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../ui/main_window.cpp" line="+1"/>
        <source>Roll&apos;s Left = 1</source>
        <translation>Pozostałe rzuty = 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/main_window.cpp" line="+0"/>
        <source>No more Rolls!</source>
        <translation>Koniec rzutów!</translation>
    </message>
</context>
<context>
    <name>GolfBall</name>
    <message>
        <location filename="../../kit/ball_words.cpp" line="+66"/>
        <source>For The</source>
        <extracomment>On the golf ball beside ROLL DICE, above the large word: &quot;For The&quot; BIRDIE. About nine characters fit.</extracomment>
        <translation>Na</translation>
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
        <translation>Jedynki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two&apos;s</source>
        <translation>Dwójki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three&apos;s</source>
        <translation>Trójki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four&apos;s</source>
        <translation>Czwórki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five&apos;s</source>
        <translation>Piątki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six&apos;s</source>
        <translation>Szóstki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Pair</source>
        <translation>Para</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Pair</source>
        <translation>Dwie pary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flush</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Stght</source>
        <translation>Mały strit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Stght</source>
        <translation>Duży strit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixd House</source>
        <translation>Full mieszany</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll ???</source>
        <translation>Suma ???</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/Kind</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4/Kind</source>
        <translation>Kareta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5/Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Royal Flush</source>
        <translation>Poker król.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 One&apos;s needed. A Double Bogey!</source>
        <extracomment>The message when a claimed hand is missed</extracomment>
        <translation>Potrzeba 3 jedynek. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Two&apos;s needed. A Double Bogey!</source>
        <translation>Potrzeba 3 dwójek. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Three&apos;s needed. A Double Bogey!</source>
        <translation>Potrzeba 3 trójek. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Four&apos;s needed. A Double Bogey!</source>
        <translation>Potrzeba 3 czwórek. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Five&apos;s needed. A Double Bogey!</source>
        <translation>Potrzeba 3 piątek. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Six&apos;s needed. A Double Bogey!</source>
        <translation>Potrzeba 3 szóstek. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Pair. A Double Bogey!</source>
        <translation>Brak pary. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Two Pair. A Double Bogey!</source>
        <translation>Brak dwóch par. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Flush. A Double Bogey!</source>
        <translation>Brak koloru. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Low Straight. A Double Bogey!</source>
        <translation>Brak małego strita. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No High Straight. A Double Bogey!</source>
        <translation>Brak dużego strita. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Full House. A Double Bogey!</source>
        <translation>Brak fulla. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Mixed House. A Double Bogey!</source>
        <translation>Brak fulla mieszanego. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll did not match Chance. A Double Bogey!</source>
        <translation>Suma nie zgadza się z celem. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 3 of a Kind. A Double Bogey!</source>
        <translation>Brak trójki. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 4 of a Kind. A Double Bogey!</source>
        <translation>Brak karety. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 5 of a Kind. A Double Bogey!</source>
        <translation>Brak pokera. Podwójny bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Royal Flush. A Double Bogey!</source>
        <translation>Brak pokera królewskiego. Podwójny bogey!</translation>
    </message>
    <message>
        <location filename="../../engine/move_text.cpp" line="+14"/>
        <source>Roll %1</source>
        <extracomment>The chance button&apos;s caption once the turn&apos;s target is drawn; %1 is the target after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Suma %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../../ui/help/show_help.cpp" line="+53"/>
        <source>Teeroll Help not available</source>
        <translation>Pomoc Teeroll jest niedostępna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeroll.HLP not found in your path.</source>
        <translation>Nie znaleziono pliku Teeroll.HLP w ścieżce.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows searches your PATH environment variable for help files, so you need to copy Teeroll.HLP to a directory included in your PATH if you wish to obtain help while running TEEROLL.</source>
        <translation>Windows szuka plików pomocy w zmiennej środowiskowej PATH, więc aby korzystać z pomocy w TEEROLL, skopiuj Teeroll.HLP do folderu podanego w PATH.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <location filename="../../engine/hint.cpp" line="-32"/>
        <source>Expected strokes over par for the rest of the game: %1</source>
        <extracomment>%1 is a signed number with two decimals, as in &quot;+3.25&quot;</extracomment>
        <translation>Oczekiwane uderzenia ponad par do końca gry: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Best for the skins: %1.</source>
        <extracomment>%1 is a move, as in &quot;Roll die 2 again&quot;</extracomment>
        <translation>Najlepsze w grze skins: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skins at stake on this hole: %1</source>
        <extracomment>%1 is a number of skins</extracomment>
        <translation>Skins do wygrania na tym dołku: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It is also the best move for strokes alone.</source>
        <translation>To także najlepszy ruch, licząc tylko uderzenia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For strokes alone: %1, %2 strokes fewer.</source>
        <extracomment>%1 is a move, %2 a number with two decimals</extracomment>
        <translation>Licząc tylko uderzenia: %1, o %2 uderzenia mniej.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The hint needs a roll first: click ROLL DICE.</source>
        <translation>Podpowiedź wymaga najpierw rzutu: kliknij RZUĆ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No hint: the strategy table %1 is missing or damaged.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>Brak podpowiedzi: brakuje tabeli strategii %1 lub jest uszkodzona.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No hint for these dice.</source>
        <translation>Brak podpowiedzi dla tych kości.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Best: %1.</source>
        <extracomment>%1 is a move, as in &quot;Roll die 2 again&quot;</extracomment>
        <translation>Najlepiej: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no other choice.</source>
        <translation>Nie ma innego wyboru.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Equally good: %1.</source>
        <extracomment>%1 is a move</extracomment>
        <translation>Równie dobrze: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Second best: %1, %2 strokes more.</source>
        <extracomment>%1 is a move, %2 a number with two decimals</extracomment>
        <translation>Drugi najlepszy: %1, o %2 uderzenia więcej.</translation>
    </message>
</context>
<context>
    <name>MessageCheck</name>
    <message>
        <location filename="../../net/protocol.cpp" line="+59"/>
        <source>a number in the snapshot is out of range</source>
        <translation>liczba w stanie gry jest poza zakresem</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a yes/no field in the snapshot is neither</source>
        <translation>pole tak/nie w stanie gry nie jest ani jednym, ani drugim</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a text field in the snapshot is not text</source>
        <translation>pole tekstowe w stanie gry nie jest tekstem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a text in the snapshot is longer than allowed</source>
        <translation>tekst w stanie gry jest dłuższy, niż wolno</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a die picture in the snapshot does not exist</source>
        <translation>obraz kości w stanie gry nie istnieje</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the snapshot has fields missing</source>
        <translation>w stanie gry brakuje pól</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>the field &quot;%1&quot; is not a number in range</source>
        <translation>pole „%1” nie jest liczbą z zakresu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the field &quot;%1&quot; is not text</source>
        <translation>pole „%1” nie jest tekstem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the field &quot;%1&quot; is too long</source>
        <translation>pole „%1” jest za długie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the field &quot;%1&quot; holds control characters</source>
        <translation>pole „%1” zawiera znaki sterujące</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; holds invisible formatting characters</source>
        <translation>pole „%1” zawiera niewidoczne znaki formatujące</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; has the wrong size</source>
        <translation>pole „%1” ma zły rozmiar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; is not a list of the right length</source>
        <translation>pole „%1” nie jest listą właściwej długości</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a part of the snapshot is not a list</source>
        <translation>część stanu gry nie jest listą</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the snapshot has fields to spare</source>
        <translation>stan gry ma nadmiarowe pola</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>a message of no known kind</source>
        <translation>wiadomość nieznanego rodzaju</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the field &quot;%1&quot; holds a share of the wrong size</source>
        <translation>pole „%1” zawiera udział złego rozmiaru</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the field &quot;%1&quot; is not yes or no</source>
        <translation>pole „%1” nie jest ani tak, ani nie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the field &quot;%1&quot; is not a list of turns</source>
        <translation>pole „%1” nie jest listą tur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; holds a turn that is not one</source>
        <translation>pole „%1” zawiera nieprawidłową turę</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the field &quot;%1&quot; is not a list of places and values</source>
        <translation>pole „%1” nie jest listą miejsc i wartości</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; holds a place out of order or past the snapshot</source>
        <translation>pole „%1” zawiera miejsce nie po kolei lub poza stanem gry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the field &quot;%1&quot; holds a value of no field&apos;s type</source>
        <translation>pole „%1” zawiera wartość, która nie pasuje do żadnego pola</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the field &quot;%1&quot; holds a link of the wrong size</source>
        <translation>pole „%1” zawiera ogniwo o złym rozmiarze</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>bytes that are not CBOR</source>
        <translation>bajty, które nie są CBOR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes after the message</source>
        <translation>bajty po wiadomości</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a message that is not a map</source>
        <translation>wiadomość, która nie jest mapą</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a change past the snapshot</source>
        <translation>zmiana poza stanem gry</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a change that breaks the snapshot: %1</source>
        <extracomment>%1 says what is wrong with the snapshot the change would make</extracomment>
        <translation>zmiana, która psuje stan gry: %1</translation>
    </message>
</context>
<context>
    <name>MoveRefused</name>
    <message>
        <location filename="../../net/play_rules.cpp" line="+15"/>
        <source>no game is in progress</source>
        <extracomment>Why the host refuses a joined player&apos;s move</extracomment>
        <translation>żadna gra nie trwa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the seat does not play in this game</source>
        <translation>to miejsce nie gra w tej grze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not this player&apos;s turn</source>
        <translation>to nie jest tura tego gracza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>this move takes no die or category</source>
        <translation>ten ruch nie przyjmuje kości ani kategorii</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such die</source>
        <translation>nie ma takiej kości</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such category</source>
        <translation>nie ma takiej kategorii</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this player has already used that category</source>
        <translation>ten gracz już wykorzystał tę kategorię</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such move</source>
        <translation>nie ma takiego ruchu</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <location filename="../../engine/move_text.cpp" line="+9"/>
        <source>all five dice</source>
        <extracomment>Part of a move in the Hint and the review: &quot;roll all five dice again&quot;</extracomment>
        <translation>wszystkimi pięcioma kośćmi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die %1</source>
        <extracomment>Part of a move: &quot;roll die 2 again&quot;; %1 is the die&apos;s number</extracomment>
        <translation>kością %1</translation>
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
        <translation>kośćmi %1 i %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll again with no die marked</source>
        <extracomment>A move in the Hint and the review, within a sentence</extracomment>
        <translation>rzuć ponownie bez zaznaczonej kości</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>roll %1 again</source>
        <extracomment>A move; %1 is &quot;die 2&quot;, &quot;dice 1 and 3&quot; or &quot;all five dice&quot;</extracomment>
        <translation>rzuć ponownie %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>claim &quot;%1&quot;</source>
        <extracomment>Moves in the Hint and the review; %1 is a category button&apos;s caption</extracomment>
        <translation>zgłoś „%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>claim &quot;%1&quot; (a double bogey)</source>
        <translation>zgłoś „%1” (podwójny bogey)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accept and claim &quot;%1&quot;</source>
        <translation>przyjmij i zgłoś „%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accept and claim &quot;%1&quot; (a double bogey)</source>
        <translation>przyjmij i zgłoś „%1” (podwójny bogey)</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <location filename="../../setup/new_game_setup.cpp" line="+12"/>
        <source>You need two or more players to play Skins.</source>
        <translation>Do gry skins potrzeba co najmniej dwóch graczy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have entered NO players names</source>
        <translation>Nie wpisano imion graczy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not selected a course to play. Click on the name of the course from the list below.</source>
        <translation>Nie wybrano pola do gry. Kliknij nazwę pola na liście poniżej.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beginner</source>
        <extracomment>A computer golfer&apos;s strength in the New Game dialog&apos;s &quot;Played by&quot; list and in its name (&quot;CPU Pro&quot;)</extracomment>
        <translation>Nowicjusz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Casual</source>
        <translation>Amator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Club</source>
        <translation>Klubowy</translation>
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
        <translation>Nie można odczytać pliku pola „%1”: %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../../engine/review_text.cpp" line="-18"/>
        <source>%1 stroke</source>
        <extracomment>%1 is always 1.00</extracomment>
        <translation>%1 uderzenia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 strokes</source>
        <extracomment>%1 is a number with two decimals, never 1.00</extracomment>
        <translation>%1 uderzenia</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n hole(s)</source>
        <translation>
            <numerusform>%n dołek</numerusform>
            <numerusform>%n dołki</numerusform>
            <numerusform>%n dołków</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 grey</source>
        <extracomment>A die: its value and colour</extracomment>
        <translation>%1 szara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 teal</source>
        <extracomment>A die: its value and colour</extracomment>
        <translation>%1 morska</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rolled again with no die marked</source>
        <translation>Rzucono ponownie bez zaznaczonej kości</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolled %1 again</source>
        <translation>Rzucono ponownie %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Accepted and claimed &quot;%1&quot;</source>
        <extracomment>What the player did; %1 is a category button&apos;s caption</extracomment>
        <translation>Przyjęto i zgłoszono „%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accepted and claimed &quot;%1&quot; (a double bogey)</source>
        <translation>Przyjęto i zgłoszono „%1” (podwójny bogey)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claimed &quot;%1&quot;</source>
        <translation>Zgłoszono „%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claimed &quot;%1&quot; (a double bogey)</source>
        <translation>Zgłoszono „%1” (podwójny bogey)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2 lost against perfect play in %3.</source>
        <extracomment>%1 is a player&apos;s name, %2 a number of strokes (&quot;2.50 strokes&quot;), %3 a number of holes (&quot;18 holes&quot;)</extracomment>
        <translation>%1: strata %2 względem gry idealnej (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expected at the start: %1 over par. Scored: %2 over par in %3, with %4 expected for the %5 left.</source>
        <extracomment>%1 and %2 are signed numbers, %3 a number of holes (&quot;9 holes&quot;), %4 a signed number, %5 the number of holes left</extracomment>
        <translation>Oczekiwano na starcie: %1 ponad par. Wynik: %2 ponad par (%3), oczekiwane %4 na pozostałe dołki (%5).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expected at the start: %1 over par. Scored: %2 over par.</source>
        <extracomment>%1 and %2 are signed numbers</extracomment>
        <translation>Oczekiwano na starcie: %1 ponad par. Wynik: %2 ponad par.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Of the difference, %1 came from play and %2 from the dice.</source>
        <extracomment>%1 is a number with two decimals, %2 a signed one</extracomment>
        <translation>Z tej różnicy %1 wynika z gry, a %2 z kości.</translation>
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
        <translation>Dołek %1 (par %2): strata %3. Wynik %4 (%5), układ „%6”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole %1 (par %2): %3 lost. Scored %4 (%5) with &quot;%6&quot;, missed.</source>
        <translation>Dołek %1 (par %2): strata %3. Wynik %4 (%5), układ „%6”, nietrafiony.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Roll %1: %2.</source>
        <extracomment>%1 is the roll&apos;s number, %2 the dice (&quot;3 grey, 5 teal, ...&quot;)</extracomment>
        <translation>Rzut %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Best.</source>
        <extracomment>%1 is what the player did</extracomment>
        <translation>%1. Najlepiej.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Best: %2, which would have saved %3.</source>
        <extracomment>%1 is what the player did, %2 the best move, %3 strokes (&quot;0.50 strokes&quot;)</extracomment>
        <translation>%1. Najlepiej: %2, co zaoszczędziłoby %3.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../../ui/spoken_names.cpp" line="+20"/>
        <source>%1, grey</source>
        <extracomment>A die&apos;s face for a screen reader: its value and colour</extracomment>
        <translation>%1, szara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, teal</source>
        <extracomment>A die&apos;s face for a screen reader: its value and colour</extracomment>
        <translation>%1, morska</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hole %1</source>
        <extracomment>A scorecard column for a screen reader; %1 is the hole&apos;s number</extracomment>
        <translation>dołek %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in</source>
        <extracomment>Scorecard columns for a screen reader: the sums of holes 1 to 9, 10 to 18 and all</extracomment>
        <translation>suma dołków 1–9</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>out</source>
        <translation>suma dołków 10–18</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>total</source>
        <translation>razem</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die %1: %2</source>
        <extracomment>A die&apos;s button for a screen reader: %1 its number, %2 its face (&quot;3, grey&quot;) or &quot;not rolled&quot;</extracomment>
        <translation>Kość %1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not rolled</source>
        <translation>nierzucona</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For the birdie</source>
        <extracomment>The ball picture for a screen reader: what the next roll plays for</extracomment>
        <translation>Na birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the par</source>
        <translation>Na par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the bogey</source>
        <translation>Na bogey</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Golf ball</source>
        <translation>Piłka golfowa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2: %3, skin won</source>
        <extracomment>A scorecard cell for a screen reader: %1 the row (a player or &quot;Par&quot;), %2 the column, %3 the value</extracomment>
        <translation>%1, %2: %3, skin wygrany</translation>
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
        <translation>Gracz %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 grey</source>
        <extracomment>A die as a screen reader says it: its value and colour</extracomment>
        <translation>%1 szara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 teal</source>
        <extracomment>A die as a screen reader says it: its value and colour</extracomment>
        <translation>%1 morska</translation>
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
        <translation>kość %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dice %1 and %2</source>
        <extracomment>%1 is one die&apos;s number or a list of them, %2 the last number</extracomment>
        <translation>kości %1 i %2</translation>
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
        <translation>podwójny bogey</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n stroke(s)</source>
        <translation>
            <numerusform>%n uderzenie</numerusform>
            <numerusform>%n uderzenia</numerusform>
            <numerusform>%n uderzeń</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not made, double bogey</source>
        <translation>nietrafiony, podwójny bogey</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>made on the first roll, birdie</source>
        <translation>trafiony w pierwszym rzucie, birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the second roll, par</source>
        <translation>trafiony w drugim rzucie, par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the third roll, bogey</source>
        <translation>trafiony w trzecim rzucie, bogey</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>level par</source>
        <translation>równo z parem</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n over par</source>
        <translation>
            <numerusform>%n ponad par</numerusform>
            <numerusform>%n ponad par</numerusform>
            <numerusform>%n ponad par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n under par</source>
        <translation>
            <numerusform>%n poniżej par</numerusform>
            <numerusform>%n poniżej par</numerusform>
            <numerusform>%n poniżej par</numerusform>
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
        <translation>Teraz gra %1, dołek %2, par %3.</translation>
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
        <translation>Mały strit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Straight</source>
        <translation>Duży strit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed House</source>
        <translation>Full mieszany</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance Roll</source>
        <extracomment>The chance category before its target is drawn; the button then shows &quot;Roll ???&quot;</extracomment>
        <translation>Suma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance Roll of %1</source>
        <extracomment>%1 is the turn&apos;s chance target</extracomment>
        <translation>Suma %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 of a Kind</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 of a Kind</source>
        <translation>Kareta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 of a Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: made, %2, %3</source>
        <extracomment>A claim as the list offers it: %1 a category, %2 &quot;birdie&quot; ... &quot;double bogey&quot;, %3 &quot;4 strokes&quot;</extracomment>
        <translation>%1: trafiony, %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not made, %2, %3</source>
        <translation>%1: nietrafiony, %2, %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No game. Control+N starts a new game.</source>
        <translation>Brak gry. Control+N zaczyna nową grę.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Hole %1, par %2, %n yard(s).</source>
        <extracomment>%1 a hole&apos;s number, %2 its par, %n its yards</extracomment>
        <translation>
            <numerusform>Dołek %1, par %2, %n jard.</numerusform>
            <numerusform>Dołek %1, par %2, %n jardy.</numerusform>
            <numerusform>Dołek %1, par %2, %n jardów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%1 wins %n skins, holes %2 to %3.</source>
        <translation>
            <numerusform>%1 wygrywa %n skin, dołki od %2 do %3.</numerusform>
            <numerusform>%1 wygrywa %n skiny, dołki od %2 do %3.</numerusform>
            <numerusform>%1 wygrywa %n skinów, dołki od %2 do %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-67"/>
        <source>%1 to play.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Teraz gra %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dice: %1.</source>
        <extracomment>%1 lists the dice: &quot;3 grey, 5 teal, ...&quot;</extracomment>
        <translation>Kości: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+89"/>
        <source>%1 marked to roll again.</source>
        <extracomment>%1 is &quot;Die 3&quot; or &quot;Dice 2 and 4&quot;</extracomment>
        <translation>%1 do ponownego rzutu.</translation>
    </message>
    <message numerus="yes">
        <location line="-76"/>
        <source>Score: %1, %2, after %n hole(s).</source>
        <extracomment>%1 is &quot;40 strokes&quot;, %2 &quot;3 over par&quot; or &quot;level par&quot;; %n counts the holes played</extracomment>
        <translation>
            <numerusform>Wynik: %1, %2, po %n dołku.</numerusform>
            <numerusform>Wynik: %1, %2, po %n dołkach.</numerusform>
            <numerusform>Wynik: %1, %2, po %n dołkach.</numerusform>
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
        <translation>%1 wygrywa skin dołka %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nobody wins hole %1 outright: its skin carries over.</source>
        <extracomment>%1 is a hole&apos;s number</extracomment>
        <translation>Nikt nie wygrywa samodzielnie dołka %1: jego skin przechodzi dalej.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 rolled %2. %3</source>
        <extracomment>%1 is a player&apos;s name, %2 the dice (&quot;3 grey, 5 teal, ...&quot;), %3 the rolls left as the window shows them (&quot;Rolls Left = 2&quot;)</extracomment>
        <translation>%1 rzuca: %2. %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 accepts the dice, for the birdie. Choose a Poker hand.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 przyjmuje kości, na birdie. Wybierz układ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 accepts the dice, for the par. Choose a Poker hand.</source>
        <translation>%1 przyjmuje kości, na par. Wybierz układ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 accepts the dice, for the bogey. Choose a Poker hand.</source>
        <translation>%1 przyjmuje kości, na bogey. Wybierz układ.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 not marked.</source>
        <extracomment>%1 is &quot;Die 3&quot; or &quot;Dice 2 and 4&quot;</extracomment>
        <translation>%1 bez zaznaczenia.</translation>
    </message>
</context>
<context>
    <name>StrategyTable</name>
    <message>
        <location filename="../../engine/solver/strategy_table.cpp" line="+96"/>
        <source>not a strategy table</source>
        <translation>to nie jest tabela strategii</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strategy table version %1 is not %2</source>
        <extracomment>%1 is the file&apos;s version, %2 the one the program reads</extracomment>
        <translation>wersja tabeli strategii %1 to nie %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>strategy table holds %1 values, not 262144</source>
        <extracomment>%1 is a count of values</extracomment>
        <translation>tabela strategii ma %1 wartości zamiast 262144</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strategy table has an unknown rule %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>tabela strategii ma nieznaną regułę %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>strategy table is %1 bytes long, not %2</source>
        <extracomment>%1 and %2 are sizes in bytes</extracomment>
        <translation>tabela strategii ma %1 bajtów zamiast %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>strategy table checksum does not match</source>
        <translation>suma kontrolna tabeli strategii się nie zgadza</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>strategy table value %1 is not a number</source>
        <extracomment>%1 is a value&apos;s place in the table</extracomment>
        <translation>wartość %1 tabeli strategii nie jest liczbą</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>strategy table gives a finished game a value</source>
        <translation>tabela strategii przypisuje wartość zakończonej grze</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot read %1</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>nie można odczytać %1</translation>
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
        <translation>nie można otworzyć %1</translation>
    </message>
</context>
<context>
    <name>teeroll::BestScoresWindow</name>
    <message>
        <location filename="../../results/windows/best_scores_window.cpp" line="+42"/>
        <source>Best Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Player</source>
        <extracomment>A column head over the names, led by a blank</extracomment>
        <translation> Gracz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score</source>
        <extracomment>A column head over numbers of three digits: room for about five characters</extracomment>
        <translation>Wynik</translation>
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
        <translation>Zgłoś układ</translation>
    </message>
</context>
<context>
    <name>teeroll::CourseEditor</name>
    <message>
        <location filename="../../courses/editor/course_editor.cpp" line="-149"/>
        <source>Create a NEW COURSE File</source>
        <translation>Utwórz NOWY PLIK pola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Course Files (*.gpf)</source>
        <extracomment>The save dialog&apos;s filter; keep &quot;(*.gpf)&quot; as it is</extracomment>
        <translation>Pliki pól (*.gpf)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New Course Information</source>
        <translation>Dane nowego pola</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Golf Course Name:</source>
        <extracomment>A caption left of the name box, on two lines of about ten characters</extracomment>
        <translation>Nazwa pola golfowego:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Golf Course Name</source>
        <translation>Nazwa pola golfowego</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter Par and  Yardage for each Hole</source>
        <translation>Wpisz par i długość każdego dołka</translation>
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
        <translation>Jardy:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hole %1 par</source>
        <extracomment>For a screen reader: a box of the grid; %1 is the hole&apos;s number</extracomment>
        <translation>Dołek %1, par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hole %1 yards</source>
        <translation>Dołek %1, jardy</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Par of holes 1 to 9</source>
        <translation>Par dołków 1–9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yards of holes 1 to 9</source>
        <translation>Jardy dołków 1–9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par of holes 10 to 18</source>
        <translation>Par dołków 10–18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yards of holes 10 to 18</source>
        <translation>Jardy dołków 10–18</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Course File Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Błąd pliku pola!</translation>
    </message>
</context>
<context>
    <name>teeroll::EndOfGameWindow</name>
    <message>
        <location filename="../../results/windows/end_of_game_window.cpp" line="+47"/>
        <source>none</source>
        <extracomment>For a screen reader: an empty cell</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>End of Game</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game Review</source>
        <translation>Przegląd gry</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ft.9</source>
        <extracomment>The front nine&apos;s column head: room for about four characters</extracomment>
        <translation>1–9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bk.9</source>
        <extracomment>The back nine&apos;s column head: room for about four characters</extracomment>
        <translation>10–18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skins Won</source>
        <extracomment>A column head on two lines of about five characters</extracomment>
        <translation>Wygrane skins</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total Games        Won</source>
        <extracomment>A head on two lines: the blanks push &quot;Won&quot; to the second line; about eleven characters a line</extracomment>
        <translation>Wygrane gry ogółem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Games Won</source>
        <extracomment>The same head as a screen reader says it</extracomment>
        <translation>Wygrane gry</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <extracomment>The End of Game window&apos;s button at a network game&apos;s joined player</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1, front nine: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, pierwsza dziewiątka: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, back nine: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, druga dziewiątka: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, total: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, razem: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, skins won: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, wygrane skins: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, games won: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, wygrane gry: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1, total %2, skins %3</source>
        <extracomment>Announced: %1 is a player&apos;s name, %2 the total, %3 the skins won</extracomment>
        <translation>%1, razem %2, skins %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, total %2</source>
        <extracomment>Announced: %1 is a player&apos;s name, %2 the total</extracomment>
        <translation>%1, razem %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End of Game: %1</source>
        <extracomment>Announced when the game ends; %1 lists each player&apos;s total</extracomment>
        <translation>Koniec gry: %1</translation>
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
        <translation>Pomoc Teeroll</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help text</source>
        <extracomment>The help&apos;s text, as a screen reader names it</extracomment>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>teeroll::HostPanel</name>
    <message>
        <location filename="../../setup/host_panel.cpp" line="+27"/>
        <source>Network Game</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port to listen on</source>
        <translation>Port nasłuchu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Join code:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Join code %1</source>
        <translation>Kod dołączenia %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer:</source>
        <translation>Ten komputer:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Adresy tego komputera: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot listen on port %1: %2. Choose another port.</source>
        <translation>Nie można nasłuchiwać na porcie %1: %2. Wybierz inny port.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Every network seat needs its player before the game can start: seat %1 is still waiting.</source>
        <translation>Każde miejsce sieciowe musi mieć gracza, zanim gra się zacznie: miejsce %1 wciąż czeka.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seat %1: %2</source>
        <translation>Miejsce %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seat %1: waiting</source>
        <translation>Miejsce %1: czeka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Listening on port %1. Choose Network player for a seat.</source>
        <translation>Nasłuch na porcie %1. Wybierz „Gracz sieciowy” dla miejsca.</translation>
    </message>
</context>
<context>
    <name>teeroll::JoinDialog</name>
    <message>
        <location filename="../../ui/join_dialog.cpp" line="+34"/>
        <source>Join Network Game</source>
        <translation>Dołącz do gry sieciowej</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host&apos;s &amp;address:</source>
        <translation>&amp;Adres hosta:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Join &amp;code:</source>
        <translation>&amp;Kod dołączenia:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your &amp;name:</source>
        <translation>Twoje &amp;imię:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host&apos;s address</source>
        <translation>Adres hosta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join code</source>
        <translation>Kod dołączenia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Join</source>
        <translation>&amp;Dołącz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Type the address the host&apos;s Teeroll shows.</source>
        <translation>Wpisz adres, który pokazuje Teeroll hosta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The join code has 8 letters and digits, as the host&apos;s Teeroll shows it.</source>
        <translation>Kod dołączenia ma 8 liter i cyfr, tak jak pokazuje go Teeroll hosta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type your name as the others will see it.</source>
        <translation>Wpisz imię, które zobaczą pozostali gracze.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joined in seat %1. Waiting for the host to start the game.</source>
        <translation>Dołączono na miejscu %1. Czekanie, aż host rozpocznie grę.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connecting to %1, port %2...</source>
        <translation>Łączenie z %1, port %2...</translation>
    </message>
</context>
<context>
    <name>teeroll::MainWindow</name>
    <message>
        <location filename="../../ui/about_box.cpp" line="+20"/>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub nowszej.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game, pictures, sounds and courses: the Teeroll developers.</source>
        <translation>Gra, obrazy, dźwięki i pola: twórcy Teeroll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Made with Qt %1.</source>
        <extracomment>%1 is Qt&apos;s version</extracomment>
        <translation>Zbudowano z Qt %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 95 and Teeroll</source>
        <extracomment>The About box&apos;s first line, as the system&apos;s own About box named the program</extracomment>
        <translation>Windows 95 i Teeroll</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is its first line</extracomment>
        <translation>O programie %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teeroll Version 1.0
© 2026 The Teeroll developers</source>
        <translation>Teeroll wersja 1.0
© 2026 Twórcy Teeroll</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="-271"/>
        <source>New Game setup</source>
        <extracomment>A toolbar button&apos;s tooltip, also its name for a screen reader</extracomment>
        <translation>Ustawienia nowej gry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a New Course File</source>
        <translation>Dodaj nowy plik pola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <location filename="../../ui/help/help_key.cpp" line="+25"/>
        <location filename="../../ui/main_window.cpp" line="+3"/>
        <location filename="../../ui/shell_actions.cpp" line="+105"/>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="+3"/>
        <source>Claim a Hand...</source>
        <translation>Zgłoś układ...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the State</source>
        <translation>Powiedz stan gry</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Best Scores...</source>
        <translation>Najlepsze wyniki...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review Game...</source>
        <translation>Przegląd gry...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host Network Game...</source>
        <translation>Utwórz grę sieciową...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join Network Game...</source>
        <translation>Dołącz do gry sieciowej...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/network_game.cpp" line="+57"/>
        <source>Let the Computer Play This Turn</source>
        <extracomment>Offered a minute into a network player&apos;s silent turn; the computer plays it until they are back</extracomment>
        <translation>Niech komputer zagra tę turę</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Computer Plays at Once</source>
        <translation>&amp;Komputer gra od razu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play computer golfers&apos; turns without a pause between steps</source>
        <translation>Rozgrywaj tury golfistów komputerowych bez przerw między krokami</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>O p&amp;rogramie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teeroll &amp;Help</source>
        <translation>Pomoc &amp;Teeroll</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Skróty klawiszowe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Available Poker Hands</source>
        <extracomment>A panel over the category buttons: room for about twenty characters</extracomment>
        <translation>Dostępne układy</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Golf hole</source>
        <translation>Dołek golfowy</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Mark die %1 to roll again, or take the mark away</source>
        <extracomment>A die&apos;s button for a screen reader; %1 is the die&apos;s number</extracomment>
        <translation>Zaznacz kość %1 do ponownego rzutu lub usuń zaznaczenie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die %1 marked to roll again</source>
        <extracomment>A tee under a die, for a screen reader; %1 is the die&apos;s number</extracomment>
        <translation>Kość %1 zaznaczona do ponownego rzutu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hole #</source>
        <extracomment>A small panel before the hole&apos;s number: room for about six characters</extracomment>
        <translation>Dołek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yards</source>
        <extracomment>A small panel before the hole&apos;s yards: room for about six characters</extracomment>
        <translation>Jardy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <source>ROLL DICE</source>
        <translation>RZUĆ</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <source>Accept</source>
        <translation>Przyjmij</translation>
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
        <translation>Suma</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hole:</source>
        <translation>Dołek:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <location filename="../../ui/play_keys.cpp" line="+20"/>
        <source>Roll the dice first.</source>
        <translation>Najpierw rzuć kośćmi.</translation>
    </message>
    <message>
        <location filename="../../ui/shell_actions.cpp" line="-47"/>
        <source>Claim a Hand</source>
        <translation>Zgłoś układ</translation>
    </message>
    <message>
        <location filename="../../ui/render.cpp" line="+47"/>
        <source>%1, made</source>
        <extracomment>A category button for a screen reader once the dice stand: %1 the category</extracomment>
        <translation>%1, trafiony</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, not made</source>
        <translation>%1, nietrafiony</translation>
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
        <translation>Gracz %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>your seat</source>
        <translation>twoje miejsce</translation>
    </message>
    <message>
        <location filename="../../ui/shell_actions.cpp" line="-13"/>
        <source>Main window</source>
        <extracomment>A group of the Keyboard Shortcuts window</extracomment>
        <translation>Okno główne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every window</source>
        <extracomment>A group of the Keyboard Shortcuts window</extracomment>
        <translation>Każde okno</translation>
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
        <translation>Przejdź do następnej lub poprzedniej kontrolki</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space</source>
        <extracomment>The space bar&apos;s key name</extracomment>
        <translation>Spacja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Press the button that has the focus</source>
        <translation>Naciśnij przycisk, który ma fokus</translation>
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
        <translation>Zamknij okno komunikatu lub dialog bez zmian (nie Koniec gry)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Open the help about this window</source>
        <translation>Otwórz pomoc do tego okna</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Go to the next or the previous hand</source>
        <translation>Przejdź do następnego lub poprzedniego układu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stand the dice and claim the hand</source>
        <translation>Przyjmij kości i zgłoś układ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the list without claiming</source>
        <translation>Zamknij listę bez zgłaszania</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The computer golfers cannot read their strategy table: %1.

%2 and %3 play by rule of thumb instead, as %4 does.</source>
        <extracomment>%1 is why; %2, %3 and %4 are the computer golfers&apos; names (&quot;CPU Club&quot;, &quot;CPU Pro&quot;, &quot;CPU Casual&quot;)</extracomment>
        <translation>Golfiści komputerowi nie mogą odczytać swojej tabeli strategii: %1.

%2 i %3 grają zamiast tego na wyczucie, tak jak %4.</translation>
    </message>
    <message>
        <location filename="../../ui/view_menu.cpp" line="+64"/>
        <source>At %1 % Teeroll&apos;s windows would not fit on this screen</source>
        <translation>Przy %1 % okna Teeroll nie zmieszczą się na tym ekranie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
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
        <translation>Powiększ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Actual Size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <location filename="../../ui/network_game.cpp" line="-39"/>
        <source>Host Network Game</source>
        <translation>Utwórz grę sieciową</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Teeroll 1.0 - hosting a network game</source>
        <translation>Teeroll 1.0 - host gry sieciowej</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - waiting for %2</source>
        <extracomment>The window&apos;s title while a network game waits for a player; %1 the title, %2 the player&apos;s name</extracomment>
        <translation>%1 - czekanie na gracza %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Let the Computer Play for %1</source>
        <extracomment>The hand-over item once it may be used; %1 the player&apos;s name</extracomment>
        <translation>Niech komputer gra za gracza %1</translation>
    </message>
</context>
<context>
    <name>teeroll::NetworkPlay</name>
    <message>
        <location filename="../../play/network_game.cpp" line="+156"/>
        <source>%1 has dropped out; the computer plays for %1 until they come back.</source>
        <translation>Gracz %1 wypadł z gry; komputer gra za gracza %1, dopóki ten nie wróci.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+30"/>
        <source>%1 is back.</source>
        <translation>Gracz %1 wrócił do gry.</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The host did not play that: %1.</source>
        <translation>Host nie wykonał tego ruchu: %1.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Too many moves sent while the game was busy.</source>
        <translation>Za dużo ruchów wysłanych, gdy gra była zajęta.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 has not played for a while.</source>
        <translation>Gracz %1 od dłuższego czasu nie gra.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The computer plays for %1 until they play again.</source>
        <translation>Komputer gra za gracza %1, dopóki ten znów nie zagra.</translation>
    </message>
    <message>
        <location filename="../../play/game_controller.cpp" line="+233"/>
        <location filename="../../play/network_game.cpp" line="+31"/>
        <source>Dice verified: every roll of the game was drawn from the links of all the players at the table.</source>
        <translation>Kości sprawdzone: każdy rzut w tej grze wylosowano z ogniw wszystkich graczy przy stole.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the computer plays this seat</source>
        <translation>komputer gra na tym miejscu</translation>
    </message>
    <message>
        <location line="-42"/>
        <location filename="../../play/network_game.cpp" line="+2"/>
        <source>The dice could NOT be verified: %1.</source>
        <translation>NIE udało się sprawdzić kości: %1.</translation>
    </message>
    <message>
        <location filename="../../play/network_game.cpp" line="+19"/>
        <source>Network Game</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game has ended here. Game &gt; Review Game... still shows the game so far.</source>
        <translation>Gra się tu zakończyła. Gra &gt; Przegląd gry... nadal pokazuje dotychczasowy przebieg gry.</translation>
    </message>
    <message>
        <location filename="../../ui/network_game.cpp" line="-10"/>
        <source>Teeroll 1.0 - network game, seat %1</source>
        <translation>Teeroll 1.0 - gra sieciowa, miejsce %1</translation>
    </message>
</context>
<context>
    <name>teeroll::NewGameDialog</name>
    <message>
        <location filename="../../setup/new_game_dialog.cpp" line="+89"/>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Player&apos;s Names</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Imiona graczy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Player %1 name</source>
        <extracomment>For a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Imię gracza %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type of Game to Play</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Rodzaj gry</translation>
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
        <translation>Wybierz pole golfowe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courses</source>
        <translation>Pola</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Played by</source>
        <extracomment>A caption over the seat lists; &amp; marks the access key</extracomment>
        <translation>&amp;Kto gra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Person</source>
        <extracomment>Who plays a seat: a person, or a computer golfer of a strength</extracomment>
        <translation>Osoba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network player</source>
        <translation>Gracz sieciowy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Seat %1 played by</source>
        <extracomment>For a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Kto gra na miejscu %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seat %1 played by %2.</source>
        <extracomment>Announced; %1 is the seat&apos;s number, %2 &quot;Person&quot; or a strength</extracomment>
        <translation>Miejsce %1: %2.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>waiting to join</source>
        <translation>czeka na gracza</translation>
    </message>
</context>
<context>
    <name>teeroll::ReviewWindow</name>
    <message>
        <location filename="../../results/windows/review_window.cpp" line="+39"/>
        <source>No turn finished yet.</source>
        <translation>Żadna tura nie jest jeszcze zakończona.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns of %1, costliest first</source>
        <extracomment>For a screen reader; %1 is a player&apos;s name</extracomment>
        <translation>Tury gracza %1, od najdroższej</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+38"/>
        <source>Review Game</source>
        <translation>Przegląd gry</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seat %1</source>
        <extracomment>A tab&apos;s title for a seat without a name; %1 is its number</extracomment>
        <translation>Miejsce %1</translation>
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
        <translation>Brak przeglądu: brakuje tabeli strategii %1 lub jest uszkodzona.</translation>
    </message>
</context>
<context>
    <name>teeroll::ShortcutsWindow</name>
    <message>
        <location filename="../../ui/help/shortcuts_window.cpp" line="+95"/>
        <source>Open the %1 menu</source>
        <translation>Otwórz menu %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Go to %1</source>
        <translation>Przejdź do: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Key</source>
        <extracomment>Column heads: a key and what it does</extracomment>
        <translation>Klawisz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Does</source>
        <translation>Działanie</translation>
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
        <translation>Host oddał twoje miejsce innemu graczowi.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>game begins</source>
        <translation>gra się zaczyna</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>refused a move from seat %1: %2</source>
        <translation>odrzucono ruch z miejsca %1: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+109"/>
        <source>Too many wrong join codes from this computer. Try again in a minute.</source>
        <translation>Za dużo błędnych kodów dołączenia z tego komputera. Spróbuj ponownie za minutę.</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>%1 connected</source>
        <translation>połączono: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (seat %2, %3)</source>
        <translation>%1 (miejsce %2, %3)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A message was larger than allowed.</source>
        <translation>Wiadomość była większa, niż to dozwolone.</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Your link for throw %1 does not follow the chain you committed to.</source>
        <translation>Twoje ogniwo dla rzutu %1 nie pasuje do łańcucha, do którego się zobowiązałeś.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>chain revealed</source>
        <translation>łańcuch ujawniony</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 turned away: %2</source>
        <translation>odrzucono %1: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many connections from this computer are waiting to join.</source>
        <translation>Zbyt wiele połączeń z tego komputera czeka na dołączenie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Too many connections are waiting to join this game. Try again shortly.</source>
        <translation>Zbyt wiele połączeń czeka na dołączenie do tej gry. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A message was empty (a frame of length 0).</source>
        <translation>Wiadomość była pusta (ramka o długości 0).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many messages in one second.</source>
        <translation>Za dużo wiadomości w ciągu jednej sekundy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A message could not be read: %1.</source>
        <translation>Nie można odczytać wiadomości: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The first message must be a Hello.</source>
        <translation>Pierwszą wiadomością musi być Hello.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 committed a new chain</source>
        <translation>%1 zobowiązał się do nowego łańcucha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no game is in progress</source>
        <translation>żadna gra nie trwa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A %1 message is not a joined player&apos;s to send.</source>
        <translation>Dołączony gracz nie może wysyłać wiadomości %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A second Hello on one connection.</source>
        <translation>Drugie Hello w tym samym połączeniu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This game&apos;s host runs network version %1 of Teeroll and you run version %2. Both need the same version.</source>
        <translation>Host tej gry ma Teeroll w wersji sieciowej %1, a ty w wersji %2. Obie wersje muszą być takie same.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The join code is not this game&apos;s.</source>
        <translation>Ten kod dołączenia nie pasuje do tej gry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A player needs a name.</source>
        <translation>Gracz musi mieć imię.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player named %1 is already in this game.</source>
        <translation>Gracz o imieniu %1 już jest w tej grze.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game has started. Only a player who dropped out can come back, under the same name.</source>
        <translation>Gra już się zaczęła. Wrócić może tylko gracz, który wypadł z gry, pod tym samym imieniem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every network seat of this game is taken.</source>
        <translation>Wszystkie miejsca sieciowe w tej grze są zajęte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 took seat %2</source>
        <translation>%1 zajmuje miejsce %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The player&apos;s computer stopped taking messages.</source>
        <translation>Komputer gracza przestał odbierać wiadomości.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dropped %1: %2</source>
        <translation>rozłączono %1: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>seat %1 is without its player</source>
        <translation>miejsce %1 nie ma gracza</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No Hello within %1 seconds.</source>
        <translation>Brak Hello w ciągu %1 s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing heard for %1 seconds.</source>
        <translation>Brak odzewu od %1 s.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No link for throw %1 came within %2 seconds.</source>
        <translation>Ogniwo dla rzutu %1 nie nadeszło w ciągu %2 s.</translation>
    </message>
</context>
<context>
    <name>teeroll::net::JoinSession</name>
    <message>
        <location filename="../../net/join_session.cpp" line="+19"/>
        <source>The host&apos;s Teeroll closed the connection: the host has left the game.</source>
        <translation>Teeroll hosta zamknął połączenie: host opuścił grę.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No connection to the host: %1.</source>
        <translation>Brak połączenia z hostem: %1.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The host sent a message larger than allowed.</source>
        <translation>Host wysłał wiadomość większą, niż to dozwolone.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+66"/>
        <source>The host sent a message that could not be read: %1.</source>
        <translation>Host wysłał wiadomość, której nie można odczytać: %1.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>The host sent an empty message (a frame of length 0).</source>
        <translation>Host wysłał pustą wiadomość (ramkę o długości 0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The host welcomed this player twice.</source>
        <translation>Host dwukrotnie przywitał tego gracza.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host sent a %1 before welcoming this player.</source>
        <translation>Host wysłał %1, zanim przywitał tego gracza.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host changed its promise for the dice.</source>
        <translation>Host zmienił swoje zobowiązanie co do kości.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host left this player&apos;s chain out of the dice.</source>
        <translation>Host pominął łańcuch tego gracza przy kościach.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The host announced a throw out of order.</source>
        <translation>Host ogłosił rzut poza kolejnością.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The host revealed its chain before the game.</source>
        <translation>Host ujawnił swój łańcuch przed grą.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end of the host&apos;s chain does not lead to its links</source>
        <translation>koniec łańcucha hosta nie prowadzi do jego ogniw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a throw was never shown in the game</source>
        <translation>jeden rzut nigdy nie pojawił się w grze</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>a change before any snapshot</source>
        <translation>zmiana przed jakimkolwiek stanem gry</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The host sent a %1, which is not the host&apos;s to send.</source>
        <translation>Host wysłał %1, a tego host wysyłać nie może.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the player at seat %1</source>
        <extracomment>Who sent a link, when the player has no name</extracomment>
        <translation>gracz na miejscu %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host sent the links of a throw it did not announce.</source>
        <translation>Host wysłał ogniwa rzutu, którego nie ogłosił.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host drew throw %1 without its own link.</source>
        <translation>Host wylosował rzut %1 bez własnego ogniwa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host&apos;s link for throw %1 does not follow the chain it committed to: the dice cannot be trusted.</source>
        <translation>Ogniwo hosta dla rzutu %1 nie pasuje do łańcucha, do którego się zobowiązał: kościom nie można ufać.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The link %1 sent for throw %2 does not follow the chain they committed to: the dice cannot be trusted.</source>
        <translation>Ogniwo wysłane dla rzutu %2 (%1) nie pasuje do obiecanego łańcucha: kościom nie można ufać.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host left this player&apos;s link out of throw %1.</source>
        <translation>Host pominął ogniwo tego gracza w rzucie %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The dice are not what the players&apos; links threw: %1.</source>
        <translation>Kości nie są tym, co wyrzuciły ogniwa graczy: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A roll was made without every player&apos;s link: hole %1, roll %2.</source>
        <translation>Rzucono bez ogniw wszystkich graczy: dołek %1, rzut %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host did not answer within %1 seconds.</source>
        <translation>Host nie odpowiedział w ciągu %1 s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing has come from the host for %1 seconds: the host&apos;s Teeroll or the network has gone.</source>
        <translation>Od %1 s nic nie przyszło od hosta: Teeroll hosta lub sieć przestały działać.</translation>
    </message>
</context>
</TS>
