// The activation component on the game's world: the permission rules, the freeze of an actor
// placed switched off, the exact restore of what a freeze changed, the controller rule by distance
// and waypoint, the saved state, and records that never outlive their component.

#include "ActivationWorld.h"

#include "AI/AIWaypoint.h"
#include "AI/WaypointSystem.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"

namespace
{
using EPolicy = EActivationPolicy;
using EReason = EActivationReason;
using EState = EActivationState;
}

// Writes policy, state and flag straight into the component and asks the two permission queries.
// No switch runs between rows, so one character serves the whole table and the order of rows does
// not matter.
TEST_F(FActivationTest, PermissionsFollowPolicyReasonStateAndTheManualFlag)
{
	struct FCase
	{
		EPolicy Policy;
		EReason Reason;
		EState State;
		bool bManual;
		bool bCanActivate;
		bool bCanDeactivate;
	};
	const FCase Cases[] = {
		{EPolicy::OnlyManualActivation, EReason::Manual, EState::Deactivated, true, true, false},
		{EPolicy::OnlyManualActivation, EReason::Automatic, EState::Deactivated, true, false, false},
		{EPolicy::OnlyManualActivation, EReason::Manual, EState::Activated, true, false, true},
		{EPolicy::OnlyManualActivation, EReason::Automatic, EState::Activated, true, false, false},
		{EPolicy::OptimizeAfterManualActivation, EReason::Automatic, EState::Deactivated, true, true, false},
		{EPolicy::OptimizeAfterManualActivation, EReason::Automatic, EState::Deactivated, false, false, false},
		{EPolicy::OptimizeAfterManualActivation, EReason::Manual, EState::Deactivated, false, true, false},
		{EPolicy::OptimizeAfterManualActivation, EReason::Automatic, EState::Activated, true, false, true},
		{EPolicy::OptimizeAfterManualActivation, EReason::Automatic, EState::Activated, false, false, false},
		{EPolicy::AlwaysOptimize, EReason::Automatic, EState::Deactivated, false, true, false},
		{EPolicy::AlwaysOptimize, EReason::Automatic, EState::Activated, false, false, true},
		{EPolicy::AlwaysOptimize, EReason::Automatic, EState::PendingInitialDeactivation, false, true, false},
		{EPolicy::NotDefined, EReason::Manual, EState::Deactivated, true, false, false},
		{EPolicy::NotDefined, EReason::Manual, EState::Activated, true, false, false},
		// Force: always to activate, to deactivate only while pending the first freeze.
		{EPolicy::NotDefined, EReason::Force, EState::Activated, false, true, false},
		{EPolicy::NotDefined, EReason::Force, EState::PendingInitialDeactivation, false, true, true},
		{EPolicy::AlwaysOptimize, EReason::Force, EState::Activated, false, true, true},
	};
	// The table needs a living owner: health is left alone until the last checks, because a dead
	// one would be refused whatever the row says.
	AActivationTestCharacter* Character = SpawnCharacter(FVector(300.0, 0.0, 100.0), nullptr, false);
	ASSERT_NE(Character, nullptr);
	UGameplayActivationComponent* Activation = Character->Activation;
	for (const FCase& Case : Cases)
	{
		Activation->ActivationPolicy = Case.Policy;
		// Cleared so that the row's own policy decides.
		Activation->ActivationPolicyOverride = EPolicy::NotDefined;
		Activation->ActivationState = Case.State;
		Activation->bWasManuallyActivated = Case.bManual;
		// Names the failing row by its numeric enum values, since every row reports from the same
		// two lines.
		const FString What = FString::Printf(TEXT("policy %d reason %d state %d manual %d"), int32(Case.Policy), int32(Case.Reason), int32(Case.State), Case.bManual);
		EXPECT_EQ(Activation->CanActivateWithReason(Case.Reason), Case.bCanActivate) << *What;
		EXPECT_EQ(Activation->CanDeactivateWithReason(Case.Reason), Case.bCanDeactivate) << *What;
	}
	// The override wins over the policy; a dead owner is activated by force alone.
	Activation->ActivationPolicy = EPolicy::NotDefined;
	// The answer below has to come from the override: AlwaysOptimize lets an Automatic request
	// wake a Deactivated owner, as its first row in the table shows.
	Activation->ActivationPolicyOverride = EPolicy::AlwaysOptimize;
	Activation->ActivationState = EState::Deactivated;
	EXPECT_TRUE(Activation->CanActivateWithReason(EReason::Automatic));
	// Set on the field instead of through ForceDeath, so the queries are tested against the health
	// value alone and not against what a death does to the actor.
	Character->Health->Health = 0.f;
	EXPECT_FALSE(Activation->CanActivateWithReason(EReason::Manual));
	EXPECT_TRUE(Activation->CanActivateWithReason(EReason::Force));
}

