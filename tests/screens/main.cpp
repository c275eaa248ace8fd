/*
 * Runs the screen tests through the shared Qt test entry point.
 */
#include "QtTestMain.h"

int main(int argc, char** argv) {
    return oz::RunQtTests(argc, argv);
}
