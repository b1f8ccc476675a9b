<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BestScores</name>
    <message>
        <location filename="../../results/windows/best_scores_view.cpp" line="+23"/>
        <source>Best Scores, %1.</source>
        <extracomment>For a screen reader; %1 is the course file&apos;s name</extracomment>
        <translation>Melhores resultados, %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: Player %2, Score %3.</source>
        <extracomment>For a screen reader: one row of the best scores; %1 its place, %2 a name, %3 a score</extracomment>
        <translation>%1: jogador %2, resultado %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No scores.</source>
        <translation>Nenhum resultado.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The best scores file could not be read.</source>
        <translation>Não foi possível ler o arquivo de melhores resultados.</translation>
    </message>
    <message>
        <location filename="../../results/windows/best_scores_view.h" line="+32"/>
        <source>You must first start a game.</source>
        <translation>Primeiro você precisa começar uma partida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File was not found. You have not played a complete game. No best scores have been recorded.</source>
        <translation>Arquivo não encontrado. Você ainda não jogou uma partida completa. Nenhum melhor resultado foi registrado.</translation>
    </message>
</context>
<context>
    <name>BestScoresFile</name>
    <message>
        <location filename="../../results/best_scores.cpp" line="+69"/>
        <source>Line %1 of the best scores file &quot;%2&quot; is not a quoted name, a comma and a total.</source>
        <extracomment>%1 is a line&apos;s number, %2 a file&apos;s path</extracomment>
        <translation>A linha %1 do arquivo de melhores resultados &quot;%2&quot; não é um nome entre aspas, uma vírgula e um total.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The best scores file &quot;%1&quot; holds more than %n record(s).</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>
            <numerusform>O arquivo de melhores resultados &quot;%1&quot; contém mais de %n registro.</numerusform>
            <numerusform>O arquivo de melhores resultados &quot;%1&quot; contém mais de %n registros.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The best scores file &quot;%1&quot; was not found.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>O arquivo de melhores resultados &quot;%1&quot; não foi encontrado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read the best scores file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Não é possível ler o arquivo de melhores resultados &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../results/record_scores.cpp" line="+58"/>
        <source>Cannot save the best scores in &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Não é possível salvar os melhores resultados em &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot save the best scores in &quot;%1&quot;: another copy of Teeroll kept them busy for too long. The scores of this game were not saved.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>Não é possível salvar os melhores resultados em &quot;%1&quot;: outra cópia do Teeroll manteve o arquivo ocupado por tempo demais. Os resultados desta partida não foram salvos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 The scores of this game were not saved.</source>
        <extracomment>%1 is why the best scores file could not be read, a whole sentence</extracomment>
        <translation>%1 Os resultados desta partida não foram salvos.</translation>
    </message>
</context>
<context>
    <name>CourseEditor</name>
    <message>
        <location filename="../../courses/editor/course_entry.cpp" line="+53"/>
        <source>%1 You must fill in the specifications for ALL Holes before continuing.</source>
        <translation>%1 Você precisa preencher os dados de TODOS os buracos antes de continuar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This information can be found on your scorecard.</source>
        <translation>Esses dados estão no seu cartão de pontuação.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing Holes Par information.</source>
        <translation>Falta o par de algum buraco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holes Par Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Erro no par dos buracos!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Missing yardage information.</source>
        <translation>Faltam as jardas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yardage Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Erro nas jardas!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the par and yards as found on your scorecard. Press the TAB key between entries. The program will cycle through each category completely before moving on to the next.</source>
        <translation>Digite o par e as jardas como aparecem no seu cartão. Pressione a tecla TAB entre um dado e outro. O programa percorre cada categoria por completo antes de passar para a próxima.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How to Enter Scorecard Data</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Como digitar os dados do cartão</translation>
    </message>
    <message>
        <location filename="../../courses/editor/course_editor.cpp" line="+227"/>
        <location filename="../../courses/editor/course_entry.cpp" line="-24"/>
        <source>Unable to create a New Course file.</source>
        <translation>Não foi possível criar o arquivo do novo campo.</translation>
    </message>
