// The development map of falling damage, loaded and played as the program plays it: four AI
// characters fall onto a floor and into a pit with a kill volume.

#include "AI/BaseAIController.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Health/FallingDamageComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "EngineUtils.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Logging/OnScreenMessages.h"
#include "Logging/ScopedLogCapture.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace DevMapTestsPrivate
{
AAICharacter* FindCharacter(UWorld* World, const TCHAR* Name)
{
	for (TActorIterator<AAICharacter> It(World); It; ++It)
	{
		if (It->GetName() == Name)
		{
			return *It;
		}
	}
	return nullptr;
}
}

TEST(DevHealthMap, CharactersLandTakeFallingDamageAndThePitKills)
{
	using namespace DevMapTestsPrivate;
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
	FScopedLogCapture Capture;
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevHealth");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();

	// bCounted says that the landing is fast enough to count as falling damage, bDies that the
	// character ends dead. The branches below test bCounted first, so a row that dies must also be
	// counted.
	struct FExpected
	{
		const TCHAR* Name;
		bool bCounted;
		bool bDies;
	};
	// The totals checked further down follow from this table: two rows die and three are counted.
	// A new row may change both.
	const FExpected Characters[] = {
		{TEXT("SoftLanding"), false, false},
		{TEXT("HardLanding"), true, false},
		{TEXT("LethalLanding"), true, true},
		{TEXT("PitLanding"), true, true},
	};
	for (const FExpected& Expected : Characters)
	{
		AAICharacter* Character = FindCharacter(World, Expected.Name);
		ASSERT_NE(Character, nullptr) << Expected.Name;
		// Only reported, while the components below are asserted, because the later loop uses them
		// through their pointers.
		EXPECT_NE(Cast<ABaseAIController>(Character->GetController()), nullptr) << Expected.Name;
		ASSERT_NE(Character->FindComponentByClass<UHealthComponent>(), nullptr) << Expected.Name;
		ASSERT_NE(Character->FindComponentByClass<UFallingDamageComponent>(), nullptr) << Expected.Name;
	}

	// The highest drop (1600) lands after about 1.8 seconds.
	TestWorld.AdvanceSeconds(3.0);
	int32 Dead = 0;
	for (const FExpected& Expected : Characters)
	{
		SCOPED_TRACE(Expected.Name);
		AAICharacter* Character = FindCharacter(World, Expected.Name);
		ASSERT_NE(Character, nullptr);
		const UHealthComponent* Health = Character->FindComponentByClass<UHealthComponent>();
		const UFallingDamageComponent* FallingDamage = Character->FindComponentByClass<UFallingDamageComponent>();
		// The flag must be down again after landing, for the dead as well as the living.
		EXPECT_FALSE(FallingDamage->IsFallingFast());
		EXPECT_EQ(Health->IsDead(), Expected.bDies);
		Dead += Health->IsDead() ? 1 : 0;
		// Downward speed is negative, so a faster fall is a smaller number: below -600 means
		// faster than 600.
		const float Speed = FallingDamage->GetLastVerticalSpeed();
		if (!Expected.bCounted)
		{
			EXPECT_GT(Speed, -600.f);
			EXPECT_FLOAT_EQ(Health->Health, Health->MaxHealth);
		}
		else if (!Expected.bDies)
		{
			EXPECT_LT(Speed, -600.f);
			EXPECT_GT(Speed, -1500.f);
			// The share lost is the landing speed over -1500. At -900 that is 0.6, which leaves 40
			// % of the maximum. The two bounds above keep the share between 0.4 and 1.
			EXPECT_NEAR(Health->Health, Health->MaxHealth * (1.f - Speed / -1500.f), 0.1f);
			EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
		}
		else
		{
			// No speed is checked here, since one of the two dies from its landing speed and the
			// other from the volume.
			EXPECT_FLOAT_EQ(Health->Health, 0.f);
		}
	}
	EXPECT_EQ(Dead, 2);
	// The pit's victim fell slower than the lethal speed: the volume killed it.
	const AAICharacter* Pit = FindCharacter(World, TEXT("PitLanding"));
	EXPECT_GT(Pit->FindComponentByClass<UFallingDamageComponent>()->GetLastVerticalSpeed(), -1500.f);
	// Shows that the character really went down into the pit.
	EXPECT_LT(Pit->GetActorLocation().Z, -800.0);

	// Each counted landing reached the log.
	int32 LandingLines = 0;
	for (const FCapturedLogLine& Line : Capture.GetLines())
	{
		LandingLines += Line.Message.StartsWith(TEXT("Falling Velocity: ")) ? 1 : 0;
	}
	// One line for each counted row; SoftLanding must not add a fourth.
	EXPECT_EQ(LandingLines, 3);
	// And so did each death, by the dead character's name.
	TArray<FString> Deaths;
	for (const FCapturedLogLine& Line : Capture.GetLines())
	{
		if (Line.Category == FName(TEXT("LogHealth")) && Line.Message.EndsWith(TEXT(" died")))
		{
			Deaths.Add(Line.Message);
		}
	}
	// Sorted so that the comparison does not depend on which character died first.
	Deaths.Sort();
	EXPECT_EQ(Deaths, TArray<FString>({TEXT("LethalLanding died"), TEXT("PitLanding died")}));
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
}
