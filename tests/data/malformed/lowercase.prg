[Machine]
Simulator=orvane
[Program]
001=01 
