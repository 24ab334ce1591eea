// main.cpp -- the program's entry point: hands the command line and the game's entry points to the
// engine, which runs the game.
#include "engine/gamexhost.h"
#include "shell/gamecallbacks.h"

int main(int argc, char** argv) {
  return GameXMain(argc, argv, frostmawGame);
}
