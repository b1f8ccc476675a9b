<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BestScores</name>
    <message>
        <location filename="../../results/windows/best_scores_view.cpp" line="+23"/>
        <source>Best Scores, %1.</source>
        <extracomment>For a screen reader; %1 is the course file&apos;s name</extracomment>
        <translation>Mejores resultados, %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: Player %2, Score %3.</source>
        <extracomment>For a screen reader: one row of the best scores; %1 its place, %2 a name, %3 a score</extracomment>
        <translation>%1: jugador %2, resultado %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No scores.</source>
        <translation>No hay resultados.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The best scores file could not be read.</source>
        <translation>No se pudo leer el archivo de mejores resultados.</translation>
    </message>
    <message>
        <location filename="../../results/windows/best_scores_view.h" line="+32"/>
        <source>You must first start a game.</source>
        <translation>Primero tienes que empezar una partida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File was not found. You have not played a complete game. No best scores have been recorded.</source>
        <translation>No se encontró el archivo. No has jugado ninguna partida completa. No hay mejores resultados registrados.</translation>
    </message>
</context>
<context>
    <name>BestScoresFile</name>
    <message>
        <location filename="../../results/best_scores.cpp" line="+69"/>
        <source>Line %1 of the best scores file &quot;%2&quot; is not a quoted name, a comma and a total.</source>
        <extracomment>%1 is a line&apos;s number, %2 a file&apos;s path</extracomment>
        <translation>La línea %1 del archivo de mejores resultados «%2» no es un nombre entre comillas, una coma y un total.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The best scores file &quot;%1&quot; holds more than %n record(s).</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>
            <numerusform>El archivo de mejores resultados «%1» contiene más de %n registro.</numerusform>
            <numerusform>El archivo de mejores resultados «%1» contiene más de %n registros.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The best scores file &quot;%1&quot; was not found.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>No se encontró el archivo de mejores resultados «%1».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read the best scores file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>No se puede leer el archivo de mejores resultados «%1»</translation>
    </message>
    <message>
        <location filename="../../results/record_scores.cpp" line="+58"/>
        <source>Cannot save the best scores in &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>No se pueden guardar los mejores resultados en «%1»</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot save the best scores in &quot;%1&quot;: another copy of Teeroll kept them busy for too long. The scores of this game were not saved.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>No se pueden guardar los mejores resultados en «%1»: otra copia de Teeroll mantuvo ocupado el archivo demasiado tiempo. Los resultados de esta partida no se guardaron.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 The scores of this game were not saved.</source>
        <extracomment>%1 is why the best scores file could not be read, a whole sentence</extracomment>
        <translation>%1 Los resultados de esta partida no se guardaron.</translation>
    </message>
</context>
<context>
    <name>CourseEditor</name>
    <message>
        <location filename="../../courses/editor/course_entry.cpp" line="+53"/>
        <source>%1 You must fill in the specifications for ALL Holes before continuing.</source>
        <translation>%1 Debes rellenar los datos de TODOS los hoyos antes de continuar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This information can be found on your scorecard.</source>
        <translation>Estos datos figuran en tu tarjeta de resultados.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing Holes Par information.</source>
        <translation>Falta el par de algún hoyo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holes Par Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>¡Error en el par de los hoyos!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Missing yardage information.</source>
        <translation>Faltan yardas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yardage Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>¡Error en las yardas!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the par and yards as found on your scorecard. Press the TAB key between entries. The program will cycle through each category completely before moving on to the next.</source>
        <translation>Introduce el par y las yardas tal como figuran en tu tarjeta. Pulsa la tecla TABULADOR entre un dato y otro. El programa recorre cada categoría completa antes de pasar a la siguiente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How to Enter Scorecard Data</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Cómo introducir los datos de la tarjeta</translation>
    </message>
    <message>
        <location filename="../../courses/editor/course_editor.cpp" line="+227"/>
        <location filename="../../courses/editor/course_entry.cpp" line="-24"/>
        <source>Unable to create a New Course file.</source>
        <translation>No se pudo crear el archivo del nuevo campo.</translation>
    </message>
</context>
<context>
    <name>CourseFile</name>
    <message>
        <location filename="../../courses/course_file.cpp" line="+97"/>
        <source>The course file &quot;%1&quot; ends before the yards of hole %2: a course file holds its name and then the par and yards of 18 holes.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number</extracomment>
        <translation>El archivo de campo «%1» termina antes de las yardas del hoyo %2: un archivo de campo contiene su nombre y después el par y las yardas de 18 hoyos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course file &quot;%1&quot; ends before the par of hole %2: a course file holds its name and then the par and yards of 18 holes.</source>
        <translation>El archivo de campo «%1» termina antes del par del hoyo %2: un archivo de campo contiene su nombre y después el par y las yardas de 18 hoyos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course file &quot;%1&quot; gives %2 as the yards of hole %3: numbers in a course file must lie between -32768 and 32767.</source>
        <extracomment>%1 is a file&apos;s path, %2 the text found in the file, %3 a hole&apos;s number</extracomment>
        <translation>El archivo de campo «%1» da %2 como yardas del hoyo %3: los números de un archivo de campo deben estar entre -32768 y 32767.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course file &quot;%1&quot; gives %2 as the par of hole %3: numbers in a course file must lie between -32768 and 32767.</source>
        <translation>El archivo de campo «%1» da %2 como par del hoyo %3: los números de un archivo de campo deben estar entre -32768 y 32767.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The course file &quot;%1&quot; is too large.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>El archivo de campo «%1» es demasiado grande.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open the course file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>No se puede abrir el archivo de campo «%1»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: its name holds control characters.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>El archivo de campo «%1» no es un campo jugable: su nombre contiene caracteres de control.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: the par of hole %2 is %3, and a par must lie between %4 and %5.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number, %3 its par, %4 and %5 the lowest and highest par</extracomment>
        <translation>El archivo de campo «%1» no es un campo jugable: el par del hoyo %2 es %3, y el par debe estar entre %4 y %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: the yards of hole %2 are %3, and yards must lie between %4 and %5.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number, %3 its yards, %4 and %5 the fewest and most yards</extracomment>
        <translation>El archivo de campo «%1» no es un campo jugable: el hoyo %2 tiene %3 yardas, y las yardas deben estar entre %4 y %5.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot write the course file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the reason follows after a colon</extracomment>
        <translation>No se puede escribir el archivo de campo «%1»</translation>
    </message>
