#pragma once

// What the sources of the test programs below the object system start from, compiled once for all
// of them: the core types, GoogleTest and GoogleMock.

#include "CoreMinimal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
