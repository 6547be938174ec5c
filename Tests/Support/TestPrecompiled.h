#pragma once

// What the sources of every test program on the object system start from, compiled once for all
// of them: the object system, GoogleTest and GoogleMock.

#include "CoreUObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