</context>
<context>
    <name>DiceCheck</name>
    <message>
        <location filename="../../net/fair_dice.cpp" line="+81"/>
        <source>hole %1, %2</source>
        <extracomment>Where a network game&apos;s dice check failed: %1 is the hole, %2 the player&apos;s name</extracomment>
        <translation>hoyo %1, %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, roll %2: other dice were thrown than every player was told</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3)</extracomment>
        <translation>%1, tirada %2: se lanzaron otros dados que los anunciados a todos los jugadores</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>turn %1 is not the turn the rules give</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 counts the turns of the game</extracomment>
        <translation>el turno %1 no es el que dan las reglas</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>%1, roll %2: die %3 is not what the seed throws</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3), %3 the die&apos;s place (1 to 5)</extracomment>
        <translation>%1, tirada %2: el dado %3 no es lo que tira la semilla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, roll %2: dice %3 are not what the seed throws</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3), %3 lists the dice by their places, e.g. &quot;2, 5&quot;</extracomment>
        <translation>%1, tirada %2: los dados %3 no son lo que tira la semilla</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1: the chance target is not what the seed draws</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 says where</extracomment>
        <translation>%1: el objetivo de la tirada de azar no es lo que saca la semilla</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1, roll %2 was not drawn from every player&apos;s links</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3)</extracomment>
        <translation>%1, la tirada %2 no salió de los eslabones de todos los jugadores</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the recorded turn breaks the rules</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 says where</extracomment>
        <translation>%1: el turno registrado incumple las reglas</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <location filename="../../results/end_of_game_results.cpp" line="+67"/>
        <source>The scores of this game could not be recorded: no course file has been chosen.</source>
        <translation>No se pudieron registrar los resultados de esta partida: no se ha elegido ningún archivo de campo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The scores of this game could not be recorded in the best scores.</source>
        <translation>No se pudieron registrar los resultados de esta partida en los mejores resultados.</translation>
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
        <translation>%1: no se puede escribir en la carpeta «%2»: %3</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../../engine/claim.cpp" line="+17"/>
        <location filename="../../engine/roll_cycle.cpp" line="+13"/>
        <source>You must ROLL THE DICE first!</source>
        <extracomment>The same words as the roll&apos;s message; &quot;No Cheating!&quot; is the box&apos;s title</extracomment>
        <translation>¡Primero tienes que TIRAR LOS DADOS!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../engine/roll_cycle.cpp" line="+2"/>
        <source>No Cheating!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>¡Nada de trampas!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on ACCEPT DICE first.</source>
        <translation>Primero pulsa ACEPTAR DADOS.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on ACCEPT first.</source>
        <translation>Primero pulsa ACEPTAR.</translation>
    </message>
    <message>
        <location filename="../../engine/game.cpp" line="+24"/>
        <location line="+47"/>
        <location filename="../../ui/main_window.cpp" line="+208"/>
        <source>Sounds On</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../engine/rotation.cpp" line="+18"/>
        <location filename="../../ui/main_window.cpp" line="+122"/>
        <source>Roll&apos;s Left = 3</source>
        <translation>Quedan 3 tiradas</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sounds Off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <location filename="../../engine/hint.cpp" line="+70"/>
        <location filename="../../engine/roll_cycle.cpp" line="-3"/>
        <source>To begin choose SETUP from GAME Menu.</source>
        <translation>Para empezar, elige NUEVA PARTIDA en el menú JUEGO.</translation>
    </message>
    <message>
        <location filename="../../engine/roll_cycle.cpp" line="+4"/>
        <source>You have no more rolls this turn!  Select a Poker Hand</source>
        <translation>¡No te quedan tiradas en este turno!  Elige una jugada de póker</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../ui/main_window.cpp" line="-9"/>
        <source>Choose a Poker hand</source>
        <translation>Elige una jugada</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../ui/main_window.cpp" line="-2"/>
        <source>Die Total = %1</source>
        <extracomment>%1 is the sum of the dice after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Suma = %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../ui/main_window.cpp" line="+1"/>
        <source>Chance Roll = %1</source>
        <extracomment>%1 is the turn&apos;s chance target after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Objetivo = %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../ui/main_window.cpp" line="+10"/>
        <source>Rolls Left = 2</source>
        <translation>Quedan 2 tiradas</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../ui/main_window.cpp" line="+1"/>
        <source>Roll&apos;s Left = 1</source>
        <translation>Queda 1 tirada</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/main_window.cpp" line="+0"/>
        <source>No more Rolls!</source>
        <translation>¡Sin más tiradas!</translation>
    </message>
</context>
<context>
    <name>GolfBall</name>
    <message>
        <location filename="../../kit/ball_words.cpp" line="+66"/>
        <source>For The</source>
        <extracomment>On the golf ball beside ROLL DICE, above the large word: &quot;For The&quot; BIRDIE. About nine characters fit.</extracomment>
        <translation>Para</translation>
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
        <translation>Unos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two&apos;s</source>
        <translation>Doses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three&apos;s</source>
        <translation>Treses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four&apos;s</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five&apos;s</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six&apos;s</source>
        <translation>Seises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Pair</source>
        <translation>1 Pareja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Pair</source>
        <translation>2 Parejas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Stght</source>
        <translation>Esc. menor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Stght</source>
        <translation>Esc. mayor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixd House</source>
        <translation>Full mixto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll ???</source>
        <translation>Tirada ???</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4/Kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5/Kind</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Royal Flush</source>
        <translation>Esc. real</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 One&apos;s needed. A Double Bogey!</source>
        <extracomment>The message when a claimed hand is missed</extracomment>
        <translation>Hacían falta 3 unos. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Two&apos;s needed. A Double Bogey!</source>
        <translation>Hacían falta 3 doses. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Three&apos;s needed. A Double Bogey!</source>
        <translation>Hacían falta 3 treses. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Four&apos;s needed. A Double Bogey!</source>
        <translation>Hacían falta 3 cuatros. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Five&apos;s needed. A Double Bogey!</source>
        <translation>Hacían falta 3 cincos. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Six&apos;s needed. A Double Bogey!</source>
        <translation>Hacían falta 3 seises. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Pair. A Double Bogey!</source>
        <translation>Sin pareja. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Two Pair. A Double Bogey!</source>
        <translation>Sin doble pareja. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Flush. A Double Bogey!</source>
        <translation>Sin color. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Low Straight. A Double Bogey!</source>
        <translation>Sin escalera menor. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No High Straight. A Double Bogey!</source>
        <translation>Sin escalera mayor. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Full House. A Double Bogey!</source>
        <translation>Sin full. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Mixed House. A Double Bogey!</source>
        <translation>Sin full mixto. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll did not match Chance. A Double Bogey!</source>
        <translation>La tirada no sumó el número de azar. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 3 of a Kind. A Double Bogey!</source>
        <translation>Sin trío. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 4 of a Kind. A Double Bogey!</source>
        <translation>Sin póker. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 5 of a Kind. A Double Bogey!</source>
        <translation>Sin repóker. ¡Doble bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Royal Flush. A Double Bogey!</source>
        <translation>Sin escalera real. ¡Doble bogey!</translation>
    </message>
    <message>
        <location filename="../../engine/move_text.cpp" line="+14"/>
        <source>Roll %1</source>
        <extracomment>The chance button&apos;s caption once the turn&apos;s target is drawn; %1 is the target after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Tirada%1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../../ui/help/show_help.cpp" line="+53"/>
        <source>Teeroll Help not available</source>
        <translation>La ayuda de Teeroll no está disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeroll.HLP not found in your path.</source>
        <translation>No se encuentra Teeroll.HLP en tu ruta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows searches your PATH environment variable for help files, so you need to copy Teeroll.HLP to a directory included in your PATH if you wish to obtain help while running TEEROLL.</source>
        <translation>Windows busca los archivos de ayuda en la variable de entorno PATH, así que debes copiar Teeroll.HLP a una carpeta incluida en tu PATH si quieres tener ayuda mientras juegas a TEEROLL.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <location filename="../../engine/hint.cpp" line="-32"/>
        <source>Expected strokes over par for the rest of the game: %1</source>
        <extracomment>%1 is a signed number with two decimals, as in &quot;+3.25&quot;</extracomment>
        <translation>Golpes sobre par esperados en el resto de la partida: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Best for the skins: %1.</source>
        <extracomment>%1 is a move, as in &quot;Roll die 2 again&quot;</extracomment>
        <translation>Lo mejor para los skins: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skins at stake on this hole: %1</source>
        <extracomment>%1 is a number of skins</extracomment>
        <translation>Skins en juego en este hoyo: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It is also the best move for strokes alone.</source>
        <translation>También es la mejor jugada contando solo los golpes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For strokes alone: %1, %2 strokes fewer.</source>
        <extracomment>%1 is a move, %2 a number with two decimals</extracomment>
        <translation>Contando solo los golpes: %1, %2 golpes menos.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The hint needs a roll first: click ROLL DICE.</source>
        <translation>La pista necesita una tirada antes: pulsa TIRAR.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No hint: the strategy table %1 is missing or damaged.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>No hay pista: la tabla de estrategia %1 falta o está dañada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No hint for these dice.</source>
        <translation>No hay pista para estos dados.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Best: %1.</source>
        <extracomment>%1 is a move, as in &quot;Roll die 2 again&quot;</extracomment>
        <translation>Lo mejor: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no other choice.</source>
        <translation>No hay otra opción.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Equally good: %1.</source>
        <extracomment>%1 is a move</extracomment>
        <translation>Igual de buena: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Second best: %1, %2 strokes more.</source>
        <extracomment>%1 is a move, %2 a number with two decimals</extracomment>
        <translation>Segunda mejor: %1, %2 golpes más.</translation>
    </message>
