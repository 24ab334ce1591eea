// main.cpp -- the program's entry point: hands the command line to the engine, which runs the game.
#include "engine/gamex.h"

int main(int argc, char** argv) {
  return GameXMain(argc, argv);
}