</context>
<context>
    <name>CourseFile</name>
    <message>
        <location filename="../../courses/course_file.cpp" line="+97"/>
        <source>The course file &quot;%1&quot; ends before the yards of hole %2: a course file holds its name and then the par and yards of 18 holes.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number</extracomment>
        <translation>O arquivo de campo &quot;%1&quot; termina antes das jardas do buraco %2: um arquivo de campo contém seu nome e depois o par e as jardas de 18 buracos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course file &quot;%1&quot; ends before the par of hole %2: a course file holds its name and then the par and yards of 18 holes.</source>
        <translation>O arquivo de campo &quot;%1&quot; termina antes do par do buraco %2: um arquivo de campo contém seu nome e depois o par e as jardas de 18 buracos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course file &quot;%1&quot; gives %2 as the yards of hole %3: numbers in a course file must lie between -32768 and 32767.</source>
        <extracomment>%1 is a file&apos;s path, %2 the text found in the file, %3 a hole&apos;s number</extracomment>
        <translation>O arquivo de campo &quot;%1&quot; dá %2 como jardas do buraco %3: os números de um arquivo de campo devem estar entre -32768 e 32767.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course file &quot;%1&quot; gives %2 as the par of hole %3: numbers in a course file must lie between -32768 and 32767.</source>
        <translation>O arquivo de campo &quot;%1&quot; dá %2 como par do buraco %3: os números de um arquivo de campo devem estar entre -32768 e 32767.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The course file &quot;%1&quot; is too large.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>O arquivo de campo &quot;%1&quot; é grande demais.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open the course file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the system&apos;s reason follows after a colon</extracomment>
        <translation>Não é possível abrir o arquivo de campo &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: its name holds control characters.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>O arquivo de campo &quot;%1&quot; não é um campo jogável: seu nome contém caracteres de controle.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: the par of hole %2 is %3, and a par must lie between %4 and %5.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number, %3 its par, %4 and %5 the lowest and highest par</extracomment>
        <translation>O arquivo de campo &quot;%1&quot; não é um campo jogável: o par do buraco %2 é %3, e o par deve estar entre %4 e %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The course file &quot;%1&quot; is not a course that can be played: the yards of hole %2 are %3, and yards must lie between %4 and %5.</source>
        <extracomment>%1 is a file&apos;s path, %2 a hole&apos;s number, %3 its yards, %4 and %5 the fewest and most yards</extracomment>
        <translation>O arquivo de campo &quot;%1&quot; não é um campo jogável: o buraco %2 tem %3 jardas, e as jardas devem estar entre %4 e %5.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot write the course file &quot;%1&quot;</source>
        <extracomment>%1 is a file&apos;s path; the reason follows after a colon</extracomment>
        <translation>Não é possível gravar o arquivo de campo &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DiceCheck</name>
    <message>
        <location filename="../../net/fair_dice.cpp" line="+81"/>
        <source>hole %1, %2</source>
        <extracomment>Where a network game&apos;s dice check failed: %1 is the hole, %2 the player&apos;s name</extracomment>
        <translation>buraco %1, %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, roll %2: other dice were thrown than every player was told</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3)</extracomment>
        <translation>%1, rolagem %2: foram lançados outros dados que os anunciados a todos os jogadores</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>turn %1 is not the turn the rules give</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 counts the turns of the game</extracomment>
        <translation>a vez %1 não é a que as regras dão</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>%1, roll %2: die %3 is not what the seed throws</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3), %3 the die&apos;s place (1 to 5)</extracomment>
        <translation>%1, lance %2: o dado %3 não é o que a semente joga</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, roll %2: dice %3 are not what the seed throws</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3), %3 lists the dice by their places, e.g. &quot;2, 5&quot;</extracomment>
        <translation>%1, lance %2: os dados %3 não são o que a semente joga</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1: the chance target is not what the seed draws</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 says where</extracomment>
        <translation>%1: a soma alvo não é a que a semente sorteia</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1, roll %2 was not drawn from every player&apos;s links</source>
        <extracomment>Why a network game&apos;s dice could not be verified: %1 says where, %2 is the roll (1 to 3)</extracomment>
        <translation>%1, a rolagem %2 não foi tirada dos elos de todos os jogadores</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: the recorded turn breaks the rules</source>
        <extracomment>Why a network game&apos;s dice could not be verified; %1 says where</extracomment>
        <translation>%1: a vez registrada viola as regras</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <location filename="../../results/end_of_game_results.cpp" line="+67"/>
        <source>The scores of this game could not be recorded: no course file has been chosen.</source>
        <translation>Não foi possível registrar os resultados desta partida: nenhum arquivo de campo foi escolhido.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The scores of this game could not be recorded in the best scores.</source>
        <translation>Não foi possível registrar os resultados desta partida nos melhores resultados.</translation>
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
        <translation>%1: não é possível gravar na pasta &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../../engine/claim.cpp" line="+17"/>
        <location filename="../../engine/roll_cycle.cpp" line="+13"/>
        <source>You must ROLL THE DICE first!</source>
        <extracomment>The same words as the roll&apos;s message; &quot;No Cheating!&quot; is the box&apos;s title</extracomment>
        <translation>Primeiro você precisa ROLAR OS DADOS!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../engine/roll_cycle.cpp" line="+2"/>
        <source>No Cheating!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Nada de trapaça!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on ACCEPT DICE first.</source>
        <translation>Primeiro clique em ACEITAR DADOS.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on ACCEPT first.</source>
        <translation>Primeiro clique em ACEITAR.</translation>
    </message>
    <message>
        <location filename="../../engine/game.cpp" line="+24"/>
        <location line="+47"/>
        <location filename="../../ui/main_window.cpp" line="+208"/>
        <source>Sounds On</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <location line="-34"/>
        <location filename="../../engine/rotation.cpp" line="+18"/>
        <location filename="../../ui/main_window.cpp" line="+122"/>
        <source>Roll&apos;s Left = 3</source>
        <translation>Restam 3 rolagens</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sounds Off</source>
        <translation>Som desligado</translation>
    </message>
    <message>
        <location filename="../../engine/hint.cpp" line="+70"/>
        <location filename="../../engine/roll_cycle.cpp" line="-3"/>
        <source>To begin choose SETUP from GAME Menu.</source>
        <translation>Para começar, escolha NOVO JOGO no menu JOGO.</translation>
    </message>
    <message>
        <location filename="../../engine/roll_cycle.cpp" line="+4"/>
        <source>You have no more rolls this turn!  Select a Poker Hand</source>
        <translation>Você não tem mais rolagens neste turno!  Escolha uma mão de pôquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../ui/main_window.cpp" line="-9"/>
        <source>Choose a Poker hand</source>
        <translation>Escolha uma mão</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../ui/main_window.cpp" line="-2"/>
        <source>Die Total = %1</source>
        <extracomment>%1 is the sum of the dice after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Soma = %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../ui/main_window.cpp" line="+1"/>
        <source>Chance Roll = %1</source>
        <extracomment>%1 is the turn&apos;s chance target after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Soma alvo = %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../ui/main_window.cpp" line="+10"/>
        <source>Rolls Left = 2</source>
        <translation>Restam 2 rolagens</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../ui/main_window.cpp" line="+1"/>
        <source>Roll&apos;s Left = 1</source>
        <translation>Resta 1 rolagem</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/main_window.cpp" line="+0"/>
        <source>No more Rolls!</source>
        <translation>Sem mais rolagens!</translation>
    </message>
