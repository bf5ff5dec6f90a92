/*
 * Hands the command line to gramtab::main, whose result becomes the exit status.
 */
#include "gramtab.hpp"

int main(int argc, char** argv) { return gramtab::main(argc, argv); }
