// Starts the object system once in every test program of the object-system suites.

#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace ObjectTestEnvironment
{
class FObjectSystemEnvironment : public ::testing::Environment
{
public:
	void SetUp() override { InitCoreUObject(); }
};

const ::testing::Environment* const Registered = ::testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment());
}
