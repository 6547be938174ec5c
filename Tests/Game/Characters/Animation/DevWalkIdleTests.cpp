// The walking development map as content: its character starts no idle montage while it walks
// and plays its two, each once per pass, once it stands at the end of its path.

#include "TestWorld.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Animation/IdleAnimsComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Dev/DevPathWalkerController.h"
#include "Dev/DevWalkingCharacter.h"
#include "Engine/World.h"
#include "EngineUtils.h"

#include <gtest/gtest.h>

// Steps the map's world in two phases: first until the walker's controller reports arrival, then
// for a fixed number of frames in which montage changes are collected. The second phase relies on
// the first having ended in arrival. The setup checks are fatal because later lines dereference
// what they find.
TEST(DevWalkIdle, TheCharacterPlaysItsIdleMontagesOnceItStands)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevWalk");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	ADevWalkingCharacter* Walker = nullptr;
	for (TActorIterator<ADevWalkingCharacter> It(TestWorld.GetWorld()); It; ++It)
	{
		Walker = *It;
	}
	ASSERT_NE(Walker, nullptr);
	UIdleAnimsComponent* Idle = Walker->FindComponentByClass<UIdleAnimsComponent>();
	ASSERT_NE(Idle, nullptr);
	ASSERT_EQ(Idle->IdleAnims.Num(), 2);
	UAnimInstance* AnimInstance = Walker->GetMesh()->GetAnimInstance();
	ASSERT_NE(AnimInstance, nullptr);
	const ADevPathWalkerController* Controller = Cast<ADevPathWalkerController>(Walker->GetController());
	ASSERT_NE(Controller, nullptr);

	// The cap of 1800 steps ends the loop for a walker that never arrives; the assertion after it
	// then fails.
	for (int32 Frame = 0; Frame < 60 * 30 && !Controller->HasArrived(); ++Frame)
	{
		TestWorld.Step();
		ASSERT_FALSE(Controller->HasStarted() && AnimInstance->IsAnyMontagePlaying()) << "no idle montage while it walks";
	}
	ASSERT_TRUE(Controller->HasArrived());

	TArray<const UAnimMontage*> Played;
	const UAnimMontage* Last = nullptr;
	for (int32 Frame = 0; Frame < 60 * 12; ++Frame)
	{
		TestWorld.Step();
		const UAnimMontage* Current = AnimInstance->GetCurrentActiveMontage();
		// Adds a montage only when it changes, so one held over many frames counts once. An empty
		// frame resets Last: A, A, none, A gives two entries.
		if (Current != nullptr && Current != Last)
		{
			Played.Add(Current);
		}
		Last = Current;
	}
	// Fatal, since the next check indexes the first two entries.
	ASSERT_GE(Played.Num(), 2) << "two pauses of at most 2 s and montages of 2 s and 1.5 s";
	EXPECT_NE(Played[0], Played[1]) << "both montages in the first pass";
	for (const UAnimMontage* Montage : Played)
	{
		EXPECT_TRUE(Montage->GetName().StartsWith(TEXT("AM_DevIdle"))) << *Montage->GetName();
	}
}
