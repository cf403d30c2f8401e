Simulator=Orvane
[Program]
001=01 
