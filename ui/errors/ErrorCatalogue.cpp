/*
 * Maps error numbers to display texts through Qt's translation lookup, with one shared text as the
 * fallback.
 */
#include "ErrorCatalogue.h"

#include <QCoreApplication>

// The lookup runs on each call, so the text follows the translators installed at that moment.
QString ErrorCatalogue::Description(Int16 number)
{
    switch (number) {
    case Overflow: return QCoreApplication::translate("ErrorCatalogue", "Overflow");
    case OutOfMemory: return QCoreApplication::translate("ErrorCatalogue", "Out of memory");
    case InternalError: return QCoreApplication::translate("ErrorCatalogue", "Internal error");
    case InvalidPropertyValue: return QCoreApplication::translate("ErrorCatalogue", "Invalid property value");
    default: return QCoreApplication::translate("ErrorCatalogue", "Application-defined or object-defined error");
    }
}
