// The landscape's level-of-detail distribution variables, set from a player's console.

#include "GameFramework/PlayerController.h"
#include "HAL/IConsoleManager.h"
#include "Landscape/Landscape.h"
#include "Landscape/LandscapeComponent.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// Drives each distribution scale through the player's console and reads it back from the console
// manager, then checks that marking a landscape component's render state dirty raises its count by
// one.
TEST(LandscapeDistribution, ConsoleSetsBothScalesAndComponentsCountRenderRebuilds)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << TCHAR_TO_UTF8(*World.GetError());
	const TCHAR* Names[] = {TEXT("r.LandscapeLOD0DistributionScale"), TEXT("r.LandscapeLODDistributionScale")};
	for (const TCHAR* Name : Names)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
		ASSERT_NE(Variable, nullptr) << TCHAR_TO_UTF8(Name);
		EXPECT_FLOAT_EQ(Variable->GetFloat(), 1.f) << TCHAR_TO_UTF8(Name);
		// Sends name and value as one line, such as "r.LandscapeLODDistributionScale 2.5", so the
		// player's command route is tested rather than Set.
		World.GetPlayerController()->ConsoleCommand(FString(Name) + TEXT(" 2.5"));
		EXPECT_FLOAT_EQ(Variable->GetFloat(), 2.5f) << TCHAR_TO_UTF8(Name);
		// Console variables outlive this world, so a leftover 2.5 would fail the 1.0 check on a
		// repeated run.
		Variable->Set(TEXT("1"));
	}

	ALandscape* Landscape = World.Spawn<ALandscape>();
	ULandscapeComponent* Section = Landscape->AddLandscapeComponent();
	// Pins the starting count at zero, so the 1 below can come only from the explicit call.
	EXPECT_EQ(Section->GetRenderStateDirtyCount(), 0);
	Section->MarkRenderStateDirty();
	EXPECT_EQ(Section->GetRenderStateDirtyCount(), 1);
}
