// The one instance of each shared record.
#include "state/records.h"

#include "state/random.h"

WindowsRecord Windows;
CourtRecord Court;
BallRecord Ball;
TunablesRecord Tunables;
GameRecord Game;
OptionsRecord Options;
MenuStateRecord MenuState;
Player Player1Name;
Player Player2Name;
Player EditPlayer;
HighScoreTableRecord HighScoreTable;
SurfacesRecord Surfaces;
TickerRecord Ticker;
FilesRecord Files;

void ResetAllRecords() {
    Windows = {};
    Court = {};
    Ball = {};
    Tunables = {};
    Game = {};
    Options = {};
    MenuState = {};
    Player1Name = {};
    Player2Name = {};
    EditPlayer = {};
    HighScoreTable = {};
    Surfaces = {};
    Ticker = {};
    Files = {};
    SeedRandom(1);  // the generator's own start, as in a freshly loaded program
}
