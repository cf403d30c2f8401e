[Machine]
Simulator=Orvane
[Registers]
R01=1
