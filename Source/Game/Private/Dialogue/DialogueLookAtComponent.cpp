/*
 * Keeps an NPC's look on a nearby player and hands back its earlier look afterwards. TickComponent
 * may call UpdatePlayerFollowing, which starts, keeps or ends following from the distance, a
 * pending stop request and the yaw window. Ending goes through StopFollowingPlayer to
 * RestoreLookAfterDialogue, which picks the stored waypoint look or the default one.
 * bFollowingPlayer and bSavedAllowActorRotation are shared by these steps, so a path that ends
 * following has to leave both consistent.
 */
#include "Dialogue/DialogueLookAtComponent.h"

#include "AI/AIWaypoint.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/WaypointSystem.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Enemies/FriendlyAIController.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/CoreUObjectDelegates.h"

namespace DialogueLookAtPrivate
{
// The pawn UGameplayStatics::GetPlayerPawn(World, 0) gives, asked every frame by every idle NPC: the
// world's first player controller is kept while the controller list starts with the same entry (a
// destroyed controller leaves the list) and until objects are collected; its pawn is read anew.
struct FKeptPlayerController
{
	const UWorld* World = nullptr;
	TWeakObjectPtr<APlayerController> Entry;
	// A raw pointer the garbage collector does not track, which is why it must be dropped before
	// each collection.
	APlayerController* Controller = nullptr;
};

FKeptPlayerController& KeptPlayerController()
{
	static FKeptPlayerController Kept;
	// Static, so the handler is registered once, on the first call.
	static const FDelegateHandle Forget = FCoreUObjectDelegates::GetPreGarbageCollectDelegate().AddLambda([] { Kept = FKeptPlayerController(); });
	(void)Forget;
	return Kept;
}

APawn* GetFirstPlayerPawn(const UWorld* World)
{
	if (!World)
	{
		return nullptr;
	}
	const FConstPlayerControllerIterator First = World->GetPlayerControllerIterator();
	if (!First)
	{
		return nullptr;
	}
	FKeptPlayerController& Kept = KeptPlayerController();
	// Refilled when nothing is kept, the world differs or the first list entry is another object.
	// Comparing index and serial number tells a new controller from an old one whose slot it
	// reuses.
	if (!Kept.Controller || Kept.World != World || !First->HasSameIndexAndSerialNumber(Kept.Entry))
	{
		Kept.World = World;
		Kept.Entry = *First;
		Kept.Controller = First->Get();
	}
	return Kept.Controller ? Kept.Controller->GetPawnOrSpectator() : nullptr;
}
}

APawn* UDialogueLookAtComponent::GetFirstPlayerPawn(const UWorld* World)
{
	return DialogueLookAtPrivate::GetFirstPlayerPawn(World);
}

UDialogueLookAtComponent::UDialogueLookAtComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDialogueLookAtComponent::EndLookAtInDialogue(AActor* DefaultTarget, FVector DefaultLocation)
{
	if (DefaultTarget)
	{
		LookAt(DefaultTarget);
		return;
	}
	// Exactly zero means that no location was given, so the world origin cannot be chosen as a
	// target here.
	if (DefaultLocation.IsZero())
	{
		ResetLookAt(true);
		return;
	}
	LookAtLocation(DefaultLocation, true);
}

void UDialogueLookAtComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	InteractiveComponent = Owner ? Owner->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr;
	bNoInteractiveComponent = !InteractiveComponent.IsValid();
	// The permission as configured; LookAtWithoutOffset and RestoreLookAfterDialogue put it back.
	bSavedAllowActorRotation = bAllowActorRotation;
}

void UDialogueLookAtComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	// The owner's dialogue components hold this look-at: they look again at their next question.
	if (const AActor* Owner = GetOwner())
	{
		TArray<UDialogueInteractiveComponent*> Dialogues;
		Owner->GetComponents(Dialogues);
		for (UDialogueInteractiveComponent* Dialogue : Dialogues)
		{
			if (Dialogue->HeldLookAt == this)
			{
				Dialogue->HeldLookAtStamp = 0;
			}
		}
	}
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}

void UDialogueLookAtComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bLookAtPlayerByDefault)
	{
		return;
	}
	const UDialogueInteractiveComponent* Interaction = InteractiveComponent.Get();
	// With a live dialogue component on the owner, this tick updates following only if that
	// component forces it. Without one, the look-at runs by itself.
	if (!Interaction || (!Interaction->IsBeingDestroyed() && Interaction->bForceLookingAtPlayer))
	{
		UpdatePlayerFollowing(bForceLookingAtPlayer);
	}
}

bool UDialogueLookAtComponent::CanRotateInPlace() const
{
	return Super::CanRotateInPlace() && PlayerFollowingRotation == EDialogueInteractionRotation::VE_WholeBody;
}

// An explicit look takes over from following, so the follow state is dropped before the base class
// aims.
bool UDialogueLookAtComponent::LookAtWithoutOffset(FVector Location)
{
	bFollowingPlayer = false;
	bAllowActorRotation = bSavedAllowActorRotation;
	return Super::LookAtWithoutOffset(Location);
}