TEST_F(FActivationTest, PlacedDeactivatedIsFrozenAtItsFirstTickOnce)
{
	// Runs before the spawn is finished, so begin play already finds the state Deactivated and
	// turns it into PendingInitialDeactivation, as a level-placed actor would have it.
	const auto PlacedOff = [](UGameplayActivationComponent& Activation) { Activation.ActivationState = EState::Deactivated; };
	AActivationTestCharacter* Frozen = SpawnCharacter(FVector(300.0, 0.0, 100.0), PlacedOff);
	AActivationTestCharacter* Woken = SpawnCharacter(FVector(300.0, 300.0, 100.0), PlacedOff);
	ASSERT_TRUE(Frozen && Woken);
	EXPECT_EQ(Frozen->Activation->ActivationState, EState::PendingInitialDeactivation);
	EXPECT_TRUE(Frozen->IsActorTickEnabled()) << "it runs its first frames";
	EXPECT_TRUE(Frozen->Activation->IsPendingManualActivation());

	// Switched on before its first tick: only the state changes, and nothing is announced.
	Woken->Activation->ActivateOwner(false);
	// The freeze comes from ticking, so the world has to run before the state can be checked.
	World->AdvanceSeconds(1.2);
	EXPECT_EQ(Frozen->Activation->ActivationState, EState::Deactivated);
	EXPECT_FALSE(Frozen->IsActorTickEnabled());
	// The constructor gives the mesh an anim class; a frozen character has none until it is
	// switched on again.
	EXPECT_FALSE(Frozen->GetMesh()->GetAnimClass());
	EXPECT_EQ(Woken->Activation->ActivationState, EState::Activated);
	EXPECT_TRUE(Woken->Activation->bWasManuallyActivated);
	EXPECT_TRUE(Woken->IsActorTickEnabled());
	// The exact list proves two things at once: the freeze was announced a single time, and
	// switching Woken on added no entry.
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("deactivated ") + Frozen->GetName()}));
}

// Takes the state before the freeze, checks that the freeze really changed it, then compares after
// the wake. Without the middle step a freeze that did nothing would pass.
TEST_F(FActivationTest, ActivationRestoresExactlyWhatTheFreezeChanged)
{
	AActivationTestCharacter* Character = SpawnCharacter(FVector(300.0, 0.0, 100.0),
		[](UGameplayActivationComponent& Activation) { Activation.ActivationPolicy = EPolicy::OnlyManualActivation; });
	ASSERT_NE(Character, nullptr);
	AController* Controller = Character->GetController();
	ASSERT_NE(Controller, nullptr);
	UBoxComponent* Physics = Character->NamedBox;
	Physics->SetSimulatePhysics(true);
	// Read back and not assumed, because a simulate request does not take effect on a body whose
	// collision setting excludes physics. The check after the wake compares with this value,
	// whichever it is.
	const bool bSimulated = Physics->IsSimulatingPhysics();
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	// Movement has to be running beforehand, or finding it inactive after the freeze would prove
	// nothing.
	ASSERT_TRUE(Movement->IsActive() && Movement->IsComponentTickEnabled());
	EXPECT_FALSE(Character->Dormant->IsActive());
	// The component's own flag, not its effective visibility, so the hidden state of the actor or
	// of a parent component does not mix into the comparison.
	const bool bMeshVisible = Character->GetMesh()->GetVisibleFlag();
	const bool bCapsuleVisible = Character->GetCapsuleComponent()->GetVisibleFlag();

	// With true the switch is done within the call, so the checks can follow without a world step.
	// With false the request would wait in the manager's queue.
	Character->Activation->DeactivateOwner(true);
	EXPECT_EQ(Character->Activation->ActivationState, EState::Deactivated);
	EXPECT_FALSE(Character->IsActorTickEnabled());
	EXPECT_FALSE(Character->GetActorEnableCollision());
	EXPECT_EQ(Character->CustomBox->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Character->NamedBox->GetGenerateOverlapEvents());
	EXPECT_FALSE(Physics->IsSimulatingPhysics());
	EXPECT_FALSE(Character->GetMesh()->GetAnimClass());
	EXPECT_FALSE(Character->GetMesh()->GetVisibleFlag()) << "a manual-only actor is hidden";
	EXPECT_TRUE(Character->IsHidden());
	EXPECT_FALSE(Movement->IsActive());
	EXPECT_FALSE(Controller->IsActorTickEnabled());

	Character->Activation->ActivateOwner(true);
	EXPECT_EQ(Character->Activation->ActivationState, EState::Activated);
	EXPECT_TRUE(Character->IsActorTickEnabled());
	EXPECT_TRUE(Character->GetActorEnableCollision());
	// Profile name and enabled type are checked apart, because "Custom" names no set of settings
	// from which QueryOnly could be recovered.
	EXPECT_EQ(Character->CustomBox->GetCollisionProfileName(), FName(TEXT("Custom")));
	EXPECT_EQ(Character->CustomBox->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	// This box has to come back by its profile name. Writing its collision settings back one by
	// one would leave the name at "Custom".
	EXPECT_EQ(Character->NamedBox->GetCollisionProfileName(), FName(TEXT("OverlapAll")));
	EXPECT_TRUE(Character->NamedBox->GetGenerateOverlapEvents());
	EXPECT_EQ(Physics->IsSimulatingPhysics(), bSimulated);
	EXPECT_EQ(Character->GetMesh()->GetAnimClass(), UActivationTestAnim::StaticClass());
	EXPECT_EQ(Character->GetMesh()->GetVisibleFlag(), bMeshVisible);
	EXPECT_EQ(Character->GetCapsuleComponent()->GetVisibleFlag(), bCapsuleVisible);
	EXPECT_FALSE(Character->Dormant->GetVisibleFlag()) << "hidden before, hidden after";
	EXPECT_FALSE(Character->Dormant->IsActive()) << "inactive before, inactive after";
	EXPECT_FALSE(Character->IsHidden());
	EXPECT_TRUE(Movement->IsActive() && Movement->IsComponentTickEnabled());
	EXPECT_TRUE(Controller->IsActorTickEnabled());
	// One entry for each switch, in order; a repeated announcement would make the list longer and
	// fail.
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("deactivated ") + Character->GetName(), TEXT("activated ") + Character->GetName()}));
}

