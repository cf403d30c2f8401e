[Machine]
Simulator=Orvane
[Registers]
R01
R02 5
R03=3
[Program]
001
002=01 