</context>
<context>
    <name>GolfBall</name>
    <message>
        <location filename="../../kit/ball_words.cpp" line="+66"/>
        <source>For The</source>
        <extracomment>On the golf ball beside ROLL DICE, above the large word: &quot;For The&quot; BIRDIE. About nine characters fit.</extracomment>
        <translation>Para o</translation>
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
        <translation>Uns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two&apos;s</source>
        <translation>Dois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three&apos;s</source>
        <translation>Três</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four&apos;s</source>
        <translation>Quatros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five&apos;s</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six&apos;s</source>
        <translation>Seis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Pair</source>
        <translation>1 Par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Pair</source>
        <translation>2 Pares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Stght</source>
        <translation>Seq. baixa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Stght</source>
        <translation>Seq. alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixd House</source>
        <translation>Full misto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll ???</source>
        <translation>Soma ???</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/Kind</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4/Kind</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5/Kind</source>
        <translation>Quina</translation>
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
        <translation>Faltaram 3 uns. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Two&apos;s needed. A Double Bogey!</source>
        <translation>Faltaram 3 dois. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Three&apos;s needed. A Double Bogey!</source>
        <translation>Faltaram 3 três. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Four&apos;s needed. A Double Bogey!</source>
        <translation>Faltaram 3 quatros. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Five&apos;s needed. A Double Bogey!</source>
        <translation>Faltaram 3 cincos. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Six&apos;s needed. A Double Bogey!</source>
        <translation>Faltaram 3 seis. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Pair. A Double Bogey!</source>
        <translation>Sem par. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Two Pair. A Double Bogey!</source>
        <translation>Sem dois pares. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Flush. A Double Bogey!</source>
        <translation>Sem flush. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Low Straight. A Double Bogey!</source>
        <translation>Sem sequência baixa. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No High Straight. A Double Bogey!</source>
        <translation>Sem sequência alta. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Full House. A Double Bogey!</source>
        <translation>Sem full house. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Mixed House. A Double Bogey!</source>
        <translation>Sem full misto. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll did not match Chance. A Double Bogey!</source>
        <translation>A rolagem não deu a soma alvo. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 3 of a Kind. A Double Bogey!</source>
        <translation>Sem trinca. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 4 of a Kind. A Double Bogey!</source>
        <translation>Sem quadra. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No 5 of a Kind. A Double Bogey!</source>
        <translation>Sem quina. Duplo bogey!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Royal Flush. A Double Bogey!</source>
        <translation>Sem royal flush. Duplo bogey!</translation>
    </message>
    <message>
        <location filename="../../engine/move_text.cpp" line="+14"/>
        <source>Roll %1</source>
        <extracomment>The chance button&apos;s caption once the turn&apos;s target is drawn; %1 is the target after a blank, as in &quot; 17&quot;</extracomment>
        <translation>Soma%1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../../ui/help/show_help.cpp" line="+53"/>
        <source>Teeroll Help not available</source>
        <translation>Ajuda do Teeroll indisponível</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeroll.HLP not found in your path.</source>
        <translation>Teeroll.HLP não foi encontrado no seu caminho.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows searches your PATH environment variable for help files, so you need to copy Teeroll.HLP to a directory included in your PATH if you wish to obtain help while running TEEROLL.</source>
        <translation>O Windows procura os arquivos de ajuda na variável de ambiente PATH, então copie o Teeroll.HLP para uma pasta incluída no seu PATH se quiser ter ajuda enquanto joga TEEROLL.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <location filename="../../engine/hint.cpp" line="-32"/>
        <source>Expected strokes over par for the rest of the game: %1</source>
        <extracomment>%1 is a signed number with two decimals, as in &quot;+3.25&quot;</extracomment>
        <translation>Tacadas acima do par esperadas no resto da partida: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Best for the skins: %1.</source>
        <extracomment>%1 is a move, as in &quot;Roll die 2 again&quot;</extracomment>
        <translation>Melhor para os skins: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skins at stake on this hole: %1</source>
        <extracomment>%1 is a number of skins</extracomment>
        <translation>Skins em jogo neste buraco: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It is also the best move for strokes alone.</source>
        <translation>Também é o melhor lance contando só as tacadas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For strokes alone: %1, %2 strokes fewer.</source>
        <extracomment>%1 is a move, %2 a number with two decimals</extracomment>
        <translation>Contando só as tacadas: %1, %2 tacadas a menos.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The hint needs a roll first: click ROLL DICE.</source>
        <translation>A dica precisa de uma rolagem antes: clique em ROLAR.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No hint: the strategy table %1 is missing or damaged.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>Sem dica: a tabela de estratégia %1 está faltando ou danificada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No hint for these dice.</source>
        <translation>Sem dica para estes dados.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Best: %1.</source>
        <extracomment>%1 is a move, as in &quot;Roll die 2 again&quot;</extracomment>
        <translation>Melhor: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no other choice.</source>
        <translation>Não há outra escolha.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Equally good: %1.</source>
        <extracomment>%1 is a move</extracomment>
        <translation>Igualmente bom: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Second best: %1, %2 strokes more.</source>
        <extracomment>%1 is a move, %2 a number with two decimals</extracomment>
        <translation>Segundo melhor: %1, %2 tacadas a mais.</translation>
    </message>
</context>
<context>
    <name>MessageCheck</name>
    <message>
        <location filename="../../net/protocol.cpp" line="+59"/>
        <source>a number in the snapshot is out of range</source>
        <translation>um número do estado da partida está fora do intervalo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a yes/no field in the snapshot is neither</source>
        <translation>um campo sim/não do estado da partida não é nem um nem outro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a text field in the snapshot is not text</source>
        <translation>um campo de texto do estado da partida não é texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a text in the snapshot is longer than allowed</source>
        <translation>um texto do estado da partida é mais longo do que o permitido</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a die picture in the snapshot does not exist</source>
        <translation>uma imagem de dado do estado da partida não existe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the snapshot has fields missing</source>
        <translation>faltam campos no estado da partida</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>the field &quot;%1&quot; is not a number in range</source>
        <translation>o campo “%1” não é um número dentro do intervalo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the field &quot;%1&quot; is not text</source>
        <translation>o campo “%1” não é texto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the field &quot;%1&quot; is too long</source>
        <translation>o campo “%1” é longo demais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the field &quot;%1&quot; holds control characters</source>
        <translation>o campo “%1” contém caracteres de controle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; holds invisible formatting characters</source>
        <translation>o campo “%1” contém caracteres de formatação invisíveis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; has the wrong size</source>
        <translation>o campo “%1” tem o tamanho errado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; is not a list of the right length</source>
        <translation>o campo “%1” não é uma lista do comprimento certo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>a part of the snapshot is not a list</source>
        <translation>uma parte do estado da partida não é uma lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the snapshot has fields to spare</source>
        <translation>o estado da partida tem campos a mais</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>a message of no known kind</source>
        <translation>uma mensagem de tipo desconhecido</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the field &quot;%1&quot; holds a share of the wrong size</source>
        <translation>o campo “%1” contém uma parte secreta do tamanho errado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the field &quot;%1&quot; is not yes or no</source>
        <translation>o campo “%1” não é nem sim nem não</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the field &quot;%1&quot; is not a list of turns</source>
        <translation>o campo “%1” não é uma lista de vezes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the field &quot;%1&quot; holds a turn that is not one</source>
        <translation>o campo “%1” contém uma vez que não é válida</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the field &quot;%1&quot; is not a list of places and values</source>
        <translation>o campo “%1” não é uma lista de posições e valores</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the field &quot;%1&quot; holds a place out of order or past the snapshot</source>
        <translation>o campo “%1” contém uma posição fora de ordem ou além do estado da partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the field &quot;%1&quot; holds a value of no field&apos;s type</source>
        <translation>o campo “%1” contém um valor que não é de nenhum tipo de campo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the field &quot;%1&quot; holds a link of the wrong size</source>
        <translation>o campo “%1” contém um elo de tamanho errado</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>bytes that are not CBOR</source>
        <translation>bytes que não são CBOR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes after the message</source>
        <translation>bytes depois da mensagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a message that is not a map</source>
        <translation>uma mensagem que não é um mapa</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a change past the snapshot</source>
        <translation>uma alteração além do estado da partida</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a change that breaks the snapshot: %1</source>
        <extracomment>%1 says what is wrong with the snapshot the change would make</extracomment>
        <translation>uma alteração que quebra o estado da partida: %1</translation>
    </message>
