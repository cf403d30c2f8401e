[Machine]
Simulator=Orvane
[Program]
001=hello
002=31 22 11 ; f GSB A
003=3122
004=   
005=-12
006=12a
007=31  22
999=01 
0008=01 