</context>
<context>
    <name>MessageCheck</name>
    <message>
        <location filename="../../net/protocol.cpp" line="+59"/>
        <source>a number in the snapshot is out of range</source>
        <translation>un número del estado de la partida está fuera de rango</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a yes/no field in the snapshot is neither</source>
        <translation>un campo sí/no del estado de la partida no es ni lo uno ni lo otro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a text field in the snapshot is not text</source>
        <translation>un campo de texto del estado de la partida no es texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a text in the snapshot is longer than allowed</source>
        <translation>un texto del estado de la partida es más largo de lo permitido</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a die picture in the snapshot does not exist</source>
        <translation>una imagen de dado del estado de la partida no existe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the snapshot has fields missing</source>
        <translation>al estado de la partida le faltan campos</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>the field &quot;%1&quot; is not a number in range</source>
        <translation>el campo «%1» no es un número dentro del rango</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the field &quot;%1&quot; is not text</source>
        <translation>el campo «%1» no es texto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the field &quot;%1&quot; is too long</source>
        <translation>el campo «%1» es demasiado largo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the field &quot;%1&quot; holds control characters</source>
        <translation>el campo «%1» contiene caracteres de control</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; holds invisible formatting characters</source>
        <translation>el campo «%1» contiene caracteres de formato invisibles</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; has the wrong size</source>
        <translation>el campo «%1» tiene un tamaño incorrecto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; is not a list of the right length</source>
        <translation>el campo «%1» no es una lista de la longitud correcta</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a part of the snapshot is not a list</source>
        <translation>una parte del estado de la partida no es una lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the snapshot has fields to spare</source>
        <translation>al estado de la partida le sobran campos</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>a message of no known kind</source>
        <translation>un mensaje de tipo desconocido</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the field &quot;%1&quot; holds a share of the wrong size</source>
        <translation>el campo «%1» contiene una parte secreta de tamaño incorrecto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the field &quot;%1&quot; is not yes or no</source>
        <translation>el campo «%1» no es ni sí ni no</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the field &quot;%1&quot; is not a list of turns</source>
        <translation>el campo «%1» no es una lista de turnos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; holds a turn that is not one</source>
        <translation>el campo «%1» contiene un turno que no es válido</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the field &quot;%1&quot; is not a list of places and values</source>
        <translation>el campo «%1» no es una lista de posiciones y valores</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; holds a place out of order or past the snapshot</source>
        <translation>el campo «%1» contiene una posición fuera de orden o más allá del estado de la partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the field &quot;%1&quot; holds a value of no field&apos;s type</source>
        <translation>el campo «%1» contiene un valor que no es de ningún tipo de campo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the field &quot;%1&quot; holds a link of the wrong size</source>
        <translation>el campo «%1» contiene un eslabón de tamaño erróneo</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>bytes that are not CBOR</source>
        <translation>bytes que no son CBOR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes after the message</source>
        <translation>bytes después del mensaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a message that is not a map</source>
        <translation>un mensaje que no es un mapa</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a change past the snapshot</source>
        <translation>un cambio más allá del estado de la partida</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a change that breaks the snapshot: %1</source>
        <extracomment>%1 says what is wrong with the snapshot the change would make</extracomment>
        <translation>un cambio que rompe el estado de la partida: %1</translation>
    </message>