</context>
<context>
    <name>MoveRefused</name>
    <message>
        <location filename="../../net/play_rules.cpp" line="+15"/>
        <source>no game is in progress</source>
        <extracomment>Why the host refuses a joined player&apos;s move</extracomment>
        <translation>nenhuma partida em andamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the seat does not play in this game</source>
        <translation>esse lugar não joga nesta partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not this player&apos;s turn</source>
        <translation>não é a vez deste jogador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>this move takes no die or category</source>
        <translation>essa jogada não leva dado nem categoria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such die</source>
        <translation>esse dado não existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such category</source>
        <translation>essa categoria não existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this player has already used that category</source>
        <translation>esse jogador já usou essa categoria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no such move</source>
        <translation>essa jogada não existe</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <location filename="../../engine/move_text.cpp" line="+9"/>
        <source>all five dice</source>
        <extracomment>Part of a move in the Hint and the review: &quot;roll all five dice again&quot;</extracomment>
        <translation>os cinco dados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>die %1</source>
        <extracomment>Part of a move: &quot;roll die 2 again&quot;; %1 is the die&apos;s number</extracomment>
        <translation>o dado %1</translation>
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
        <translation>os dados %1 e %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll again with no die marked</source>
        <extracomment>A move in the Hint and the review, within a sentence</extracomment>
        <translation>rolar de novo sem marcar nenhum dado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>roll %1 again</source>
        <extracomment>A move; %1 is &quot;die 2&quot;, &quot;dice 1 and 3&quot; or &quot;all five dice&quot;</extracomment>
        <translation>rolar %1 de novo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>claim &quot;%1&quot;</source>
        <extracomment>Moves in the Hint and the review; %1 is a category button&apos;s caption</extracomment>
        <translation>anotar &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>claim &quot;%1&quot; (a double bogey)</source>
        <translation>anotar &quot;%1&quot; (um duplo bogey)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accept and claim &quot;%1&quot;</source>
        <translation>aceitar e anotar &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accept and claim &quot;%1&quot; (a double bogey)</source>
        <translation>aceitar e anotar &quot;%1&quot; (um duplo bogey)</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <location filename="../../setup/new_game_setup.cpp" line="+12"/>
        <source>You need two or more players to play Skins.</source>
        <translation>Para jogar skins são necessários dois jogadores ou mais.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have entered NO players names</source>
        <translation>Você NÃO digitou o nome de nenhum jogador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not selected a course to play. Click on the name of the course from the list below.</source>
        <translation>Você não escolheu um campo para jogar. Clique no nome de um campo na lista abaixo.</translation>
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
        <translation>Amador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Club</source>
        <translation>Clube</translation>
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
        <translation>Não é possível ler o arquivo de campo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../../engine/review_text.cpp" line="-18"/>
        <source>%1 stroke</source>
        <extracomment>%1 is always 1.00</extracomment>
        <translation>%1 tacada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 strokes</source>
        <extracomment>%1 is a number with two decimals, never 1.00</extracomment>
        <translation>%1 tacadas</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n hole(s)</source>
        <translation>
            <numerusform>%n buraco</numerusform>
            <numerusform>%n buracos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 grey</source>
        <extracomment>A die: its value and colour</extracomment>
        <translation>%1 cinza</translation>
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
        <translation>Rolou de novo sem marcar nenhum dado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rolled %1 again</source>
        <translation>Rolou %1 de novo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Accepted and claimed &quot;%1&quot;</source>
        <extracomment>What the player did; %1 is a category button&apos;s caption</extracomment>
        <translation>Aceitou e anotou &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accepted and claimed &quot;%1&quot; (a double bogey)</source>
        <translation>Aceitou e anotou &quot;%1&quot; (um duplo bogey)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claimed &quot;%1&quot;</source>
        <translation>Anotou &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claimed &quot;%1&quot; (a double bogey)</source>
        <translation>Anotou &quot;%1&quot; (um duplo bogey)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2 lost against perfect play in %3.</source>
        <extracomment>%1 is a player&apos;s name, %2 a number of strokes (&quot;2.50 strokes&quot;), %3 a number of holes (&quot;18 holes&quot;)</extracomment>
        <translation>%1: %2 perdidas contra o jogo perfeito em %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expected at the start: %1 over par. Scored: %2 over par in %3, with %4 expected for the %5 left.</source>
        <extracomment>%1 and %2 are signed numbers, %3 a number of holes (&quot;9 holes&quot;), %4 a signed number, %5 the number of holes left</extracomment>
        <translation>Esperado no início: %1 acima do par. Resultado: %2 acima do par em %3, com %4 esperado para os %5 restantes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expected at the start: %1 over par. Scored: %2 over par.</source>
        <extracomment>%1 and %2 are signed numbers</extracomment>
        <translation>Esperado no início: %1 acima do par. Resultado: %2 acima do par.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Of the difference, %1 came from play and %2 from the dice.</source>
        <extracomment>%1 is a number with two decimals, %2 a signed one</extracomment>
        <translation>Da diferença, %1 veio das jogadas e %2 dos dados.</translation>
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
        <translation>Buraco %1 (par %2): %3 perdidas. Fez %4 (%5) com &quot;%6&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hole %1 (par %2): %3 lost. Scored %4 (%5) with &quot;%6&quot;, missed.</source>
        <translation>Buraco %1 (par %2): %3 perdidas. Fez %4 (%5) com &quot;%6&quot;, sem acerto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Roll %1: %2.</source>
        <extracomment>%1 is the roll&apos;s number, %2 the dice (&quot;3 grey, 5 teal, ...&quot;)</extracomment>
        <translation>Rolagem %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Best.</source>
        <extracomment>%1 is what the player did</extracomment>
        <translation>%1. Melhor lance.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1. Best: %2, which would have saved %3.</source>
        <extracomment>%1 is what the player did, %2 the best move, %3 strokes (&quot;0.50 strokes&quot;)</extracomment>
        <translation>%1. Melhor: %2, que teria poupado %3.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../../ui/spoken_names.cpp" line="+20"/>
        <source>%1, grey</source>
        <extracomment>A die&apos;s face for a screen reader: its value and colour</extracomment>
        <translation>%1, cinza</translation>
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
        <translation>buraco %1</translation>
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
        <translation>volta</translation>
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
        <translation>não rolado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For the birdie</source>
        <extracomment>The ball picture for a screen reader: what the next roll plays for</extracomment>
        <translation>Valendo birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the par</source>
        <translation>Valendo par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the bogey</source>
        <translation>Valendo bogey</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Golf ball</source>
        <translation>Bola de golfe</translation>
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
        <translation>%1, %2: %3, skin ganho</translation>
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
        <translation>Jogador %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 grey</source>
        <extracomment>A die as a screen reader says it: its value and colour</extracomment>
        <translation>%1 cinza</translation>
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
        <translation>dados %1 e %2</translation>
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
        <translation>duplo bogey</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n stroke(s)</source>
        <translation>
            <numerusform>%n tacada</numerusform>
            <numerusform>%n tacadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not made, double bogey</source>
        <translation>não feita, duplo bogey</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>made on the first roll, birdie</source>
        <translation>feita na primeira rolagem, birdie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the second roll, par</source>
        <translation>feita na segunda rolagem, par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made on the third roll, bogey</source>
        <translation>feita na terceira rolagem, bogey</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>level par</source>
        <translation>no par</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n over par</source>
        <translation>
            <numerusform>%n acima do par</numerusform>
            <numerusform>%n acima do par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n under par</source>
        <translation>
            <numerusform>%n abaixo do par</numerusform>
            <numerusform>%n abaixo do par</numerusform>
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
        <translation>Vez de %1, buraco %2, par %3.</translation>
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
        <translation>Sequência baixa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Straight</source>
        <translation>Sequência alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed House</source>
        <translation>Full misto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance Roll</source>
        <extracomment>The chance category before its target is drawn; the button then shows &quot;Roll ???&quot;</extracomment>
        <translation>Soma alvo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance Roll of %1</source>
        <extracomment>%1 is the turn&apos;s chance target</extracomment>
        <translation>Soma alvo de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 of a Kind</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 of a Kind</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 of a Kind</source>
        <translation>Quina</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: made, %2, %3</source>
        <extracomment>A claim as the list offers it: %1 a category, %2 &quot;birdie&quot; ... &quot;double bogey&quot;, %3 &quot;4 strokes&quot;</extracomment>
        <translation>%1: feita, %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: not made, %2, %3</source>
        <translation>%1: não feita, %2, %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No game. Control+N starts a new game.</source>
        <translation>Nenhuma partida. Ctrl+N começa uma partida nova.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Hole %1, par %2, %n yard(s).</source>
        <extracomment>%1 a hole&apos;s number, %2 its par, %n its yards</extracomment>
        <translation>
            <numerusform>Buraco %1, par %2, %n jarda.</numerusform>
            <numerusform>Buraco %1, par %2, %n jardas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%1 wins %n skins, holes %2 to %3.</source>
        <translation>
            <numerusform>%1 ganha %n skin, buracos %2 a %3.</numerusform>
            <numerusform>%1 ganha %n skins, buracos %2 a %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-67"/>
        <source>%1 to play.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Vez de %1.</translation>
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
        <translation>%1: para rolar de novo.</translation>
    </message>
    <message numerus="yes">
        <location line="-76"/>
        <source>Score: %1, %2, after %n hole(s).</source>
        <extracomment>%1 is &quot;40 strokes&quot;, %2 &quot;3 over par&quot; or &quot;level par&quot;; %n counts the holes played</extracomment>
        <translation>
            <numerusform>Resultado: %1, %2, após %n buraco.</numerusform>
            <numerusform>Resultado: %1, %2, após %n buracos.</numerusform>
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
        <translation>%1 ganha o skin do buraco %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nobody wins hole %1 outright: its skin carries over.</source>
        <extracomment>%1 is a hole&apos;s number</extracomment>
        <translation>Ninguém vence o buraco %1 sozinho: o skin acumula.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 rolled %2. %3</source>
        <extracomment>%1 is a player&apos;s name, %2 the dice (&quot;3 grey, 5 teal, ...&quot;), %3 the rolls left as the window shows them (&quot;Rolls Left = 2&quot;)</extracomment>
        <translation>%1 rolou %2. %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 accepts the dice, for the birdie. Choose a Poker hand.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 aceita os dados, valendo birdie. Escolha uma mão de pôquer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 accepts the dice, for the par. Choose a Poker hand.</source>
        <translation>%1 aceita os dados, valendo par. Escolha uma mão de pôquer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 accepts the dice, for the bogey. Choose a Poker hand.</source>
        <translation>%1 aceita os dados, valendo bogey. Escolha uma mão de pôquer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 not marked.</source>
        <extracomment>%1 is &quot;Die 3&quot; or &quot;Dice 2 and 4&quot;</extracomment>
        <translation>%1: sem marca.</translation>
    </message>
