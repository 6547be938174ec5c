// The gameplay component on the game's world: the order of a death, the spawn and despawn relays
// of the activation events, the map icon of an AI character, and the one counted sight check.

#include "ActivationWorld.h"

#include "Characters/AICharacter.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/HUDWidget.h"
#include "HUD/Markers/ObjectOnMapComponent.h"

// Puts the icon on a HUD and switches it on, then kills the character and looks at the icon twice:
// from inside the announcement, through the listener, and after the death has run.
TEST_F(FActivationTest, ADeathIsAnnouncedBeforeTheMapIconGoes)
{
	AActivationTestCharacter* Character = SpawnCharacter(FVector(300.0, 0.0, 100.0));
	ASSERT_NE(Character, nullptr);
	AMyPlayerController* Player = Cast<AMyPlayerController>(World->GetPlayerController());
	ASSERT_NE(Player, nullptr);
	UHUDWidget* HUD = CreateWidget<UHUDWidget>(Player, UHUDWidget::StaticClass());
	// The player needs this HUD before the death, because the test later expects the icon to be
	// gone from this widget's list.
	Player->HUDObject = HUD;
	HUD->AddMapObject(Character->MapIcon);
	Character->MapIcon->ActivateIcon();
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	// Sets bits 0 and 2, so that the zero expected after the death is a real change.
	Movement->SetAvoidanceGroup(0x5);
	Character->Gameplay->OnDeactivate.AddDynamic(Listener, &UActivationTestListener::OnDeactivate);
	// Without a watched icon the listener would report false and the order could not be told.
	Listener->WatchedIcon = Character->MapIcon;

	Character->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_TRUE(Listener->Heard.Contains(FString::Printf(TEXT("deactivate %s %d"), *Character->GetName(), int32(EDeactivationReason::CharacterDeath))));
	EXPECT_TRUE(Listener->bIconOnAtDeactivate) << "the announcement comes first";
	EXPECT_FALSE(Character->MapIcon->bIconActive);
	EXPECT_TRUE(HUD->GetMapObjects().IsEmpty());
	EXPECT_EQ(Movement->AvoidanceGroup.GetFlagsAsInt(), 0);
}

TEST_F(FActivationTest, SpawnAndDespawnRelayOnlyForLivingPawns)
{
	AActivationTestCharacter* Character = SpawnCharacter(FVector(300.0, 0.0, 100.0), nullptr, false);
	ASSERT_NE(Character, nullptr);
	UGameplayComponent* Gameplay = Character->Gameplay;
	Gameplay->OnSpawnedOwner.AddDynamic(Listener, &UActivationTestListener::OnSpawned);
	Gameplay->OnDespawnedOwner.AddDynamic(Listener, &UActivationTestListener::OnDespawned);
	Listener->Heard.Reset();

	Gameplay->DespawnOwner();
	EXPECT_FALSE(Gameplay->IsSpawned());
	Gameplay->SpawnOwner(true);
	EXPECT_TRUE(Gameplay->IsSpawned());
	const FString Name = Character->GetName();
	// Two entries for each switch, one from the activation component and one relayed by the
	// gameplay component. Their order within a pair is left open.
	EXPECT_EQ(Listener->Heard.Num(), 4);
	for (const TCHAR* Heard : {TEXT("deactivated "), TEXT("despawned "), TEXT("activated "), TEXT("spawned ")})
	{
		EXPECT_TRUE(Listener->Heard.Contains(Heard + Name)) << Heard;
	}
	// Only meaningful after the Contains checks: a missing entry has index -1, which would count
	// as coming first.
	EXPECT_LT(Listener->Heard.IndexOfByKey(TEXT("despawned ") + Name), Listener->Heard.IndexOfByKey(TEXT("spawned ") + Name));

	// A dead pawn is frozen without a word.
	Listener->Heard.Reset();
	// Written to the field, so no death events run and the list stays empty unless the despawn
	// itself announces something.
	Character->Health->Health = 0.f;
	Gameplay->DespawnOwner();
	EXPECT_FALSE(Gameplay->IsSpawned());
	EXPECT_TRUE(Listener->Heard.IsEmpty());

	// Without an activation component an actor is always spawned.
	AActor* Plain = World->Spawn<AActor>();
	UGameplayComponent* Lone = NewObject<UGameplayComponent>(Plain);
	// A component created at run time has to be registered by hand.
	Lone->RegisterComponent();
	Lone->SpawnOwner(false);
	EXPECT_TRUE(Lone->IsSpawned());
}

