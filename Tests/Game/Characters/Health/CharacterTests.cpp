// The base character's parts and its possession by AI, placed in a map or spawned; the pawn
// library's mesh, montage, destroy and hide helpers; the game's team-attitude rule.

#include "HealthTestTypes.h"
#include "TestWorld.h"

#include "AI/GameTeamAttitudeSolver.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/BaseCharacter.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "EngineUtils.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Controller.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

// The character is spawned and read back in the same frame, so the values checked are its
// defaults, with no play time in between. Pointers are checked with ASSERT before they are read:
// ASSERT leaves the test on failure, while EXPECT would carry on and dereference null.
TEST(BaseCharacter, CarriesItsGameplayPartsAndShowsAsAnEnemyOnTheMap)
{
	// The world has to be valid before anything is spawned into it; otherwise the test ends here
	// and prints the world's own error.
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ABaseCharacter* Character = World.Spawn<ABaseCharacter>();
	ASSERT_NE(Character, nullptr);
	ASSERT_NE(Character->GameplayComponent, nullptr);
	EXPECT_EQ(Character->GameplayComponent->GetFName(), FName(TEXT("GameplayComponent")));
	EXPECT_TRUE(Character->GameplayComponent->bVisibleForAI);
	EXPECT_TRUE(Character->GameplayComponent->bCanBeTargetForEnemy);
	EXPECT_FLOAT_EQ(Character->GameplayComponent->ThreatMultiplier, 1.f);
	ASSERT_NE(Character->GameplayActivationComponent, nullptr);
	EXPECT_EQ(Character->GameplayActivationComponent->GetFName(), FName(TEXT("GameplayActivationComponent")));
	const UObjectOnMapComponent* OnMap = Character->CharacterOnMapComponent;
	ASSERT_NE(OnMap, nullptr);
	EXPECT_EQ(OnMap->GetFName(), FName(TEXT("CharacterOnMap")));
	EXPECT_EQ(OnMap->Type, EMapPOIType::VE_Enemy);
	EXPECT_TRUE(OnMap->bShowOnIntranetMap);
	EXPECT_TRUE(OnMap->bShowOnFogOfWar);
	EXPECT_FALSE(OnMap->bActivateOnStart);
	EXPECT_EQ(OnMap->Z, 1);
	EXPECT_EQ(Character->AutoPossessAI, EAutoPossessAI::PlacedInWorldOrSpawned);
	EXPECT_TRUE(Character->GetCharacterMovement()->CanEverCrouch());
	EXPECT_EQ(Character->GetCharacterMesh(), Character->GetMesh());
	EXPECT_EQ(UPawnFunctionLibrary::GetMainMesh(Character), Character->GetMesh());

	// Throws start at the eyes, with the character's velocity and no speed of their own.
	Character->GetCharacterMovement()->Velocity = FVector(120.f, 0.f, 0.f);
	FVector Location;
	FRotator Rotation;
	FVector Velocity;
	// Starts at -1 so that the 0 expected below must have been written by the call and cannot be a
	// leftover.
	int32 Speed = -1;
	Character->GetThrowStartParameters(Location, Rotation, Velocity, Speed);
	FVector EyesLocation;
	FRotator EyesRotation;
	// Asked of the same actor with no frame in between, so the eyes cannot have moved since the
	// throw start was taken.
	Character->GetActorEyesViewPoint(EyesLocation, EyesRotation);
	EXPECT_TRUE(Location.Equals(EyesLocation));
	EXPECT_TRUE(Velocity.Equals(FVector(120.f, 0.f, 0.f)));
	EXPECT_EQ(Speed, 0);
}

TEST(BaseCharacter, IsPossessedByItsAIWhetherPlacedOrSpawned)
{
	// Mounted before the world is built, because the options on the next line already name a map
	// under /Test/Health.
	MountTestFixtureContent();
	FTestWorld World(FTestWorldOptions::WithoutPlayer(TEXT("/Test/Health/MAP_HealthPlaced")));
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ABaseCharacter* Placed = nullptr;
	// Runs before the second character is spawned, so whatever it finds came from the map. If the
	// map held several, the last one visited would be kept.
	for (TActorIterator<ABaseCharacter> It(World.GetWorld()); It; ++It)
	{
		Placed = *It;
	}
	ASSERT_NE(Placed, nullptr) << "the map places one";
	// Set 300 units along X and 100 up.
	ABaseCharacter* Spawned = World.Spawn<ABaseCharacter>(ABaseCharacter::StaticClass(), FTransform(FVector(300.f, 0.f, 100.f)));
	ASSERT_NE(Spawned, nullptr);
	World.Step();
	for (ABaseCharacter* Character : {Placed, Spawned})
	{
		// Names the character in any failure of the loop, as both go through the same checks.
		SCOPED_TRACE(*Character->GetName());
		AController* Controller = Character->GetController();
		ASSERT_NE(Controller, nullptr);
		// Compared with the character's own AIControllerClass rather than a fixed class, so the
		// check still holds when the default controller changes.
		EXPECT_TRUE(Controller->IsA(Character->AIControllerClass.Get()));
		EXPECT_FALSE(Controller->IsPlayerController());
		EXPECT_EQ(Controller->GetPawn(), Character);
	}
	// A controller possesses one pawn at a time, so two possessed characters must have two
	// controllers.
	EXPECT_NE(Placed->GetController(), Spawned->GetController());
}