</context>
<context>
    <name>StrategyTable</name>
    <message>
        <location filename="../../engine/solver/strategy_table.cpp" line="+96"/>
        <source>not a strategy table</source>
        <translation>não é uma tabela de estratégia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strategy table version %1 is not %2</source>
        <extracomment>%1 is the file&apos;s version, %2 the one the program reads</extracomment>
        <translation>a versão %1 da tabela de estratégia não é a %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>strategy table holds %1 values, not 262144</source>
        <extracomment>%1 is a count of values</extracomment>
        <translation>a tabela de estratégia contém %1 valores, não 262144</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strategy table has an unknown rule %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>a tabela de estratégia tem uma regra desconhecida %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>strategy table is %1 bytes long, not %2</source>
        <extracomment>%1 and %2 are sizes in bytes</extracomment>
        <translation>a tabela de estratégia tem %1 bytes, não %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>strategy table checksum does not match</source>
        <translation>a soma de verificação da tabela de estratégia não confere</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>strategy table value %1 is not a number</source>
        <extracomment>%1 is a value&apos;s place in the table</extracomment>
        <translation>o valor %1 da tabela de estratégia não é um número</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>strategy table gives a finished game a value</source>
        <translation>a tabela de estratégia dá um valor a uma partida terminada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot read %1</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation>não é possível ler %1</translation>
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
        <translation>não é possível abrir %1</translation>
    </message>
</context>
<context>
    <name>teeroll::BestScoresWindow</name>
    <message>
        <location filename="../../results/windows/best_scores_window.cpp" line="+42"/>
        <source>Best Scores</source>
        <translation>Melhores resultados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Player</source>
        <extracomment>A column head over the names, led by a blank</extracomment>
        <translation> Jogador</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>teeroll::ClaimList</name>
    <message>
        <location filename="../../ui/claim_list.cpp" line="+13"/>
        <source>Claim a Hand</source>
        <extracomment>The claim list&apos;s name for screen readers</extracomment>
        <translation>Anotar uma mão</translation>
    </message>
</context>
<context>
    <name>teeroll::CourseEditor</name>
    <message>
        <location filename="../../courses/editor/course_editor.cpp" line="-149"/>
        <source>Create a NEW COURSE File</source>
        <translation>Criar um arquivo de CAMPO NOVO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Course Files (*.gpf)</source>
        <extracomment>The save dialog&apos;s filter; keep &quot;(*.gpf)&quot; as it is</extracomment>
        <translation>Arquivos de campo (*.gpf)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New Course Information</source>
        <translation>Dados do novo campo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Golf Course Name:</source>
        <extracomment>A caption left of the name box, on two lines of about ten characters</extracomment>
        <translation>Nome do campo:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Golf Course Name</source>
        <translation>Nome do campo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter Par and  Yardage for each Hole</source>
        <translation>Digite o par e as jardas de cada buraco</translation>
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
        <translation>Volta</translation>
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
        <translation>Jardas:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hole %1 par</source>
        <extracomment>For a screen reader: a box of the grid; %1 is the hole&apos;s number</extracomment>
        <translation>Par do buraco %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hole %1 yards</source>
        <translation>Jardas do buraco %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Par of holes 1 to 9</source>
        <translation>Par dos buracos 1 a 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yards of holes 1 to 9</source>
        <translation>Jardas dos buracos 1 a 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par of holes 10 to 18</source>
        <translation>Par dos buracos 10 a 18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yards of holes 10 to 18</source>
        <translation>Jardas dos buracos 10 a 18</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Course File Error!</source>
        <extracomment>A message box&apos;s title</extracomment>
        <translation>Erro no arquivo de campo!</translation>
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
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game Review</source>
        <translation>Análise</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player</source>
        <translation>Jogador</translation>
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
        <translation>Volta</translation>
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
        <translation>Skins ganhos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total Games        Won</source>
        <extracomment>A head on two lines: the blanks push &quot;Won&quot; to the second line; about eleven characters a line</extracomment>
        <translation>Partidas    ganhas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Games Won</source>
        <extracomment>The same head as a screen reader says it</extracomment>
        <translation>Partidas ganhas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <extracomment>The End of Game window&apos;s button at a network game&apos;s joined player</extracomment>
        <translation>Fechar</translation>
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
        <translation>%1, volta: %2</translation>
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
        <translation>%1, skins ganhos: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, games won: %2</source>
        <extracomment>For a screen reader: %1 is a player&apos;s name, %2 a number or &quot;none&quot;</extracomment>
        <translation>%1, partidas ganhas: %2</translation>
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
        <translation>Fim de jogo: %1</translation>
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
        <translation>Ajuda do Teeroll</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help text</source>
        <extracomment>The help&apos;s text, as a screen reader names it</extracomment>
        <translation>Texto da ajuda</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Contents</source>
        <translation>Sumário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>teeroll::HostPanel</name>
    <message>
        <location filename="../../setup/host_panel.cpp" line="+27"/>
        <source>Network Game</source>
        <translation>Jogo em rede</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;ort:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port to listen on</source>
        <translation>Porta de escuta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Join code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Join code %1</source>
        <translation>Código de acesso %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer:</source>
        <translation>Este computador:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This computer&apos;s addresses: %1</source>
        <translation>Endereços deste computador: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot listen on port %1: %2. Choose another port.</source>
        <translation>Não é possível escutar na porta %1: %2. Escolha outra porta.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Every network seat needs its player before the game can start: seat %1 is still waiting.</source>
        <translation>Cada lugar em rede precisa do seu jogador para a partida começar: o lugar %1 ainda espera.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seat %1: %2</source>
        <translation>Lugar %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seat %1: waiting</source>
        <translation>Lugar %1: esperando</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Listening on port %1. Choose Network player for a seat.</source>
        <translation>Escutando na porta %1. Escolha Jogador em rede para um lugar.</translation>
    </message>