</context>
<context>
    <name>MoveRefused</name>
    <message>
        <location filename="../../net/play_rules.cpp" line="+15"/>
        <source>no game is in progress</source>
        <extracomment>Why the host refuses a joined player&apos;s move</extracomment>
        <translation>no hay ninguna partida en curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the seat does not play in this game</source>
        <translation>ese puesto no juega en esta partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not this player&apos;s turn</source>
        <translation>no es el turno de este jugador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>this move takes no die or category</source>
        <translation>esta jugada no lleva dado ni categoría</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such die</source>
        <translation>ese dado no existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such category</source>
        <translation>esa categoría no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this player has already used that category</source>
        <translation>este jugador ya ha usado esa categoría</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such move</source>
        <translation>esa jugada no existe</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <location filename="../../engine/move_text.cpp" line="+9"/>
        <source>all five dice</source>
        <extracomment>Part of a move in the Hint and the review: &quot;roll all five dice again&quot;</extracomment>
        <translation>los cinco dados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die %1</source>
        <extracomment>Part of a move: &quot;roll die 2 again&quot;; %1 is the die&apos;s number</extracomment>
        <translation>el dado %1</translation>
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
        <translation>los dados %1 y %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll again with no die marked</source>
        <extracomment>A move in the Hint and the review, within a sentence</extracomment>
        <translation>volver a tirar sin marcar ningún dado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>roll %1 again</source>
        <extracomment>A move; %1 is &quot;die 2&quot;, &quot;dice 1 and 3&quot; or &quot;all five dice&quot;</extracomment>
        <translation>volver a tirar %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>claim &quot;%1&quot;</source>
        <extracomment>Moves in the Hint and the review; %1 is a category button&apos;s caption</extracomment>
        <translation>anotar «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>claim &quot;%1&quot; (a double bogey)</source>
        <translation>anotar «%1» (un doble bogey)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accept and claim &quot;%1&quot;</source>
        <translation>aceptar y anotar «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accept and claim &quot;%1&quot; (a double bogey)</source>
        <translation>aceptar y anotar «%1» (un doble bogey)</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <location filename="../../setup/new_game_setup.cpp" line="+12"/>
        <source>You need two or more players to play Skins.</source>
        <translation>Para jugar a skins hacen falta dos jugadores o más.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have entered NO players names</source>
        <translation>No has escrito el nombre de NINGÚN jugador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not selected a course to play. Click on the name of the course from the list below.</source>
        <translation>No has elegido ningún campo. Pulsa el nombre de un campo en la lista de abajo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beginner</source>
        <extracomment>A computer golfer&apos;s strength in the New Game dialog&apos;s &quot;Played by&quot; list and in its name (&quot;CPU Pro&quot;)</extracomment>
        <translation>Novato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Casual</source>
        <translation>Casual</translation>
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
        <translation>No se puede leer el archivo de campo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../../engine/review_text.cpp" line="-18"/>
        <source>%1 stroke</source>
        <extracomment>%1 is always 1.00</extracomment>
        <translation>%1 golpe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 strokes</source>
        <extracomment>%1 is a number with two decimals, never 1.00</extracomment>
        <translation>%1 golpes</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n hole(s)</source>
        <translation>
            <numerusform>%n hoyo</numerusform>
            <numerusform>%n hoyos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 grey</source>
        <extracomment>A die: its value and colour</extracomment>
        <translation>%1 gris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 teal</source>
        <extracomment>A die: its value and colour</extracomment>
        <translation>%1 turquesa</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rolled again with no die marked</source>
        <translation>Volvió a tirar sin marcar ningún dado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolled %1 again</source>
        <translation>Volvió a tirar %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Accepted and claimed &quot;%1&quot;</source>
        <extracomment>What the player did; %1 is a category button&apos;s caption</extracomment>
        <translation>Aceptó y anotó «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accepted and claimed &quot;%1&quot; (a double bogey)</source>
        <translation>Aceptó y anotó «%1» (un doble bogey)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claimed &quot;%1&quot;</source>
        <translation>Anotó «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claimed &quot;%1&quot; (a double bogey)</source>
        <translation>Anotó «%1» (un doble bogey)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2 lost against perfect play in %3.</source>
        <extracomment>%1 is a player&apos;s name, %2 a number of strokes (&quot;2.50 strokes&quot;), %3 a number of holes (&quot;18 holes&quot;)</extracomment>
        <translation>%1: %2 perdidos frente al juego perfecto en %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expected at the start: %1 over par. Scored: %2 over par in %3, with %4 expected for the %5 left.</source>
        <extracomment>%1 and %2 are signed numbers, %3 a number of holes (&quot;9 holes&quot;), %4 a signed number, %5 the number of holes left</extracomment>
        <translation>Esperado al inicio: %1 sobre par. Resultado: %2 sobre par en %3, con %4 esperado para los %5 restantes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expected at the start: %1 over par. Scored: %2 over par.</source>
        <extracomment>%1 and %2 are signed numbers</extracomment>
        <translation>Esperado al inicio: %1 sobre par. Resultado: %2 sobre par.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Of the difference, %1 came from play and %2 from the dice.</source>
        <extracomment>%1 is a number with two decimals, %2 a signed one</extracomment>
        <translation>De la diferencia, %1 se debió al juego y %2 a los dados.</translation>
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
        <translation>Hoyo %1 (par %2): %3 perdidos. Resultado %4 (%5) con «%6».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole %1 (par %2): %3 lost. Scored %4 (%5) with &quot;%6&quot;, missed.</source>
        <translation>Hoyo %1 (par %2): %3 perdidos. Resultado %4 (%5) con «%6», fallada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Roll %1: %2.</source>
        <extracomment>%1 is the roll&apos;s number, %2 the dice (&quot;3 grey, 5 teal, ...&quot;)</extracomment>
        <translation>Tirada %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Best.</source>
        <extracomment>%1 is what the player did</extracomment>
        <translation>%1. Lo mejor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Best: %2, which would have saved %3.</source>
        <extracomment>%1 is what the player did, %2 the best move, %3 strokes (&quot;0.50 strokes&quot;)</extracomment>
        <translation>%1. Lo mejor: %2, que habría ahorrado %3.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../../ui/spoken_names.cpp" line="+20"/>
        <source>%1, grey</source>
        <extracomment>A die&apos;s face for a screen reader: its value and colour</extracomment>
        <translation>%1, gris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, teal</source>
        <extracomment>A die&apos;s face for a screen reader: its value and colour</extracomment>
        <translation>%1, turquesa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hole %1</source>
        <extracomment>A scorecard column for a screen reader; %1 is the hole&apos;s number</extracomment>
        <translation>hoyo %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in</source>
        <extracomment>Scorecard columns for a screen reader: the sums of holes 1 to 9, 10 to 18 and all</extracomment>
        <translation>ida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>out</source>
        <translation>vuelta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die %1: %2</source>
        <extracomment>A die&apos;s button for a screen reader: %1 its number, %2 its face (&quot;3, grey&quot;) or &quot;not rolled&quot;</extracomment>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not rolled</source>
        <translation>sin tirar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For the birdie</source>
        <extracomment>The ball picture for a screen reader: what the next roll plays for</extracomment>
        <translation>A por el birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the par</source>
        <translation>A por el par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the bogey</source>
        <translation>A por el bogey</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Golf ball</source>
        <translation>Bola de golf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2: %3, skin won</source>
        <extracomment>A scorecard cell for a screen reader: %1 the row (a player or &quot;Par&quot;), %2 the column, %3 the value</extracomment>
        <translation>%1, %2: %3, skin ganado</translation>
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
        <translation>Jugador %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 grey</source>
        <extracomment>A die as a screen reader says it: its value and colour</extracomment>
        <translation>%1 gris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 teal</source>
        <extracomment>A die as a screen reader says it: its value and colour</extracomment>
        <translation>%1 turquesa</translation>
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
        <translation>dado %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dice %1 and %2</source>
        <extracomment>%1 is one die&apos;s number or a list of them, %2 the last number</extracomment>
        <translation>dados %1 y %2</translation>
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
        <translation>doble bogey</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n stroke(s)</source>
        <translation>
            <numerusform>%n golpe</numerusform>
            <numerusform>%n golpes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not made, double bogey</source>
        <translation>no conseguida, doble bogey</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>made on the first roll, birdie</source>
        <translation>conseguida en la primera tirada, birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the second roll, par</source>
        <translation>conseguida en la segunda tirada, par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the third roll, bogey</source>
        <translation>conseguida en la tercera tirada, bogey</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>level par</source>
        <translation>al par</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n over par</source>
        <translation>
            <numerusform>%n sobre par</numerusform>
            <numerusform>%n sobre par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n under par</source>
        <translation>
            <numerusform>%n bajo par</numerusform>
            <numerusform>%n bajo par</numerusform>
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
        <translation>Juega %1, hoyo %2, par %3.</translation>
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
        <translation>Escalera menor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Straight</source>
        <translation>Escalera mayor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed House</source>
        <translation>Full mixto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance Roll</source>
        <extracomment>The chance category before its target is drawn; the button then shows &quot;Roll ???&quot;</extracomment>
        <translation>Tirada de azar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance Roll of %1</source>
        <extracomment>%1 is the turn&apos;s chance target</extracomment>
        <translation>Tirada de azar de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 of a Kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 of a Kind</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: made, %2, %3</source>
        <extracomment>A claim as the list offers it: %1 a category, %2 &quot;birdie&quot; ... &quot;double bogey&quot;, %3 &quot;4 strokes&quot;</extracomment>
        <translation>%1: conseguida, %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not made, %2, %3</source>
        <translation>%1: no conseguida, %2, %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No game. Control+N starts a new game.</source>
        <translation>No hay partida. Control+N empieza una partida nueva.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Hole %1, par %2, %n yard(s).</source>
        <extracomment>%1 a hole&apos;s number, %2 its par, %n its yards</extracomment>
        <translation>
            <numerusform>Hoyo %1, par %2, %n yarda.</numerusform>
            <numerusform>Hoyo %1, par %2, %n yardas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%1 wins %n skins, holes %2 to %3.</source>
        <translation>
            <numerusform>%1 gana %n skin, hoyos %2 a %3.</numerusform>
            <numerusform>%1 gana %n skins, hoyos %2 a %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-67"/>
        <source>%1 to play.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Juega %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dice: %1.</source>
        <extracomment>%1 lists the dice: &quot;3 grey, 5 teal, ...&quot;</extracomment>
        <translation>Dados: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+89"/>
        <source>%1 marked to roll again.</source>
        <extracomment>%1 is &quot;Die 3&quot; or &quot;Dice 2 and 4&quot;</extracomment>
        <translation>%1: para volver a tirar.</translation>
    </message>
    <message numerus="yes">
        <location line="-76"/>
        <source>Score: %1, %2, after %n hole(s).</source>
        <extracomment>%1 is &quot;40 strokes&quot;, %2 &quot;3 over par&quot; or &quot;level par&quot;; %n counts the holes played</extracomment>
        <translation>
            <numerusform>Resultado: %1, %2, tras %n hoyo.</numerusform>
            <numerusform>Resultado: %1, %2, tras %n hoyos.</numerusform>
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
        <translation>%1 gana el skin del hoyo %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nobody wins hole %1 outright: its skin carries over.</source>
        <extracomment>%1 is a hole&apos;s number</extracomment>
        <translation>Nadie gana el hoyo %1 en solitario: su skin se acumula.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 rolled %2. %3</source>
        <extracomment>%1 is a player&apos;s name, %2 the dice (&quot;3 grey, 5 teal, ...&quot;), %3 the rolls left as the window shows them (&quot;Rolls Left = 2&quot;)</extracomment>
        <translation>%1 tiró %2. %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 accepts the dice, for the birdie. Choose a Poker hand.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 acepta los dados, a por el birdie. Elige una jugada de póker.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 accepts the dice, for the par. Choose a Poker hand.</source>
        <translation>%1 acepta los dados, a por el par. Elige una jugada de póker.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 accepts the dice, for the bogey. Choose a Poker hand.</source>
        <translation>%1 acepta los dados, a por el bogey. Elige una jugada de póker.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 not marked.</source>
        <extracomment>%1 is &quot;Die 3&quot; or &quot;Dice 2 and 4&quot;</extracomment>
        <translation>%1: sin marcar.</translation>
    </message>
