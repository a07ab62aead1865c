/*
 * Hands the command line to RunTarnwick, whose result becomes the exit status.
 */
#include "app/startup.h"

int main(int argc, char** argv) {
  return app::RunTarnwick(argc, argv);
}
