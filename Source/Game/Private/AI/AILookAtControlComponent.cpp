/*
 * Passes look-at orders from an AI controller to the pawn it controls at that moment. The pawn and
 * its look-at components are looked up afresh on each call, so a change of pawn needs no update
 * here. Location and target requests turn the whole pawn only if it has no look-at component at
 * all, while resets and flag setters then do nothing. The range queries read the same components
 * and change nothing.
 */
#include "AI/AILookAtControlComponent.h"

#include "AIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "GameFramework/Pawn.h"

namespace AILookAtControlPrivate
{
// A look-without-offset request looks this far along its direction.
constexpr double WithoutOffsetDistance = 10000.0;
// Below this length a direction counts as zero, which avoids dividing by a length near zero.
constexpr double MinDirectionLength = 0.0001;

bool Matches(const ULookAtComponent& LookAt, EGameplaySystemControlScheme ControlScheme)
{
	return ControlScheme == EGameplaySystemControlScheme::NotDefined || LookAt.LookAtControlScheme == ControlScheme;
}
}

UAILookAtControlComponent::UAILookAtControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = false;
	bWantsInitializeComponent = true;
}

void UAILookAtControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Stays null when the owner is not an AI controller; GetControlledPawn then returns null and
	// the requests find nothing to act on.
	OwnerController = Cast<AAIController>(GetOwner());
}

void UAILookAtControlComponent::Deactivate()
{
	Super::Deactivate();
	if (bShouldResetLookAtWhenDeactivates)
	{
		// Resets without interpolation and for every control scheme.
		ResetLookAt(false, EGameplaySystemControlScheme::NotDefined);
	}
}

APawn* UAILookAtControlComponent::GetControlledPawn() const
{
	const AAIController* Controller = OwnerController.Get();
	return Controller ? Controller->GetPawn() : nullptr;
}

TArray<ULookAtComponent*> UAILookAtControlComponent::GetPawnLookAtComponents() const
{
	TArray<ULookAtComponent*> LookAts;
	if (const APawn* Pawn = GetControlledPawn())
	{
		Pawn->GetComponents<ULookAtComponent>(LookAts);
	}
	return LookAts;
}

void UAILookAtControlComponent::TurnPawnTowards(const FVector& Location) const
{
	APawn* Pawn = GetControlledPawn();
	if (!Pawn)
	{
		return;
	}
	// For a pawn at the origin and a location of (100, 100, 50) this gives yaw 45 and a pitch of
	// about 19.5. A floating pawn receives both; the branch below keeps only the yaw, with pitch
	// and roll at zero, so the pawn stays upright.
	const FRotator Rotation = (Location - Pawn->GetActorLocation()).Rotation();
	if (UMyFloatingPawnMovement* Floating = Pawn->FindComponentByClass<UMyFloatingPawnMovement>())
	{
		Floating->SetDesiredRotation(Rotation);
	}
	else if (Pawn->bUseControllerRotationYaw)
	{
		Pawn->SetActorRotation(FRotator(0.0, Rotation.Yaw, 0.0));
	}
}

void UAILookAtControlComponent::LookAtLocation_Implementation(FVector Location, bool bSingleLookAt, EGameplaySystemControlScheme ControlScheme)
{
	const TArray<ULookAtComponent*> LookAts = GetPawnLookAtComponents();
	// Only a pawn with no look-at components is turned. If it has some but none matches
	// ControlScheme, the request has no effect.
	if (LookAts.Num() == 0)
	{
		TurnPawnTowards(Location);
		return;
	}
	for (ULookAtComponent* LookAt : LookAts)
	{
		if (AILookAtControlPrivate::Matches(*LookAt, ControlScheme))
		{
			LookAt->LookAtLocation(Location, bSingleLookAt);
		}
	}
}

void UAILookAtControlComponent::LookAtTarget_Implementation(AActor* Target, EGameplaySystemControlScheme ControlScheme)
{
	const TArray<ULookAtComponent*> LookAts = GetPawnLookAtComponents();
	if (LookAts.Num() == 0)
	{
		// A null target is ignored here, whereas the loop below hands it on to the matching
		// components.
		if (Target)
		{
			TurnPawnTowards(UPawnFunctionLibrary::GetTargetPoint(Target, OwnerController.Get(), true));
		}
		return;
	}
	for (ULookAtComponent* LookAt : LookAts)
	{
		if (AILookAtControlPrivate::Matches(*LookAt, ControlScheme))
		{
			LookAt->LookAtTarget(Target);
		}
	}
}

