#pragma once

#include "ErrorNumbers.h"
#include "Int16.h"

#include <QString>

// The standard texts of the error numbers (ErrorNumbers.h), one fixed text per number.
namespace ErrorCatalogue {

// Returns the standard text of an error number; every number without one of its own shares one text.
QString Description(Int16 number);

} // namespace ErrorCatalogue