TEST_F(FActivationTest, AnAICharactersIconFollowsItsSpawnUnlessItStartsOff)
{
	AAICharacter* Character = World->Spawn<AAICharacter>(AAICharacter::StaticClass(), FTransform(FVector(300.0, 0.0, 100.0)));
	ASSERT_TRUE(Character && Character->GameplayComponent && Character->CharacterOnMapComponent);
	UObjectOnMapComponent* Icon = Character->CharacterOnMapComponent;
	for (const bool bActivateOnStart : {true, false})
	{
		// The flag decides only whether a spawn switches the icon on.
		Icon->bActivateOnStart = bActivateOnStart;
		// Off beforehand, so an icon found on after the spawn was switched on by it.
		Icon->DeactivateIcon();
		Character->GameplayComponent->DespawnOwner();
		Character->GameplayComponent->SpawnOwner(true);
		EXPECT_EQ(Icon->bIconActive, bActivateOnStart);
		// Switched on by hand, so the despawn has something to switch off even in the pass where
		// the spawn left it off.
		Icon->ActivateIcon();
		Character->GameplayComponent->DespawnOwner();
		EXPECT_FALSE(Icon->bIconActive) << "switched off with its pawn either way";
		// Leaves the pawn spawned for the next pass.
		Character->GameplayComponent->SpawnOwner(true);
	}
}

TEST_F(FActivationTest, OneSightCheckIsCountedOnlyWhileTheActorCanBeSeen)
{
	AActivationTestCharacter* Seen = SpawnCharacter(FVector(300.0, 0.0, 100.0), nullptr, false);
	AActivationTestCharacter* Observer = SpawnCharacter(FVector(-300.0, 0.0, 100.0));
	ASSERT_TRUE(Seen && Observer);
	UGameplayComponent* Gameplay = Seen->Gameplay;
	struct FCase
	{
		const char* Name;
		TFunction<void()> Arrange;
		int32 ExpectedChecks;
	};
	const FCase Cases[] = {
		{"visible", [] {}, 1},
		{"not visible for AI", [Gameplay] { Gameplay->bVisibleForAI = false; }, 0},
		{"switched off", [Seen] { Seen->Activation->DeactivateOwner(true); }, 0},
		{"dead", [Seen] { Seen->Health->Health = 0.f; }, 0},
	};
	for (const FCase& Case : Cases)
	{
		// Only this flag is reset between rows. Being switched off or dead carries over, so a row
		// that needs an active, living actor has to stand before those.
		Gameplay->bVisibleForAI = true;
		Case.Arrange();
		int32 Checks = 0;
		// Starts at 1 so that the 0 expected for an unseen actor must have been written by the
		// call.
		float Strength = 1.f;
		// An arbitrary point that has to come back unchanged in every row.
		FVector SeenLocation(1.0, 2.0, 3.0);
		Gameplay->CanBeSeenFrom(Observer->GetActorLocation(), SeenLocation, Checks, Strength, Observer);
		EXPECT_EQ(Checks, Case.ExpectedChecks) << Case.Name;
		EXPECT_EQ(SeenLocation, FVector(1.0, 2.0, 3.0)) << Case.Name;
		// The strength is left unchecked in the row where a check was counted.
		if (Case.ExpectedChecks == 0)
		{
			EXPECT_EQ(Strength, 0.f) << Case.Name;
		}
	}
}
