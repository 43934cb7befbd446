/*
 * Passes the arguments and standard streams to RunDesign, whose result becomes the exit status.
 */
#include "design/DesignCommand.h"

#include <iostream>

int main(int argc, char** argv) { return shelter::design::RunDesign(argc, argv, std::cout, std::cerr); }
