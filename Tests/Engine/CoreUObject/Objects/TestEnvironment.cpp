// Starts the object system once for this test program.

#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace ObjectsTestEnvironment
{
class FObjectSystemEnvironment : public ::testing::Environment
{
public:
	void SetUp() override { InitCoreUObject(); }
};

const ::testing::Environment* const Registered = ::testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment());
}
