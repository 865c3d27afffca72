/*
 * Tells the main event loop to leave with code 0.
 */
#include "ProgramEnd.h"

#include <QCoreApplication>

void ProgramEnd::End()
{
    QCoreApplication::exit(0);
}