</context>
<context>
    <name>teeroll::JoinDialog</name>
    <message>
        <location filename="../../ui/join_dialog.cpp" line="+34"/>
        <source>Join Network Game</source>
        <translation>Entrar em jogo em rede</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host&apos;s &amp;address:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Join &amp;code:</source>
        <translation>&amp;Código:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your &amp;name:</source>
        <translation>Seu &amp;nome:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host&apos;s address</source>
        <translation>Endereço do anfitrião</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join code</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Join</source>
        <translation>En&amp;trar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Type the address the host&apos;s Teeroll shows.</source>
        <translation>Digite o endereço que o Teeroll do anfitrião mostra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The join code has 8 letters and digits, as the host&apos;s Teeroll shows it.</source>
        <translation>O código tem 8 letras e algarismos, como o Teeroll do anfitrião o mostra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type your name as the others will see it.</source>
        <translation>Digite seu nome como os outros vão vê-lo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joined in seat %1. Waiting for the host to start the game.</source>
        <translation>Você está no lugar %1. Esperando o anfitrião começar a partida.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connecting to %1, port %2...</source>
        <translation>Conectando a %1, porta %2...</translation>
    </message>
</context>
<context>
    <name>teeroll::MainWindow</name>
    <message>
        <location filename="../../ui/about_box.cpp" line="+20"/>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Software livre sob a Licença Pública Geral GNU, versão 3 ou posterior.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game, pictures, sounds and courses: the Teeroll developers.</source>
        <translation>Jogo, imagens, sons e campos: os desenvolvedores do Teeroll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Made with Qt %1.</source>
        <extracomment>%1 is Qt&apos;s version</extracomment>
        <translation>Feito com Qt %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 95 and Teeroll</source>
        <extracomment>The About box&apos;s first line, as the system&apos;s own About box named the program</extracomment>
        <translation>Windows 95 e Teeroll</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is its first line</extracomment>
        <translation>Sobre %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teeroll Version 1.0
© 2026 The Teeroll developers</source>
        <translation>Teeroll versão 1.0
© 2026 Os desenvolvedores do Teeroll</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="-271"/>
        <source>New Game setup</source>
        <extracomment>A toolbar button&apos;s tooltip, also its name for a screen reader</extracomment>
        <translation>Preparar novo jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a New Course File</source>
        <translation>Adicionar um arquivo de campo novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Scores</source>
        <translation>Melhores resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <location filename="../../ui/help/help_key.cpp" line="+25"/>
        <location filename="../../ui/main_window.cpp" line="+3"/>
        <location filename="../../ui/shell_actions.cpp" line="+105"/>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <location filename="../../ui/main_window.cpp" line="+3"/>
        <source>Claim a Hand...</source>
        <translation>Anotar uma mão...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Say the State</source>
        <translation>Dizer o estado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Best Scores...</source>
        <translation>Melhores resultados...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review Game...</source>
        <translation>Analisar partida...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host Network Game...</source>
        <translation>Hospedar jogo em rede...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join Network Game...</source>
        <translation>Entrar em jogo em rede...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/network_game.cpp" line="+57"/>
        <source>Let the Computer Play This Turn</source>
        <extracomment>Offered a minute into a network player&apos;s silent turn; the computer plays it until they are back</extracomment>
        <translation>Deixar o computador jogar esta vez</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Computer Plays at Once</source>
        <translation>O &amp;computador joga sem pausas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play computer golfers&apos; turns without a pause between steps</source>
        <translation>Jogar os turnos dos golfistas do computador sem pausa entre os passos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teeroll &amp;Help</source>
        <translation>Ajuda do &amp;Teeroll</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Available Poker Hands</source>
        <extracomment>A panel over the category buttons: room for about twenty characters</extracomment>
        <translation>Mãos de pôquer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Golf hole</source>
        <translation>Buraco de golfe</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Mark die %1 to roll again, or take the mark away</source>
        <extracomment>A die&apos;s button for a screen reader; %1 is the die&apos;s number</extracomment>
        <translation>Marcar o dado %1 para rolar de novo, ou tirar a marca</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die %1 marked to roll again</source>
        <extracomment>A tee under a die, for a screen reader; %1 is the die&apos;s number</extracomment>
        <translation>Dado %1 marcado para rolar de novo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hole #</source>
        <extracomment>A small panel before the hole&apos;s number: room for about six characters</extracomment>
        <translation>Buraco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yards</source>
        <extracomment>A small panel before the hole&apos;s yards: room for about six characters</extracomment>
        <translation>Jardas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+1"/>
        <source>ROLL DICE</source>
        <translation>ROLAR</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <source>Accept</source>
        <translation>Aceitar</translation>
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
        <translation>Volta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hole:</source>
        <translation>Bur.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par:</source>
        <translation>Par:</translation>
    </message>
    <message>
        <location filename="../../ui/play_keys.cpp" line="+20"/>
        <source>Roll the dice first.</source>
        <translation>Primeiro role os dados.</translation>
    </message>
    <message>
        <location filename="../../ui/shell_actions.cpp" line="-47"/>
        <source>Claim a Hand</source>
        <translation>Anotar uma mão</translation>
    </message>
    <message>
        <location filename="../../ui/render.cpp" line="+47"/>
        <source>%1, made</source>
        <extracomment>A category button for a screen reader once the dice stand: %1 the category</extracomment>
        <translation>%1, feita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, not made</source>
        <translation>%1, não feita</translation>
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
        <translation>Jogador %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>your seat</source>
        <translation>seu lugar</translation>
    </message>
    <message>
        <location filename="../../ui/shell_actions.cpp" line="-13"/>
        <source>Main window</source>
        <extracomment>A group of the Keyboard Shortcuts window</extracomment>
        <translation>Janela principal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every window</source>
        <extracomment>A group of the Keyboard Shortcuts window</extracomment>
        <translation>Todas as janelas</translation>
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
        <translation>Ir para o controle seguinte ou anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space</source>
        <extracomment>The space bar&apos;s key name</extracomment>
        <translation>Espaço</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Press the button that has the focus</source>
        <translation>Pressionar o botão que tem o foco</translation>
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
        <translation>Fechar uma mensagem ou um diálogo sem mudar nada (exceto Fim de jogo)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Open the help about this window</source>
        <translation>Abrir a ajuda desta janela</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Go to the next or the previous hand</source>
        <translation>Ir para a mão seguinte ou anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stand the dice and claim the hand</source>
        <translation>Aceitar os dados e anotar a mão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the list without claiming</source>
        <translation>Fechar a lista sem anotar</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The computer golfers cannot read their strategy table: %1.