bool UDialogueLookAtComponent::CouldPlayerFollowingChange(bool bForce) const
{
	if (PlayerFollowingRotation == EDialogueInteractionRotation::VE_None && !bForce)
	{
		return false;
	}
	if (bFollowingPlayer || bStopRequested)
	{
		return true;
	}
	// With the default radius of 500, a player 400 away gives 160000 < 250000 and so true; at
	// exactly 500 the answer is false, matching the >= test in UpdatePlayerFollowing.
	const APawn* Player = DialogueLookAtPrivate::GetFirstPlayerPawn(GetWorld());
	const AActor* Owner = GetOwner();
	// Squared, without the root: the radius squared is exact in double, so a player this test
	// calls far is far for UpdatePlayerFollowing too.
	return Player && Owner && FVector::DistSquared(Owner->GetActorLocation(), Player->GetActorLocation()) < FMath::Square(double(HeadFollowingRadius));
}

void UDialogueLookAtComponent::UpdatePlayerFollowing(bool bForce)
{
	if (PlayerFollowingRotation == EDialogueInteractionRotation::VE_None && !bForce)
	{
		return;
	}
	APawn* Player = UGameplayStatics::GetPlayerPawn(this, 0);
	AActor* Owner = GetOwner();
	if (!Player || !Owner)
	{
		return;
	}

	if (FVector::Dist(Owner->GetActorLocation(), Player->GetActorLocation()) >= HeadFollowingRadius)
	{
		// A stop request is cleared only here, once the player is beyond the radius and no longer
		// followed. Until then it blocks a new pick-up.
		if (!bFollowingPlayer)
		{
			bStopRequested = false;
		}
		else
		{
			StopFollowingPlayer();
			RememberedTarget.Reset();
			bFollowingPlayer = false;
		}
		return;
	}
	if (bStopRequested)
	{
		StopFollowingPlayer();
		return;
	}

	const FRotator Aim = ConvertLocationToAimOffset(UPawnFunctionLibrary::GetTargetPoint(Player, Owner, true));
	const bool bLookingAtPlayer = GetLookAtTarget() == Player;
	if (!bFollowingPlayer && !bLookingAtPlayer)
	{
		// Only a player in front of the NPC is picked up.
		if (!(Aim.Yaw > MinYaw && Aim.Yaw < MaxYaw))
		{
			return;
		}
		// During the turn-in-place animation the player is only remembered; the current look and
		// rotation settings stay as they are.
		if (bDuringRotInPlaceAnimWithoutOffset)
		{
			RememberedTarget = Player;
		}
		else
		{
			LookAtTarget(Player);
			// Saved before the next lines overwrite it, so that it can be restored when following
			// ends.
			bSavedAllowActorRotation = bAllowActorRotation;
			const bool bWholeBody = PlayerFollowingRotation == EDialogueInteractionRotation::VE_WholeBody;
			bAllowActorRotation = bWholeBody;
			bClampYawForRotationTest = !bWholeBody;
		}
		bFollowingPlayer = true;
		return;
	}
	// The window for keeping the player is wider than the one for picking him up, which prevents
	// flicker at the edge. If MaxYaw were 60 and AllowableDeviance 10, he would be picked up below
	// 60 and kept until 70.
	if (!(Aim.Yaw > MinYaw - AllowableDeviance && Aim.Yaw < MaxYaw + AllowableDeviance))
	{
		StopFollowingPlayer();
		// Needed because StopFollowingPlayer leaves the flag set during a turn-in-place animation.
		bFollowingPlayer = false;
	}
}

void UDialogueLookAtComponent::StopFollowingPlayer()
{
	if (!bDuringRotInPlaceAnimWithoutOffset)
	{
		RestoreLookAfterDialogue();
		return;
	}
	RememberedTarget.Reset();
}

void UDialogueLookAtComponent::RestoreLookAfterDialogue()
{
	APawn* OwnerPawn = Cast<APawn>(GetOwner());
	bool bRestoredWaypointLook = false;
	// A zero stored location means that no look was stored.
	if (OwnerPawn && !StoredLookAtLocation.IsZero())
	{
		if (AFriendlyAIController* Controller = Cast<AFriendlyAIController>(OwnerPawn->GetController()))
		{
			const UWaypointSystem* Waypoints = Controller->GetWaypointSystem();
			const AAIWaypoint* Waypoint = Waypoints ? Waypoints->GetCurrentAIWaypoint() : nullptr;
			if (Waypoint && Waypoints->State != EWaypointSystemState::STOPPED && Waypoints->State != EWaypointSystemState::ABORTING
				&& Waypoint->WaypointParameters.LeaveCondition == EWaypointLeaveCondition::Event)
			{
				if (bStoredLookAtWithoutOffset)
				{
					// Calls the base directly; the fields the override would reset are reset at
					// the end of this method.
					Super::LookAtWithoutOffset(StoredLookAtLocation);
				}
				else
				{
					LookAtLocation(StoredLookAtLocation, true);
				}
				bRestoredWaypointLook = true;
			}
		}
	}
	if (!bRestoredWaypointLook && OwnerPawn)
	{
		ResetLookAt(true);
	}
	// The stored look is spent by one restore, even when the waypoint test turned it down.
	StoredLookAtLocation = FVector::ZeroVector;
	bFollowingPlayer = false;
	bStoredLookAtWithoutOffset = false;
	bClampYawForRotationTest = false;
	bAllowActorRotation = bSavedAllowActorRotation;
}

// Goes straight to the default look without trying the stored waypoint look, and does nothing when
// the player is not followed.
void UDialogueLookAtComponent::StopFollowingAndReset()
{
	if (bFollowingPlayer)
	{
		bFollowingPlayer = false;
		ResetLookAt(true);
	}
}

FVector UDialogueLookAtComponent::GetEyesLookAtLocation() const
{
	return IsLookingAtSomething() ? GetTargetPoint() : FVector::ZeroVector;
}
