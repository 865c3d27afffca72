/*
 * Prints answers and refusals to separate standard streams.
 */
#include "CommandLineReply.h"

#include <QTextStream>

#include <cstdio>

void CommandLineReply::Tell(const QString& text, Kind kind)
{
    // The temporary stream flushes as it is destroyed.
    QTextStream(kind == Kind::Answer ? stdout : stderr) << text;
}