%2 and %3 play by rule of thumb instead, as %4 does.</source>
        <extracomment>%1 is why; %2, %3 and %4 are the computer golfers&apos; names (&quot;CPU Club&quot;, &quot;CPU Pro&quot;, &quot;CPU Casual&quot;)</extracomment>
        <translation>Os golfistas do computador não conseguem ler sua tabela de estratégia: %1.

%2 e %3 jogam no olho, como %4.</translation>
    </message>
    <message>
        <location filename="../../ui/view_menu.cpp" line="+64"/>
        <source>At %1 % Teeroll&apos;s windows would not fit on this screen</source>
        <translation>Com %1 % as janelas do Teeroll não caberiam nesta tela</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <location filename="../../ui/network_game.cpp" line="-39"/>
        <source>Host Network Game</source>
        <translation>Hospedar jogo em rede</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Teeroll 1.0 - hosting a network game</source>
        <translation>Teeroll 1.0 - hospedando um jogo em rede</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - waiting for %2</source>
        <extracomment>The window&apos;s title while a network game waits for a player; %1 the title, %2 the player&apos;s name</extracomment>
        <translation>%1 - aguardando %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Let the Computer Play for %1</source>
        <extracomment>The hand-over item once it may be used; %1 the player&apos;s name</extracomment>
        <translation>Deixar o computador jogar por %1</translation>
    </message>
</context>
<context>
    <name>teeroll::NetworkPlay</name>
    <message>
        <location filename="../../play/network_game.cpp" line="+156"/>
        <source>%1 has dropped out; the computer plays for %1 until they come back.</source>
        <translation>%1 caiu; o computador joga por %1 até que volte.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+30"/>
        <source>%1 is back.</source>
        <translation>%1 voltou.</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>The host did not play that: %1.</source>
        <translation>O anfitrião não aceitou esse lance: %1.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Too many moves sent while the game was busy.</source>
        <translation>Jogadas demais enviadas enquanto a partida estava ocupada.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 has not played for a while.</source>
        <translation>%1 não joga há algum tempo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The computer plays for %1 until they play again.</source>
        <translation>O computador joga por %1 até que volte a jogar.</translation>
    </message>
    <message>
        <location filename="../../play/game_controller.cpp" line="+233"/>
        <location filename="../../play/network_game.cpp" line="+31"/>
        <source>Dice verified: every roll of the game was drawn from the links of all the players at the table.</source>
        <translation>Dados verificados: cada rolagem da partida foi tirada dos elos de todos os jogadores na mesa.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the computer plays this seat</source>
        <translation>o computador joga neste lugar</translation>
    </message>
    <message>
        <location line="-42"/>
        <location filename="../../play/network_game.cpp" line="+2"/>
        <source>The dice could NOT be verified: %1.</source>
        <translation>Os dados NÃO puderam ser verificados: %1.</translation>
    </message>
    <message>
        <location filename="../../play/network_game.cpp" line="+19"/>
        <source>Network Game</source>
        <translation>Jogo em rede</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The game has ended here. Game &gt; Review Game... still shows the game so far.</source>
        <translation>A partida terminou aqui. Jogo &gt; Analisar partida... ainda mostra a partida até agora.</translation>
    </message>
    <message>
        <location filename="../../ui/network_game.cpp" line="-10"/>
        <source>Teeroll 1.0 - network game, seat %1</source>
        <translation>Teeroll 1.0 - jogo em rede, lugar %1</translation>
    </message>
</context>
<context>
    <name>teeroll::NewGameDialog</name>
    <message>
        <location filename="../../setup/new_game_dialog.cpp" line="+89"/>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Player&apos;s Names</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Jogadores</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Player %1 name</source>
        <extracomment>For a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Nome do jogador %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type of Game to Play</source>
        <extracomment>A frame&apos;s title: room for about twenty characters</extracomment>
        <translation>Tipo de jogo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stroke</source>
        <extracomment>The type of game: stroke play</extracomment>
        <translation>Tacadas</translation>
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
        <translation>Escolha um campo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courses</source>
        <translation>Campos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>&amp;Jogado por</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Person</source>
        <extracomment>Who plays a seat: a person, or a computer golfer of a strength</extracomment>
        <translation>Pessoa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Network player</source>
        <translation>Jogador em rede</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Seat %1 played by</source>
        <extracomment>For a screen reader; %1 is the seat&apos;s number</extracomment>
        <translation>Lugar %1 jogado por</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seat %1 played by %2.</source>
        <extracomment>Announced; %1 is the seat&apos;s number, %2 &quot;Person&quot; or a strength</extracomment>
        <translation>Lugar %1 jogado por %2.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>waiting to join</source>
        <translation>esperando jogador</translation>
    </message>
</context>
<context>
    <name>teeroll::ReviewWindow</name>
    <message>
        <location filename="../../results/windows/review_window.cpp" line="+39"/>
        <source>No turn finished yet.</source>
        <translation>Nenhum turno terminado ainda.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns of %1, costliest first</source>
        <extracomment>For a screen reader; %1 is a player&apos;s name</extracomment>
        <translation>Turnos de %1, os mais caros primeiro</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+38"/>
        <source>Review Game</source>
        <translation>Analisar partida</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seat %1</source>
        <extracomment>A tab&apos;s title for a seat without a name; %1 is its number</extracomment>
        <translation>Lugar %1</translation>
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
        <translation>Sem análise: a tabela de estratégia %1 está faltando ou danificada.</translation>
    </message>