// Asks the controller rule first as a plain query over distances and reasons, then through a real
// freeze, and last with the walk stopped.
TEST_F(FActivationTest, AWaypointWalkerKeepsItsControllerOnlyWithinTheDistance)
{
	AActivationTestCharacter* Character = SpawnCharacter(FVector(0.0, 0.0, 100.0), [](UGameplayActivationComponent& Activation)
	{
		Activation.ActivationPolicy = EPolicy::AlwaysOptimize;
		Activation.OptimizationParams.ActivationControllerPolicy = EActivationControllerPolicy::DisableIfNotFollowingWaypoint;
	});
	ASSERT_NE(Character, nullptr);
	ABaseAIController* Controller = Cast<ABaseAIController>(Character->GetController());
	ASSERT_TRUE(Controller && Controller->WaypointSystem);
	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(400.0, 0.0, 100.0)));
	// Starts the walk the rule depends on; the two assertions after it make sure that the system
	// is running and holds a waypoint, since otherwise every row would say "disable".
	Controller->WaypointSystem->RequestForegroundWaypoint(Controller, Waypoint, false);
	ASSERT_NE(Controller->WaypointSystem->State, EWaypointSystemState::STOPPED);
	ASSERT_TRUE(Controller->WaypointSystem->CurrentWaypoint.IsValid());

	UGameplayActivationComponent* Activation = Character->Activation;
	// Measured from the point the component itself reports, so the camera offset along X is the
	// distance under test.
	const FVector Owner = Activation->GetOwnerLocation();
	struct FCase
	{
		double Distance;
		EReason Reason;
		bool bDisable;
	};
	// The threshold itself counts as far: 4999 keeps the controller and 5000 disables it. The last
	// two rows show that nearness spares the controller for the Automatic reason only, as Manual
	// and Force disable it at 4999 too.
	const FCase Cases[] = {
		{4999.0, EReason::Automatic, false},
		{5000.0, EReason::Automatic, true},
		{4999.0, EReason::Manual, true},
		{4999.0, EReason::Force, true},
	};
	for (const FCase& Case : Cases)
	{
		// Far above: height never counts.
		PlaceCamera(FVector(Owner.X + Case.Distance, Owner.Y, Owner.Z + 3000.0));
		// In the first row the horizontal distance is 4999, but with the 3000 of height the
		// straight line is about 5830. A rule measuring in three dimensions would disable the
		// controller there and fail.
		EXPECT_EQ(Activation->ShouldDisableController(Case.Reason), Case.bDisable) << Case.Distance << " " << int32(Case.Reason);
	}

	// Frozen automatically near the camera, the walker keeps its controller and movement.
	PlaceCamera(FVector(Owner.X + 1000.0, Owner.Y, Owner.Z));
	// Called directly to pass the Automatic reason, the one for which a near walker is spared.
	Activation->PerformDeactivation(EReason::Automatic);
	EXPECT_FALSE(Activation->IsControllerDisabled());
	EXPECT_TRUE(Controller->IsActorTickEnabled());
	EXPECT_TRUE(Character->GetCharacterMovement()->IsActive());
	// Collision has to stay on with the movement, because a walking character finds its floor by
	// collision queries.
	EXPECT_TRUE(Character->GetActorEnableCollision());
	// Wakes the character so that the last check does not start from a frozen one.
	Activation->PerformActivation(EReason::Automatic);

	// A stopped walk freezes the controller as any other.
	Controller->WaypointSystem->Stop();
	// The camera still stands 1000 away, well within the distance, so the changed answer comes
	// from the stopped walk alone.
	EXPECT_TRUE(Activation->ShouldDisableController(EReason::Automatic));
}