</context>
<context>
    <name>StrategyTable</name>
    <message>
        <location filename="../../engine/solver/strategy_table.cpp" line="+96"/>
        <source>not a strategy table</source>
        <translation>no es una tabla de estrategia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strategy table version %1 is not %2</source>
        <extracomment>%1 is the file&apos;s version, %2 the one the program reads</extracomment>
        <translation>la versión %1 de la tabla de estrategia no es la %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>strategy table holds %1 values, not 262144</source>
        <extracomment>%1 is a count of values</extracomment>
        <translation>la tabla de estrategia contiene %1 valores, no 262144</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strategy table has an unknown rule %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>la tabla de estrategia tiene una regla desconocida %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>strategy table is %1 bytes long, not %2</source>
        <extracomment>%1 and %2 are sizes in bytes</extracomment>
        <translation>la tabla de estrategia ocupa %1 bytes, no %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>strategy table checksum does not match</source>
        <translation>la suma de control de la tabla de estrategia no coincide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>strategy table value %1 is not a number</source>
        <extracomment>%1 is a value&apos;s place in the table</extracomment>
        <translation>el valor %1 de la tabla de estrategia no es un número</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>strategy table gives a finished game a value</source>
        <translation>la tabla de estrategia da un valor a una partida terminada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot read %1</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>no se puede leer %1</translation>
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
        <translation>no se puede abrir %1</translation>
    </message>
</context>
<context>
    <name>teeroll::BestScoresWindow</name>
    <message>
        <location filename="../../results/windows/best_scores_window.cpp" line="+42"/>
        <source>Best Scores</source>
        <translation>Mejores resultados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Player</source>
        <extracomment>A column head over the names, led by a blank</extracomment>
        <translation> Jugador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score</source>
        <extracomment>A column head over numbers of three digits: room for about five characters</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>teeroll::ClaimList</name>
    <message>
        <location filename="../../ui/claim_list.cpp" line="+13"/>
        <source>Claim a Hand</source>
        <extracomment>The claim list&apos;s name for screen readers</extracomment>
        <translation>Anotar una jugada</translation>
    </message>
</context>
<context>
    <name>teeroll::CourseEditor</name>
    <message>
        <location filename="../../courses/editor/course_editor.cpp" line="-149"/>
        <source>Create a NEW COURSE File</source>
        <translation>Crear un archivo de CAMPO NUEVO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Course Files (*.gpf)</source>
        <extracomment>The save dialog&apos;s filter; keep &quot;(*.gpf)&quot; as it is</extracomment>
        <translation>Archivos de campo (*.gpf)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New Course Information</source>
        <translation>Datos del campo nuevo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Golf Course Name:</source>
        <extracomment>A caption left of the name box, on two lines of about ten characters</extracomment>
        <translation>Nombre del campo:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Golf Course Name</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter Par and  Yardage for each Hole</source>
        <translation>Indica el par y las yardas de cada hoyo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>In</source>
        <comment>the sum of holes 1 to 9</comment>
        <translation>Ida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out</source>
        <comment>the sum of holes 10 to 18</comment>
        <translation>Vuelta</translation>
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
        <translation>Yardas:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hole %1 par</source>
        <extracomment>For a screen reader: a box of the grid; %1 is the hole&apos;s number</extracomment>
        <translation>Par del hoyo %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hole %1 yards</source>
        <translation>Yardas del hoyo %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Par of holes 1 to 9</source>
        <translation>Par de los hoyos 1 a 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yards of holes 1 to 9</source>
        <translation>Yardas de los hoyos 1 a 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par of holes 10 to 18</source>
        <translation>Par de los hoyos 10 a 18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yards of holes 10 to 18</source>
        <translation>Yardas de los hoyos 10 a 18</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Course File Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>¡Error en el archivo de campo!</translation>
    </message>