// Works in two halves on one body: first with no anim instance, where playing must fail quietly
// with a length of 0, then with a mesh and an anim class, where the same montage must play and
// stop.
TEST(PawnLibrary, MontagesOnTheMainMesh)
{
	MountTestFixtureContent();
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AHealthTestCharacter* Body = World.Spawn<AHealthTestCharacter>();
	ASSERT_NE(Body, nullptr);
	UAnimMontage* Collapse = LoadObject<UAnimMontage>(nullptr, TEXT("/Test/Health/AM_Collapse"));
	ASSERT_NE(Collapse, nullptr);
	EXPECT_EQ(UPawnFunctionLibrary::GetAnimInstance(Body), nullptr);
	EXPECT_FLOAT_EQ(UPawnFunctionLibrary::PlayAnimMontage(Body, Collapse, 1.f, NAME_None), 0.f) << "no anim instance: cannot play";
	EXPECT_FLOAT_EQ(UPawnFunctionLibrary::PlayAnimMontage(nullptr, Collapse, 1.f, NAME_None), 0.f);

	USkeletalMeshComponent* Mesh = Body->GetMesh();
	// An anim instance needs both a skeletal mesh and a class to run. After these two calls
	// GetAnimInstance, which gave null above, must return one.
	Mesh->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("/Test/Health/SK_HealthBody")));
	Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	UAnimInstance* Anim = UPawnFunctionLibrary::GetAnimInstance(Body);
	ASSERT_NE(Anim, nullptr);
	// A result above 0 means the montage started, as against the 0 returned above when nothing
	// could play.
	EXPECT_FLOAT_EQ(UPawnFunctionLibrary::PlayAnimMontage(Body, Collapse, 2.f, NAME_None), 0.5f);
	EXPECT_TRUE(Anim->Montage_IsPlaying(Collapse));
	// Lets playback get under way before the stop; the single frame after the stop lets the anim
	// instance update before it is asked.
	World.Step(3);
	UPawnFunctionLibrary::StopAnimMontage(Body, nullptr);
	World.Step();
	EXPECT_FALSE(Anim->Montage_IsActive(Collapse)) << "none given: the active montage stops";
}

TEST(PawnLibrary, DestroyAndHideReachWhatIsAttached)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// Builds a bare actor. A plain AActor spawns without a root component, and attaching needs a
	// root on both sides, so each one gets its own here. A parent must therefore be made before
	// its children.
	auto MakeActor = [&World](AActor* Parent) -> AActor*
	{
		AActor* Actor = World.Spawn<AActor>();
		USceneComponent* Root = NewObject<USceneComponent>(Actor, TEXT("Root"));
		Actor->SetRootComponent(Root);
		Root->RegisterComponent();
		if (Parent)
		{
			Actor->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform);
		}
		return Actor;
	};
	// Body carries Backpack, which carries Flashlight, so a helper that handled direct children
	// alone would miss the third. Bystander is attached to nothing and shows that the helpers go
	// no further than the chain.
	AActor* Body = MakeActor(nullptr);
	AActor* Backpack = MakeActor(Body);
	AActor* Flashlight = MakeActor(Backpack);
	AActor* Bystander = MakeActor(nullptr);

	UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(Body, true, true);
	for (AActor* Actor : {Body, Backpack, Flashlight})
	{
		EXPECT_TRUE(Actor->IsHidden());
	}
	EXPECT_FALSE(Body->GetActorEnableCollision()) << "collision follows the hiding";
	EXPECT_TRUE(Backpack->GetActorEnableCollision()) << "attached actors keep theirs";
	EXPECT_FALSE(Bystander->IsHidden());
	// Shows the actors again but leaves the third argument off, so Body becomes visible while its
	// collision stays disabled from the first call.
	UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(Body, false, false);
	EXPECT_FALSE(Flashlight->IsHidden());
	EXPECT_FALSE(Body->GetActorEnableCollision()) << "without the collision flag it stays as it was";
	// No expectation follows: returning normally on a null actor is the check, as it is for the
	// destroy helper at the end.
	UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(nullptr, true, true);

	UPawnFunctionLibrary::DestroyActorAndChildren(Body);
	// Read straight after the call, with no frame run: destroyed actors are marked at once, and
	// their memory stays until garbage collection, so the pointers can still be asked.
	for (AActor* Actor : {Body, Backpack, Flashlight})
	{
		EXPECT_TRUE(Actor->IsActorBeingDestroyed());
	}
	EXPECT_FALSE(Bystander->IsActorBeingDestroyed());
	UPawnFunctionLibrary::DestroyActorAndChildren(nullptr);
}

