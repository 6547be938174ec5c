/*
 * Keeps one sector of yaw angles round the current target, tests the pawn's bearing against it and
 * replaces it when the target changes or a new place is forced. Initialize has to run first, since
 * the target and the group are reached through the pointers it fills. The group is told which
 * sector to lock or unlock by value, so ForceSectorOnCurrentPosition and TargetChanged both unlock
 * the old value before they overwrite it.
 */
#include "AI/AICircleSectorComponent.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AIController.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Components/SceneComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

namespace AICircleSectorComponentPrivate
{
FVector RootLocation(const AActor* Actor)
{
	const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

const FCircleSector FullCircle(0.f, 360.f);
}

UAICircleSectorComponent::UAICircleSectorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UAICircleSectorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	OwnerController = Cast<AAIController>(GetOwner());
}

void UAICircleSectorComponent::Initialize(APawn* Pawn)
{
	// A further call for a new pawn replaces the pointers, and AddUniqueDynamic keeps the target
	// event bound once.
	AIComponent = GetComponentByNameOrClass<UAIComponent>(Pawn);
	AActor* Owner = GetOwner();
	GroupComponent = GetComponentByNameOrClass<UAIGroupComponent>(Owner);
	TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(Owner);
	if (UAITargetsComponent* Targets = TargetsComponent.Get())
	{
		Targets->OnTargetChanged.AddUniqueDynamic(this, &UAICircleSectorComponent::TargetChanged);
	}
}

float UAICircleSectorComponent::BearingOf(const FVector& Origin, const FVector& Point)
{
	// Atan2 gives -180 to 180 degrees, so a negative result is moved up by one turn: a point
	// straight along -Y from the origin gives -90 and becomes 270.
	float Bearing = FMath::RadiansToDegrees(float(FMath::Atan2(Point.Y - Origin.Y, Point.X - Origin.X)));
	if (Bearing < 0.f)
	{
		Bearing += 360.f;
	}
	return Bearing;
}

bool UAICircleSectorComponent::IsBearingInSector(const FCircleSector& Sector, float Bearing)
{
	if (Sector.MinYaw <= Sector.MaxYaw)
	{
		return Sector.MinYaw <= Bearing && Bearing <= Sector.MaxYaw;
	}
	// A minimum above the maximum means the sector runs across 0: for 350 to 10, bearing 355
	// passes the first test, 5 the second and 180 neither.
	return Bearing >= Sector.MinYaw || Bearing <= Sector.MaxYaw;
}

AActor* UAICircleSectorComponent::GetCurrentTarget() const
{
	const UAITargetsComponent* Targets = TargetsComponent.Get();
	return Targets ? Targets->GetTargetCharacter() : nullptr;
}

void UAICircleSectorComponent::SetCircleSector(FCircleSector InCircleSector, bool bFromLeaderOrSelf)
{
	UAIGroupComponent* Group = GroupComponent.Get();
	const AAIGroupLeader* Leader = Group ? Group->GetLeader() : nullptr;
	if (!bFromLeaderOrSelf && IsValid(Leader))
	{
		return;
	}
	if (InCircleSector == CircleSector || !GetCurrentTarget())
	{
		return;
	}
	// A valid leader can only have come from the group, so past this check Group is not null and
	// needs no test of its own.
	if (!IsValid(Leader) || !Leader->bUseCircleComponent)
	{
		return;
	}
	CircleSector = InCircleSector;
	Group->LockCircleSector(CircleSector);
}

bool UAICircleSectorComponent::IsInCorrectCircleSector() const
{
	using namespace AICircleSectorComponentPrivate;
	const AActor* Target = GetCurrentTarget();
	if (!Target || CircleSector == FullCircle)
	{
		return true;
	}
	const APawn* Pawn = OwnerController ? OwnerController->GetPawn() : nullptr;
	return IsBearingInSector(CircleSector, BearingOf(RootLocation(Target), RootLocation(Pawn)));
}

void UAICircleSectorComponent::ForceSectorOnCurrentPosition()
{
	using namespace AICircleSectorComponentPrivate;
	UAIGroupComponent* Group = GroupComponent.Get();
	if (CircleSector != FullCircle && Group)
	{
		Group->UnlockCircleSector(CircleSector);
	}
	const AActor* Target = GetCurrentTarget();
	const APawn* Pawn = OwnerController ? OwnerController->GetPawn() : nullptr;
	if (!Target || !Pawn)
	{
		return;
	}
	const FVector From = RootLocation(Target);
	const FVector To = RootLocation(Pawn);
	// Unwrapped, in (-180, 180].
	const float Bearing = FMath::RadiansToDegrees(float(FMath::Atan2(To.Y - From.Y, To.X - From.X)));
	const UAIComponent* AI = AIComponent.Get();
	const float Span = AI ? AI->AIParams.DesiredAngleSpanOnCircle : FAIProperties().DesiredAngleSpanOnCircle;
	const auto WrapOnce = [](float Angle)
	{
		if (Angle < 0.f)
		{
			return Angle + 360.f;
		}
		return Angle > 360.f ? Angle - 360.f : Angle;
	};
	// With a span of 60, a bearing of 10 gives -20 and 40, stored as 340 to 40, which
	// IsBearingInSector reads as crossing 0. One wrap is enough for spans up to 360, because the
	// bearing and half the span are then each at most 180 in size.
	CircleSector = FCircleSector(WrapOnce(Bearing - Span * 0.5f), WrapOnce(Bearing + Span * 0.5f));
	// This lock does not depend on the leader conditions that SetCircleSector checks.
	if (Group)
	{
		Group->LockCircleSector(CircleSector);
	}
	SetCircleSector(CircleSector, true);
}

void UAICircleSectorComponent::TargetChanged(APawn* PreviousTarget, APawn* /*CurrentTarget*/, APawn* /*ControlledPawn*/)
{
	const UAIComponent* AI = AIComponent.Get();
	// With coordination off, a change of target leaves the sector and its locks as they are.
	if (!AI || !AI->AIParams.bCoordinateSectorsWithLeader)
	{
		return;
	}
	UAIGroupComponent* Group = GroupComponent.Get();
	if (PreviousTarget && Group)
	{
		Group->UnlockCircleSector(CircleSector);
	}
	SetCircleSector(AICircleSectorComponentPrivate::FullCircle, true);
	if (Group)
	{
		Group->ReportTargetChangedToLeader();
	}
}