</context>
<context>
    <name>teeroll::EndOfGameWindow</name>
    <message>
        <location filename="../../results/windows/end_of_game_window.cpp" line="+47"/>
        <source>none</source>
        <extracomment>For a screen reader: an empty cell</extracomment>
        <translation>nada</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>End of Game</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game Review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ft.9</source>
        <extracomment>The front nine&apos;s column head: room for about four characters</extracomment>
        <translation>Ida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bk.9</source>
        <extracomment>The back nine&apos;s column head: room for about four characters</extracomment>
        <translation>Vta.</translation>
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
        <translation>Skins ganados</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total Games        Won</source>
        <extracomment>A head on two lines: the blanks push &quot;Won&quot; to the second line; about eleven characters a line</extracomment>
        <translation>Partidas    ganadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Games Won</source>
        <extracomment>The same head as a screen reader says it</extracomment>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Game</source>
        <translation>Jugar otra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <extracomment>The End of Game window&apos;s button at a network game&apos;s joined player</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1, front nine: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, ida: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, back nine: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, vuelta: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, total: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, total: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, skins won: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, skins ganados: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, games won: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, partidas ganadas: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1, total %2, skins %3</source>
        <extracomment>Announced: %1 is a player&apos;s name, %2 the total, %3 the skins won</extracomment>
        <translation>%1, total %2, skins %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, total %2</source>
        <extracomment>Announced: %1 is a player&apos;s name, %2 the total</extracomment>
        <translation>%1, total %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End of Game: %1</source>
        <extracomment>Announced when the game ends; %1 lists each player&apos;s total</extracomment>
        <translation>Fin de la partida: %1</translation>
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
        <translation>Ayuda de Teeroll</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help text</source>
        <extracomment>The help&apos;s text, as a screen reader names it</extracomment>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>teeroll::HostPanel</name>
    <message>
        <location filename="../../setup/host_panel.cpp" line="+27"/>
        <source>Network Game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;ort:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port to listen on</source>
        <translation>Puerto de escucha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Join code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Join code %1</source>
        <translation>Código de acceso %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer:</source>
        <translation>Este ordenador:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Direcciones de este ordenador: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot listen on port %1: %2. Choose another port.</source>
        <translation>No se puede escuchar en el puerto %1: %2. Elige otro puerto.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Every network seat needs its player before the game can start: seat %1 is still waiting.</source>
        <translation>Cada puesto en red necesita su jugador para empezar la partida: el puesto %1 aún espera.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seat %1: %2</source>
        <translation>Puesto %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seat %1: waiting</source>
        <translation>Puesto %1: esperando</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Listening on port %1. Choose Network player for a seat.</source>
        <translation>Escuchando en el puerto %1. Elige Jugador en red para un puesto.</translation>
    </message>
</context>
<context>
    <name>teeroll::JoinDialog</name>
    <message>
        <location filename="../../ui/join_dialog.cpp" line="+34"/>
        <source>Join Network Game</source>
        <translation>Unirse a partida en red</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host&apos;s &amp;address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Join &amp;code:</source>
        <translation>&amp;Código:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your &amp;name:</source>
        <translation>Tu &amp;nombre:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host&apos;s address</source>
        <translation>Dirección del anfitrión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Type the address the host&apos;s Teeroll shows.</source>
        <translation>Escribe la dirección que muestra el Teeroll del anfitrión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The join code has 8 letters and digits, as the host&apos;s Teeroll shows it.</source>
        <translation>El código tiene 8 letras y cifras, tal como lo muestra el Teeroll del anfitrión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type your name as the others will see it.</source>
        <translation>Escribe tu nombre tal como lo verán los demás.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joined in seat %1. Waiting for the host to start the game.</source>
        <translation>Estás en el puesto %1. Esperando a que el anfitrión empiece la partida.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connecting to %1, port %2...</source>
        <translation>Conectando con %1, puerto %2...</translation>
    </message>
</context>
<context>
    <name>teeroll::MainWindow</name>
    <message>
        <location filename="../../ui/about_box.cpp" line="+20"/>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game, pictures, sounds and courses: the Teeroll developers.</source>
        <translation>Juego, imágenes, sonidos y campos: los desarrolladores de Teeroll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Made with Qt %1.</source>
        <extracomment>%1 is Qt&apos;s version</extracomment>
        <translation>Hecho con Qt %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 95 and Teeroll</source>
        <extracomment>The About box&apos;s first line, as the system&apos;s own About box named the program</extracomment>
        <translation>Windows 95 y Teeroll</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is its first line</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teeroll Version 1.0
© 2026 The Teeroll developers</source>
        <translation>Teeroll versión 1.0
© 2026 Los desarrolladores de Teeroll</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="-271"/>
        <source>New Game setup</source>
        <extracomment>A toolbar button&apos;s tooltip, also its name for a screen reader</extracomment>
        <translation>Preparar partida nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a New Course File</source>
        <translation>Añadir un archivo de campo nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Scores</source>
        <translation>Mejores resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location filename="../../ui/help/help_key.cpp" line="+25"/>
        <location filename="../../ui/main_window.cpp" line="+3"/>
        <location filename="../../ui/shell_actions.cpp" line="+105"/>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="+3"/>
        <source>Claim a Hand...</source>
        <translation>Anotar una jugada...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the State</source>
        <translation>Decir el estado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Best Scores...</source>
        <translation>Mejores resultados...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review Game...</source>
        <translation>Repasar partida...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host Network Game...</source>
        <translation>Crear partida en red...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join Network Game...</source>
        <translation>Unirse a partida en red...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/network_game.cpp" line="+57"/>
        <source>Let the Computer Play This Turn</source>
        <extracomment>Offered a minute into a network player&apos;s silent turn; the computer plays it until they are back</extracomment>
        <translation>Dejar que el ordenador juegue este turno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Computer Plays at Once</source>
        <translation>El &amp;ordenador juega sin pausas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play computer golfers&apos; turns without a pause between steps</source>
        <translation>Jugar los turnos de los golfistas del ordenador sin pausa entre pasos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teeroll &amp;Help</source>
        <translation>Ay&amp;uda de Teeroll</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Available Poker Hands</source>
        <extracomment>A panel over the category buttons: room for about twenty characters</extracomment>
        <translation>Jugadas de póker</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Golf hole</source>
        <translation>Hoyo de golf</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Mark die %1 to roll again, or take the mark away</source>
        <extracomment>A die&apos;s button for a screen reader; %1 is the die&apos;s number</extracomment>
        <translation>Marcar el dado %1 para volver a tirarlo, o quitar la marca</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die %1 marked to roll again</source>
        <extracomment>A tee under a die, for a screen reader; %1 is the die&apos;s number</extracomment>
        <translation>Dado %1 marcado para volver a tirar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hole #</source>
        <extracomment>A small panel before the hole&apos;s number: room for about six characters</extracomment>
        <translation>Hoyo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yards</source>
        <extracomment>A small panel before the hole&apos;s yards: room for about six characters</extracomment>
        <translation>Yardas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <source>ROLL DICE</source>
        <translation>TIRAR</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>In</source>
        <comment>the sum of holes 1 to 9</comment>
        <extracomment>Scorecard heads: the sums of holes 1 to 9, 10 to 18 and all; room for about four characters</extracomment>
        <translation>Ida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Out</source>
        <comment>the sum of holes 10 to 18</comment>
        <translation>Vta.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hole:</source>
        <translation>Hoyo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <location filename="../../ui/play_keys.cpp" line="+20"/>
        <source>Roll the dice first.</source>
        <translation>Primero tira los dados.</translation>
    </message>
    <message>
        <location filename="../../ui/shell_actions.cpp" line="-47"/>
        <source>Claim a Hand</source>
        <translation>Anotar una jugada</translation>
    </message>
    <message>
        <location filename="../../ui/render.cpp" line="+47"/>
        <source>%1, made</source>
        <extracomment>A category button for a screen reader once the dice stand: %1 the category</extracomment>
        <translation>%1, conseguida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, not made</source>
        <translation>%1, no conseguida</translation>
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
        <translation>Jugador %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>your seat</source>
        <translation>tu puesto</translation>
    </message>
    <message>
        <location filename="../../ui/shell_actions.cpp" line="-13"/>
        <source>Main window</source>
        <extracomment>A group of the Keyboard Shortcuts window</extracomment>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every window</source>
        <extracomment>A group of the Keyboard Shortcuts window</extracomment>
        <translation>Todas las ventanas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tab, Shift+Tab</source>
        <extracomment>Key names as the keyboard shows them</extracomment>
        <translation>Tabulador, Mayúsculas+Tabulador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move to the next or the previous control</source>
        <translation>Pasar al control siguiente o al anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space</source>
        <extracomment>The space bar&apos;s key name</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Press the button that has the focus</source>
        <translation>Pulsar el botón que tiene el foco</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>Esc</source>
        <extracomment>The Escape key&apos;s name</extracomment>
        <translation>Escape</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Close a message box or a dialog without changing anything (not End of Game)</source>
        <translation>Cerrar un mensaje o un diálogo sin cambiar nada (no Fin de la partida)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Open the help about this window</source>
        <translation>Abrir la ayuda de esta ventana</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Go to the next or the previous hand</source>
        <translation>Pasar a la jugada siguiente o a la anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stand the dice and claim the hand</source>
        <translation>Aceptar los dados y anotar la jugada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the list without claiming</source>
        <translation>Cerrar la lista sin anotar</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The computer golfers cannot read their strategy table: %1.