// Teams 0-1 are the player's side, 2-11 the enemies'; 12, 13 and 255 are neutral to everyone
// (themselves included); any other team is friendly to itself and neutral to the rest.
TEST(TeamAttitude, TheGamesRule)
{
	// One row asks how team A regards team B, in that direction; a pair that matters both ways
	// needs two rows, as 0 and 1 have.
	struct FCase
	{
		uint8 A;
		uint8 B;
		ETeamAttitude::Type Expected;
	};
	// The rows sit on the edges of the ranges. 2 towards 11 spans the whole enemy side and is
	// friendly, 11 towards 1 crosses sides and is hostile, and 13 and 14 fall on either side of
	// the last neutral team. 12 towards itself shows that equal numbers alone do not make friends.
	const TArray<FCase> Cases = {
		{0, 0, ETeamAttitude::Friendly},
		{0, 1, ETeamAttitude::Friendly},
		{1, 0, ETeamAttitude::Friendly},
		{2, 11, ETeamAttitude::Friendly},
		{5, 5, ETeamAttitude::Friendly},
		{0, 2, ETeamAttitude::Hostile},
		{11, 1, ETeamAttitude::Hostile},
		{12, 12, ETeamAttitude::Neutral},
		{13, 0, ETeamAttitude::Neutral},
		{2, 13, ETeamAttitude::Neutral},
		{255, 255, ETeamAttitude::Neutral},
		{0, 255, ETeamAttitude::Neutral},
		{14, 14, ETeamAttitude::Friendly},
		{14, 0, ETeamAttitude::Neutral},
		{3, 200, ETeamAttitude::Neutral},
		{254, 20, ETeamAttitude::Neutral},
	};
	for (const FCase& Case : Cases)
	{
		// EXPECT lets the remaining rows run after a failure. The teams are widened to int32 for
		// the message because a uint8 would be streamed as a character.
		EXPECT_EQ(GameTeamAttitudeSolver(FGenericTeamId(Case.A), FGenericTeamId(Case.B)), Case.Expected)
			<< int32(Case.A) << " towards " << int32(Case.B);
	}
}

// A pawn without a team of its own answers with its controller's (the game's AI manager asks).
TEST(TeamAttitude, PawnsTakeTheirControllersTeam)
{
	FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
	// Set before the world is constructed, since the constructor takes the options.
	Options.GameModeClass = AMyGameMode::StaticClass();
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AHealthTestCharacter* Ally = World.Spawn<AHealthTestCharacter>();
	AHealthTestCharacter* Enemy = World.Spawn<AHealthTestCharacter>(AHealthTestCharacter::StaticClass(), FTransform(FVector(400.f, 0.f, 0.f)));
	AActor* Crate = World.Spawn<AActor>();
	ASSERT_TRUE(Ally && Enemy && Crate);
	// Cast gives null both for a missing controller and for one without the team interface, so the
	// single assert below covers both cases.
	IGenericTeamAgentInterface* AllyTeam = Cast<IGenericTeamAgentInterface>(Ally->GetController());
	IGenericTeamAgentInterface* EnemyTeam = Cast<IGenericTeamAgentInterface>(Enemy->GetController());
	ASSERT_TRUE(AllyTeam && EnemyTeam);
	// Team 1 is on the player's side and team 4 on the enemies', so the two must be hostile in
	// both directions.
	AllyTeam->SetGenericTeamId(FGenericTeamId(1));
	EnemyTeam->SetGenericTeamId(FGenericTeamId(4));
	EXPECT_EQ(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Ally, Enemy), ETeamAttitude::Hostile);
	EXPECT_EQ(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Enemy, Ally), ETeamAttitude::Hostile);
	EXPECT_EQ(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Ally, Ally), ETeamAttitude::Friendly);
	EXPECT_EQ(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Ally, Crate), ETeamAttitude::Neutral) << "no team";
	// Moves the enemy from team 4 to team 0 during play. 1 towards 0 is friendly, and the very
	// next query must say so, which rules out an attitude remembered from the calls above.
	EnemyTeam->SetGenericTeamId(FGenericTeamId(0));
	EXPECT_EQ(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Ally, Enemy), ETeamAttitude::Friendly);
}
