// The player-side classes the library reaches: the player's health dies once, possession is
// announced, the player controller brings the game's camera manager.

#include "Player/FPPHealthComponent.h"
#include "Core/Framework/MyPlayerCameraManager.h"
#include "Core/Framework/MyPlayerController.h"
#include "LibraryTestSupport.h"
#include "LibraryTestTypes.h"
#include "Player/FPPCharacter.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

TEST(PlayerStandIns, ForcedDeathKillsOnceAndTellsListeners)
{
	FTestWorld World(GameClassesWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AFPPCharacter* Character = Cast<AFPPCharacter>(World.GetPlayerController()->GetPawn());
	ASSERT_NE(Character, nullptr);
	UHealthComponent* Health = Character->HealthComponent;
	ASSERT_NE(Health, nullptr);
	EXPECT_FLOAT_EQ(Health->Health, Health->MaxHealth) << "an unset health starts full";
	EXPECT_TRUE(Health->IsAlive());

	UPlayerEventsListener* Listener = NewObject<UPlayerEventsListener>(GetTransientPackage());
	// The dynamic delegate holds its listener weakly. Without the root, a garbage collection while
	// the world advances could remove the listener and lose the death.
	Listener->AddToRoot();
	Health->OnDeath.AddDynamic(Listener, &UPlayerEventsListener::OnDeath);
	// Moves the world's clock off zero first, since the check below wants a DeathTime above 0.
	World.AdvanceSeconds(1.0);
	Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_FALSE(Health->IsAlive());
	EXPECT_TRUE(Health->IsDead());
	EXPECT_FLOAT_EQ(Health->Health, 0.f);
	EXPECT_GT(Health->DeathTime, 0.f);
	// If this announced the death again, Deaths would hold {Character, Character} and the
	// comparison with one element would fail.
	Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_EQ(Listener->Deaths, TArray<APawn*>{Character}) << "a second forced death does nothing";
	Listener->RemoveFromRoot();
}

TEST(PlayerStandIns, ControllerAnnouncesEveryPossessionAndUsesTheGamesCamera)
{
	FTestWorld World(GameClassesWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyPlayerController* Controller = Cast<AMyPlayerController>(World.GetPlayerController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_NE(Cast<AMyPlayerCameraManager>(Controller->PlayerCameraManager), nullptr);
	APawn* Pawn = Controller->GetPawn();
	ASSERT_NE(Pawn, nullptr);

	UPlayerEventsListener* Listener = NewObject<UPlayerEventsListener>(GetTransientPackage());
	Listener->AddToRoot();
	// Bound after the controller already has its first pawn, so that earlier possession is not in
	// the list.
	Controller->OnPawnPossessed.AddDynamic(Listener, &UPlayerEventsListener::OnPawnPossessed);
	Controller->UnPossess();
	AFPPCharacter* Other = World.Spawn<AFPPCharacter>();
	ASSERT_NE(Other, nullptr);
	Controller->Possess(Other);
	// Goes straight from Other to Pawn. Neither this release nor the explicit UnPossess above may
	// add an entry, as the expected list has exactly two.
	Controller->Possess(Pawn);
	// The outer parentheses keep the comma between the braces from splitting the macro's
	// arguments.
	EXPECT_EQ(Listener->Possessions, (TArray<APawn*>{Other, Pawn}));
	Listener->RemoveFromRoot();
}
