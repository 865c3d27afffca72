/*
 * Turns a run-time error number into its fixed English message; a number without a case of its own
 * gets the general application-defined text.
 */
#include "ErrorCatalogue.h"

QString ErrorCatalogue::Description(Int16 number)
{
    switch (number) {
    case Overflow:
        return QStringLiteral("Overflow");
    case OutOfMemory:
        return QStringLiteral("Out of memory");
    case InternalError:
        return QStringLiteral("Internal error");
    case InvalidPropertyValue:
        return QStringLiteral("Invalid property value");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}
