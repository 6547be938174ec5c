// Mounts the content fixtures as "/Test/" for every content test.

#include "Misc/PackageName.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace ContentTestEnvironment
{
class FContentFixturesEnvironment : public ::testing::Environment
{
public:
	void SetUp() override { MountTestFixtureContent(); }
};

const ::testing::Environment* const Registered = ::testing::AddGlobalTestEnvironment(new FContentFixturesEnvironment());
}
