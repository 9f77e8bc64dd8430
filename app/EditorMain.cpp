/*
 * Runs the shared desktop entry point as the editor edition and returns its result as the exit
 * code.
 */
#include "app/Desktop.h"

int main(int, char**) {
    return carousel::Desktop::Main(carousel::Edition::Editor);
}
