// Mounts the content fixtures as "/Test/" for every content test.

#include "Misc/PackageName.h"

#include <gtest/gtest.h>

namespace ContentTestEnvironment
{
class FContentFixturesEnvironment : public ::testing::Environment
{
public:
	void SetUp() override { FPackageName::RegisterMountPoint(TEXT("/Test/"), FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/")); }
};

const ::testing::Environment* const Registered = ::testing::AddGlobalTestEnvironment(new FContentFixturesEnvironment());
}