%2 and %3 play by rule of thumb instead, as %4 does.</source>
        <extracomment>%1 is why; %2, %3 and %4 are the computer golfers&apos; names (&quot;CPU Club&quot;, &quot;CPU Pro&quot;, &quot;CPU Casual&quot;)</extracomment>
        <translation>Los golfistas del ordenador no pueden leer su tabla de estrategia: %1.

%2 y %3 juegan a ojo, como %4.</translation>
    </message>
    <message>
        <location filename="../../ui/view_menu.cpp" line="+64"/>
        <source>At %1 % Teeroll&apos;s windows would not fit on this screen</source>
        <translation>Al %1 % las ventanas de Teeroll no cabrían en esta pantalla</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <location filename="../../ui/network_game.cpp" line="-39"/>
        <source>Host Network Game</source>
        <translation>Crear partida en red</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Teeroll 1.0 - hosting a network game</source>
        <translation>Teeroll 1.0 - anfitrión de una partida en red</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - waiting for %2</source>
        <extracomment>The window&apos;s title while a network game waits for a player; %1 the title, %2 the player&apos;s name</extracomment>
        <translation>%1 - esperando a %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Let the Computer Play for %1</source>
        <extracomment>The hand-over item once it may be used; %1 the player&apos;s name</extracomment>
        <translation>Dejar que el ordenador juegue por %1</translation>
    </message>
</context>
<context>
    <name>teeroll::NetworkPlay</name>
    <message>
        <location filename="../../play/network_game.cpp" line="+156"/>
        <source>%1 has dropped out; the computer plays for %1 until they come back.</source>
        <translation>%1 se ha desconectado; el ordenador juega por %1 hasta que vuelva.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+30"/>
        <source>%1 is back.</source>
        <translation>%1 ha vuelto.</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The host did not play that: %1.</source>
        <translation>El anfitrión no aceptó esa jugada: %1.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Too many moves sent while the game was busy.</source>
        <translation>Demasiadas jugadas enviadas mientras la partida estaba ocupada.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 has not played for a while.</source>
        <translation>%1 lleva un rato sin jugar.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The computer plays for %1 until they play again.</source>
        <translation>El ordenador juega por %1 hasta que vuelva a jugar.</translation>
    </message>
    <message>
        <location filename="../../play/game_controller.cpp" line="+233"/>
        <location filename="../../play/network_game.cpp" line="+31"/>
        <source>Dice verified: every roll of the game was drawn from the links of all the players at the table.</source>
        <translation>Dados verificados: cada tirada de la partida salió de los eslabones de todos los jugadores en la mesa.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the computer plays this seat</source>
        <translation>el ordenador juega este puesto</translation>
    </message>
    <message>
        <location line="-42"/>
        <location filename="../../play/network_game.cpp" line="+2"/>
        <source>The dice could NOT be verified: %1.</source>
        <translation>Los dados NO se han podido verificar: %1.</translation>
    </message>
    <message>
        <location filename="../../play/network_game.cpp" line="+19"/>
        <source>Network Game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game has ended here. Game &gt; Review Game... still shows the game so far.</source>
        <translation>La partida ha terminado aquí. Juego &gt; Repasar partida... aún muestra lo jugado hasta ahora.</translation>
    </message>
    <message>
        <location filename="../../ui/network_game.cpp" line="-10"/>
        <source>Teeroll 1.0 - network game, seat %1</source>
        <translation>Teeroll 1.0 - partida en red, puesto %1</translation>
    </message>
</context>
<context>
    <name>teeroll::NewGameDialog</name>
    <message>
        <location filename="../../setup/new_game_dialog.cpp" line="+89"/>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Player&apos;s Names</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Jugadores</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Player %1 name</source>
        <extracomment>For a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type of Game to Play</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Modalidad de juego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stroke</source>
        <extracomment>The type of game: stroke play</extracomment>
        <translation>Golpes</translation>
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
        <translation>Elige un campo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courses</source>
        <translation>Campos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Played by</source>
        <extracomment>A caption over the seat lists; &amp; marks the access key</extracomment>
        <translation>&amp;Jugado por</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Person</source>
        <extracomment>Who plays a seat: a person, or a computer golfer of a strength</extracomment>
        <translation>Persona</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network player</source>
        <translation>Jugador en red</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Seat %1 played by</source>
        <extracomment>For a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Puesto %1 jugado por</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seat %1 played by %2.</source>
        <extracomment>Announced; %1 is the seat&apos;s number, %2 &quot;Person&quot; or a strength</extracomment>
        <translation>Puesto %1 jugado por %2.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>waiting to join</source>
        <translation>esperando jugador</translation>
    </message>
</context>
<context>
    <name>teeroll::ReviewWindow</name>
    <message>
        <location filename="../../results/windows/review_window.cpp" line="+39"/>
        <source>No turn finished yet.</source>
        <translation>Aún no ha terminado ningún turno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns of %1, costliest first</source>
        <extracomment>For a screen reader; %1 is a player&apos;s name</extracomment>
        <translation>Turnos de %1, los más caros primero</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+38"/>
        <source>Review Game</source>
        <translation>Repasar partida</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seat %1</source>
        <extracomment>A tab&apos;s title for a seat without a name; %1 is its number</extracomment>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No review: the strategy table %1 is missing or damaged.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>No hay repaso: la tabla de estrategia %1 falta o está dañada.</translation>
    </message>
