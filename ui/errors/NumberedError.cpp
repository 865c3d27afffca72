/*
 * Turns whatever exception is being handled into an error number.
 */
#include "NumberedError.h"

#include "ErrorNumbers.h"

#include <new>

const char* NumberedError::what() const noexcept
{
    return "Quarvex numbered error";
}

Int16 NumberedError::NumberOfCurrentException()
{
    try {
        // Rethrows the current exception to sort it by type; outside a handler this would
        // terminate.
        throw;
    } catch (const NumberedError& error) {
        return error.Number();
    } catch (const std::bad_alloc&) {
        return ErrorCatalogue::OutOfMemory;
    } catch (...) {
        return ErrorCatalogue::InternalError;
    }
}