// Saves a frozen component to memory, loads it into a second, running character and expects that
// one to freeze by itself.
TEST_F(FActivationTest, TheSavedStateFreezesAgainAfterLoad)
{
	AActivationTestCharacter* Saved = SpawnCharacter(FVector(300.0, 0.0, 100.0), nullptr, false);
	ASSERT_NE(Saved, nullptr);
	Saved->Activation->ActivationPolicy = EPolicy::AlwaysOptimize;
	Saved->Activation->DeactivateOwner(true);
	ASSERT_EQ(Saved->Activation->ActivationState, EState::Deactivated);
	// A manual switch-off also replaces the policy through the override. Under AlwaysOptimize the
	// next automatic check could wake the actor; under OptimizeAfterManualActivation it is refused
	// while bWasManuallyActivated is false.
	ASSERT_EQ(Saved->Activation->ActivationPolicyOverride, EPolicy::OptimizeAfterManualActivation);

	TArray<uint8> Bytes;
	{
		FMemoryWriter Writer(Bytes, true);
		// Stores names and object references as strings, which a plain memory archive cannot do by
		// itself. Reader and writer need the same wrapper, or the bytes would not match.
		FObjectAndNameAsStringProxyArchive Archive(Writer, true);
		// Limits the archive to properties marked SaveGame; the reading side has to set it as
		// well.
		Archive.ArIsSaveGame = true;
		Saved->Activation->Serialize(Archive);
	}
	// A fresh character that was never switched off, so a frozen state can only have come from the
	// bytes.
	AActivationTestCharacter* Loaded = SpawnCharacter(FVector(300.0, 300.0, 100.0), nullptr, false);
	ASSERT_NE(Loaded, nullptr);
	{
		FMemoryReader Reader(Bytes, true);
		FObjectAndNameAsStringProxyArchive Archive(Reader, true);
		Archive.ArIsSaveGame = true;
		Loaded->Activation->Serialize(Archive);
	}
	// Has to follow Serialize. The saved state was Deactivated while this actor is still running,
	// so it must end up pending for the freeze to be carried out on a tick.
	Loaded->Activation->OnAfterLoad();
	EXPECT_EQ(Loaded->Activation->ActivationState, EState::PendingInitialDeactivation);
	EXPECT_EQ(Loaded->Activation->ActivationPolicyOverride, EPolicy::OptimizeAfterManualActivation);
	EXPECT_FALSE(Loaded->Activation->bWasManuallyActivated);
	World->AdvanceSeconds(0.6);
	EXPECT_EQ(Loaded->Activation->ActivationState, EState::Deactivated);
	EXPECT_FALSE(Loaded->IsActorTickEnabled());
}

// A freeze keeps records of what it changed. One component is destroyed and another of the same
// class is added between freeze and wake, and the newcomer must keep its own settings.
TEST_F(FActivationTest, RecordsOfADestroyedComponentAreDroppedNotReapplied)
{
	AActivationTestCharacter* Character = SpawnCharacter(FVector(300.0, 0.0, 100.0), nullptr, false);
	ASSERT_NE(Character, nullptr);
	Character->Activation->DeactivateOwner(true);
	// Counted while frozen, when the records still include those of NamedBox.
	const int32 Before = Character->Activation->NumRecords();
	Character->NamedBox->DestroyComponent();
	UBoxComponent* Newcomer = NewObject<UBoxComponent>(Character, TEXT("Newcomer"));
	Newcomer->SetCollisionProfileName(TEXT("BlockAll"));
	Newcomer->RegisterComponent();
	Character->Activation->ActivateOwner(true);
	// Asserts a drop but no exact number, so the test does not depend on how many records a freeze
	// makes.
	EXPECT_LT(Character->Activation->NumRecords(), Before);
	EXPECT_EQ(Newcomer->GetCollisionProfileName(), FName(TEXT("BlockAll"))) << "no record of the old box reaches the new one";
	// This also needs the actor's collision to be back on, since a primitive reports NoCollision
	// while its owner's collision is disabled.
	EXPECT_EQ(Newcomer->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
}
