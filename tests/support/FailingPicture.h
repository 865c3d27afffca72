#pragma once

#include "LinePicture.h"

#include <stdexcept>

// A drawing surface that cannot be erased; it throws something that is no numbered error.
class FailingPicture final : public LinePicture {
public:
    using LinePicture::LinePicture;

    QRect Clear() override { throw std::runtime_error("cannot erase"); }
};