</context>
<context>
    <name>teeroll::ShortcutsWindow</name>
    <message>
        <location filename="../../ui/help/shortcuts_window.cpp" line="+95"/>
        <source>Open the %1 menu</source>
        <translation>Abrir el menú %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Go to %1</source>
        <translation>Ir a %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Key</source>
        <extracomment>Column heads: a key and what it does</extracomment>
        <translation>Tecla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Does</source>
        <translation>Acción</translation>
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
        <translation>El anfitrión ha dado tu puesto a otro jugador.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>game begins</source>
        <translation>empieza la partida</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>refused a move from seat %1: %2</source>
        <translation>rechazada una jugada del puesto %1: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+109"/>
        <source>Too many wrong join codes from this computer. Try again in a minute.</source>
        <translation>Demasiados códigos erróneos desde este ordenador. Inténtalo de nuevo dentro de un minuto.</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>%1 connected</source>
        <translation>%1 conectado</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (seat %2, %3)</source>
        <translation>%1 (puesto %2, %3)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A message was larger than allowed.</source>
        <translation>Un mensaje superaba el tamaño permitido.</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Your link for throw %1 does not follow the chain you committed to.</source>
        <translation>Tu eslabón para la tirada %1 no sigue la cadena con la que te comprometiste.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>chain revealed</source>
        <translation>cadena revelada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 turned away: %2</source>
        <translation>%1 rechazado: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many connections from this computer are waiting to join.</source>
        <translation>Hay demasiadas conexiones desde este ordenador esperando para unirse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Too many connections are waiting to join this game. Try again shortly.</source>
        <translation>Hay demasiadas conexiones esperando para unirse a esta partida. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A message was empty (a frame of length 0).</source>
        <translation>Un mensaje estaba vacío (una trama de longitud 0).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many messages in one second.</source>
        <translation>Demasiados mensajes en un segundo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A message could not be read: %1.</source>
        <translation>No se pudo leer un mensaje: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The first message must be a Hello.</source>
        <translation>El primer mensaje debe ser un Hello.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 committed a new chain</source>
        <translation>%1 se comprometió con una cadena nueva</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no game is in progress</source>
        <translation>no hay ninguna partida en curso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A %1 message is not a joined player&apos;s to send.</source>
        <translation>Un jugador unido no puede enviar un mensaje %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A second Hello on one connection.</source>
        <translation>Un segundo Hello en la misma conexión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This game&apos;s host runs network version %1 of Teeroll and you run version %2. Both need the same version.</source>
        <translation>El anfitrión de esta partida usa la versión de red %1 de Teeroll y tú, la versión %2. Los dos necesitáis la misma versión.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The join code is not this game&apos;s.</source>
        <translation>El código no es el de esta partida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A player needs a name.</source>
        <translation>Un jugador necesita un nombre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player named %1 is already in this game.</source>
        <translation>Ya hay un jugador llamado %1 en esta partida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game has started. Only a player who dropped out can come back, under the same name.</source>
        <translation>La partida ya ha empezado. Solo puede volver un jugador que se desconectó, con el mismo nombre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every network seat of this game is taken.</source>
        <translation>Todos los puestos en red de esta partida están ocupados.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 took seat %2</source>
        <translation>%1 ocupa el puesto %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The player&apos;s computer stopped taking messages.</source>
        <translation>El ordenador del jugador dejó de aceptar mensajes.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dropped %1: %2</source>
        <translation>desconectado %1: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>seat %1 is without its player</source>
        <translation>el puesto %1 está sin su jugador</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No Hello within %1 seconds.</source>
        <translation>Ningún Hello en %1 segundos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing heard for %1 seconds.</source>
        <translation>Nada recibido en %1 segundos.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No link for throw %1 came within %2 seconds.</source>
        <translation>No llegó ningún eslabón para la tirada %1 en %2 segundos.</translation>
    </message>
</context>
<context>
    <name>teeroll::net::JoinSession</name>
    <message>
        <location filename="../../net/join_session.cpp" line="+19"/>
        <source>The host&apos;s Teeroll closed the connection: the host has left the game.</source>
        <translation>El Teeroll del anfitrión cerró la conexión: el anfitrión ha dejado la partida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No connection to the host: %1.</source>
        <translation>Sin conexión con el anfitrión: %1.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The host sent a message larger than allowed.</source>
        <translation>El anfitrión envió un mensaje mayor de lo permitido.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+66"/>
        <source>The host sent a message that could not be read: %1.</source>
        <translation>El anfitrión envió un mensaje que no se pudo leer: %1.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>The host sent an empty message (a frame of length 0).</source>
        <translation>El anfitrión envió un mensaje vacío (una trama de longitud 0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The host welcomed this player twice.</source>
        <translation>El anfitrión recibió dos veces a este jugador.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host sent a %1 before welcoming this player.</source>
        <translation>El anfitrión envió un %1 antes de dar la bienvenida a este jugador.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host changed its promise for the dice.</source>
        <translation>El anfitrión cambió su compromiso para los dados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host left this player&apos;s chain out of the dice.</source>
        <translation>El anfitrión dejó fuera de los dados la cadena de este jugador.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The host announced a throw out of order.</source>
        <translation>El anfitrión anunció una tirada fuera de orden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The host revealed its chain before the game.</source>
        <translation>El anfitrión reveló su cadena antes de la partida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end of the host&apos;s chain does not lead to its links</source>
        <translation>el final de la cadena del anfitrión no lleva a sus eslabones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a throw was never shown in the game</source>
        <translation>una tirada nunca se mostró en la partida</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>a change before any snapshot</source>
        <translation>un cambio antes de ningún estado de la partida</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The host sent a %1, which is not the host&apos;s to send.</source>
        <translation>El anfitrión envió un %1, que no le corresponde enviar.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the player at seat %1</source>
        <extracomment>Who sent a link, when the player has no name</extracomment>
        <translation>el jugador del puesto %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host sent the links of a throw it did not announce.</source>
        <translation>El anfitrión envió los eslabones de una tirada que no había anunciado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host drew throw %1 without its own link.</source>
        <translation>El anfitrión sacó la tirada %1 sin su propio eslabón.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host&apos;s link for throw %1 does not follow the chain it committed to: the dice cannot be trusted.</source>
        <translation>El eslabón del anfitrión para la tirada %1 no sigue la cadena con la que se comprometió: no se puede confiar en los dados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The link %1 sent for throw %2 does not follow the chain they committed to: the dice cannot be trusted.</source>
        <translation>El eslabón que %1 envió para la tirada %2 no sigue la cadena comprometida: no se puede confiar en los dados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host left this player&apos;s link out of throw %1.</source>
        <translation>El anfitrión dejó fuera de la tirada %1 el eslabón de este jugador.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The dice are not what the players&apos; links threw: %1.</source>
        <translation>Los dados no son los que dieron los eslabones de los jugadores: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A roll was made without every player&apos;s link: hole %1, roll %2.</source>
        <translation>Se hizo una tirada sin los eslabones de todos los jugadores: hoyo %1, tirada %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host did not answer within %1 seconds.</source>
        <translation>El anfitrión no respondió en %1 segundos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing has come from the host for %1 seconds: the host&apos;s Teeroll or the network has gone.</source>
        <translation>Nada del anfitrión en %1 segundos: su Teeroll o la red ya no responden.</translation>
    </message>
</context>
</TS>