</context>
<context>
    <name>teeroll::ShortcutsWindow</name>
    <message>
        <location filename="../../ui/help/shortcuts_window.cpp" line="+95"/>
        <source>Open the %1 menu</source>
        <translation>Abrir o menu %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Go to %1</source>
        <translation>Ir para %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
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
        <translation>Ação</translation>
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
        <translation>O anfitrião deu seu lugar a outro jogador.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>game begins</source>
        <translation>a partida começa</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>refused a move from seat %1: %2</source>
        <translation>lance do lugar %1 recusado: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+109"/>
        <source>Too many wrong join codes from this computer. Try again in a minute.</source>
        <translation>Códigos errados demais vindos deste computador. Tente de novo daqui a um minuto.</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>%1 connected</source>
        <translation>%1 conectado</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (seat %2, %3)</source>
        <translation>%1 (lugar %2, %3)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A message was larger than allowed.</source>
        <translation>Uma mensagem passou do tamanho permitido.</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Your link for throw %1 does not follow the chain you committed to.</source>
        <translation>Seu elo para a rolagem %1 não segue a cadeia com que você se comprometeu.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>chain revealed</source>
        <translation>cadeia revelada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 turned away: %2</source>
        <translation>%1 recusado: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many connections from this computer are waiting to join.</source>
        <translation>Conexões demais deste computador estão esperando para entrar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Too many connections are waiting to join this game. Try again shortly.</source>
        <translation>Conexões demais estão esperando para entrar nesta partida. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A message was empty (a frame of length 0).</source>
        <translation>Uma mensagem veio vazia (um quadro de tamanho 0).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Too many messages in one second.</source>
        <translation>Mensagens demais em um segundo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A message could not be read: %1.</source>
        <translation>Não foi possível ler uma mensagem: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The first message must be a Hello.</source>
        <translation>A primeira mensagem deve ser um Hello.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 committed a new chain</source>
        <translation>%1 se comprometeu com uma nova cadeia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no game is in progress</source>
        <translation>nenhuma partida em andamento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A %1 message is not a joined player&apos;s to send.</source>
        <translation>Um jogador conectado não pode enviar uma mensagem %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A second Hello on one connection.</source>
        <translation>Um segundo Hello na mesma conexão.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This game&apos;s host runs network version %1 of Teeroll and you run version %2. Both need the same version.</source>
        <translation>O anfitrião desta partida usa a versão de rede %1 do Teeroll e você, a versão %2. Os dois precisam da mesma versão.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The join code is not this game&apos;s.</source>
        <translation>O código não é o desta partida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A player needs a name.</source>
        <translation>Um jogador precisa de um nome.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player named %1 is already in this game.</source>
        <translation>Já há um jogador chamado %1 nesta partida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game has started. Only a player who dropped out can come back, under the same name.</source>
        <translation>A partida já começou. Só um jogador que caiu pode voltar, com o mesmo nome.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every network seat of this game is taken.</source>
        <translation>Todos os lugares em rede desta partida estão ocupados.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 took seat %2</source>
        <translation>%1 ocupou o lugar %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The player&apos;s computer stopped taking messages.</source>
        <translation>O computador do jogador parou de aceitar mensagens.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dropped %1: %2</source>
        <translation>%1 desconectado: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>seat %1 is without its player</source>
        <translation>o lugar %1 está sem seu jogador</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No Hello within %1 seconds.</source>
        <translation>Nenhum Hello em %1 segundos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing heard for %1 seconds.</source>
        <translation>Nada recebido em %1 segundos.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No link for throw %1 came within %2 seconds.</source>
        <translation>Nenhum elo para a rolagem %1 chegou em %2 segundos.</translation>
    </message>
</context>
<context>
    <name>teeroll::net::JoinSession</name>
    <message>
        <location filename="../../net/join_session.cpp" line="+19"/>
        <source>The host&apos;s Teeroll closed the connection: the host has left the game.</source>
        <translation>O Teeroll do anfitrião fechou a conexão: o anfitrião saiu da partida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No connection to the host: %1.</source>
        <translation>Sem conexão com o anfitrião: %1.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The host sent a message larger than allowed.</source>
        <translation>O anfitrião enviou uma mensagem maior que o permitido.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+66"/>
        <source>The host sent a message that could not be read: %1.</source>
        <translation>O anfitrião enviou uma mensagem que não pôde ser lida: %1.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>The host sent an empty message (a frame of length 0).</source>
        <translation>O anfitrião enviou uma mensagem vazia (um quadro de tamanho 0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The host welcomed this player twice.</source>
        <translation>O anfitrião recebeu este jogador duas vezes.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host sent a %1 before welcoming this player.</source>
        <translation>O anfitrião enviou um %1 antes de receber este jogador.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host changed its promise for the dice.</source>
        <translation>O anfitrião mudou seu compromisso para os dados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host left this player&apos;s chain out of the dice.</source>
        <translation>O anfitrião deixou a cadeia deste jogador fora dos dados.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The host announced a throw out of order.</source>
        <translation>O anfitrião anunciou uma rolagem fora de ordem.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The host revealed its chain before the game.</source>
        <translation>O anfitrião revelou sua cadeia antes da partida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end of the host&apos;s chain does not lead to its links</source>
        <translation>o fim da cadeia do anfitrião não leva aos seus elos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a throw was never shown in the game</source>
        <translation>uma rolagem nunca apareceu na partida</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>a change before any snapshot</source>
        <translation>uma alteração antes de qualquer estado da partida</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The host sent a %1, which is not the host&apos;s to send.</source>
        <translation>O anfitrião enviou um %1, que não cabe a ele enviar.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the player at seat %1</source>
        <extracomment>Who sent a link, when the player has no name</extracomment>
        <translation>o jogador do lugar %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host sent the links of a throw it did not announce.</source>
        <translation>O anfitrião enviou os elos de uma rolagem que não tinha anunciado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The host drew throw %1 without its own link.</source>
        <translation>O anfitrião tirou a rolagem %1 sem o próprio elo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host&apos;s link for throw %1 does not follow the chain it committed to: the dice cannot be trusted.</source>
        <translation>O elo do anfitrião para a rolagem %1 não segue a cadeia com que ele se comprometeu: não dá para confiar nos dados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The link %1 sent for throw %2 does not follow the chain they committed to: the dice cannot be trusted.</source>
        <translation>O elo que %1 enviou para a rolagem %2 não segue a cadeia prometida: não dá para confiar nos dados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The host left this player&apos;s link out of throw %1.</source>
        <translation>O anfitrião deixou o elo deste jogador fora da rolagem %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The dice are not what the players&apos; links threw: %1.</source>
        <translation>Os dados não são os que os elos dos jogadores deram: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A roll was made without every player&apos;s link: hole %1, roll %2.</source>
        <translation>Uma rolagem foi feita sem os elos de todos os jogadores: buraco %1, rolagem %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The host did not answer within %1 seconds.</source>
        <translation>O anfitrião não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing has come from the host for %1 seconds: the host&apos;s Teeroll or the network has gone.</source>
        <translation>Nada do anfitrião em %1 segundos: o Teeroll dele ou a rede caiu.</translation>
    </message>
</context>
</TS>