void UAILookAtControlComponent::LookAtWithoutOffsetRequest_Implementation(FVector Location, EGameplaySystemControlScheme ControlScheme)
{
	APawn* Pawn = GetControlledPawn();
	// Also taken when there is no pawn, since the cast of null fails; TurnPawnTowards then returns
	// at once.
	if (!Cast<AAICharacter>(Pawn))
	{
		TurnPawnTowards(Location);
		return;
	}
	ULookAtComponent* Main = UPawnFunctionLibrary::GetMainLookAtComponent(Pawn);
	// This request gives way: it is dropped while the main component is already looking at
	// something, or when a specific scheme was asked for and the main component has another.
	if (!Main || Main->IsLookingAtSomething()
		|| (ControlScheme != EGameplaySystemControlScheme::NotDefined && ControlScheme != Main->LookAtControlScheme))
	{
		return;
	}
	const FVector From = Pawn->GetActorLocation();
	const FVector Delta = Location - From;
	const double Length = Delta.Size();
	// Only the direction of Location matters, not its distance. From the origin, (300, 400, 0) has
	// length 500 and direction (0.6, 0.8, 0), so the point passed on is (6000, 8000, 0). A
	// location practically at the pawn gives a zero direction, and the point is the pawn's own
	// position.
	const FVector Direction = Length < AILookAtControlPrivate::MinDirectionLength ? FVector::ZeroVector : Delta / Length;
	Main->LookAtWithoutOffset(From + Direction * AILookAtControlPrivate::WithoutOffsetDistance);
}

void UAILookAtControlComponent::ResetLookAt_Implementation(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme)
{
	// Without a pawn or look-at components the list is empty and nothing is reset.
	for (ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		if (AILookAtControlPrivate::Matches(*LookAt, ControlScheme))
		{
			LookAt->ResetLookAt(bUseInterpolation);
		}
	}
}

void UAILookAtControlComponent::ResetLookAtLocation_Implementation(FVector Location, EGameplaySystemControlScheme ControlScheme)
{
	for (ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		if (AILookAtControlPrivate::Matches(*LookAt, ControlScheme))
		{
			LookAt->ResetLookAtLocation(Location);
		}
	}
}

FRotator UAILookAtControlComponent::GetLookatDirection_Implementation() const
{
	const ULookAtComponent* Main = UPawnFunctionLibrary::GetMainLookAtComponent(GetControlledPawn());
	return Main ? Main->GetCurrentAimOffset() : FRotator::ZeroRotator;
}

void UAILookAtControlComponent::OnTargetChanged()
{
	for (ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		LookAt->SetLookAtPrecise(true);
	}
}

void UAILookAtControlComponent::SetDuringRotInPlaceAnim(bool bDuring)
{
	// Like the other flag setters below, this reaches every look-at component whatever its scheme,
	// but only those the pawn has now; a pawn possessed later does not inherit the value.
	for (ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		LookAt->bDuringRotInPlaceAnim = bDuring;
	}
}

void UAILookAtControlComponent::BlockRootMotionTurns(bool bBlock)
{
	for (ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		LookAt->bRootMotionTurnsBlocked = bBlock;
	}
}

void UAILookAtControlComponent::SetLookAtStopForced(bool bState)
{
	for (ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		LookAt->bLookAtStopForced = bState;
	}
}

void UAILookAtControlComponent::SetSingleLookAtPrecision(bool bState)
{
	for (ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		LookAt->bSingleLookAtPrecision = bState;
	}
}

bool UAILookAtControlComponent::IsInRange(const ULookAtComponent& LookAt, const FVector& Location, float Epsilon) const
{
	const FRotator Offset = LookAt.ConvertLocationToAimOffset(Location);
	const double Yaw = Offset.Yaw;
	// Epsilon widens the range at both ends. With limits of -60 and 60 and an Epsilon of 5, a yaw
	// of 63 passes and 70 does not, unless the component can rotate in place, which accepts any
	// yaw.
	return (LookAt.MinYaw - Epsilon <= Yaw && Yaw <= LookAt.MaxYaw + Epsilon) || LookAt.CanRotateInPlace();
}

bool UAILookAtControlComponent::IsLocationInLookAtRange(FVector Location, float Epsilon) const
{
	for (const ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		if (LookAt->bHasYawRange)
		{
			return IsInRange(*LookAt, Location, Epsilon);
		}
	}
	return true;
}

bool UAILookAtControlComponent::IsLookAtLocationInLookAtRange(float Epsilon) const
{
	for (const ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		if (LookAt->bHasYawRange)
		{
			// Tests the place this component is looking at now instead of one given by the caller.
			return IsInRange(*LookAt, LookAt->GetLookAtLocation(), Epsilon);
		}
	}
	return true;
}

bool UAILookAtControlComponent::HasLookAtTarget() const
{
	for (const ULookAtComponent* LookAt : GetPawnLookAtComponents())
	{
		// IsValid also rejects a target that is already marked for destruction, not just null.
		if (IsValid(LookAt->GetLookAtTarget()))
		{
			return true;
		}
	}
	return false;
}
