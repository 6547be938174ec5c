#include "AI/ReferencePoints/ReferencePointOnMap.h"

#include "AI/BaseAIController.h"
#include "AI/ReferencePoints/ShootStyleData.h"
#include "AI/TargetPointComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

namespace ReferencePointOnMapPrivate
{
// The cone membership every cone test uses: the root's direction against the cone's axis, the
// comparison made in single precision with a little slack.
bool IsInCone(const FShootStyleData& Cone, const AActor& Target)
{
	const USceneComponent* Root = Target.GetRootComponent();
	FVector Direction = (Root ? Root->GetComponentLocation() : FVector::ZeroVector) - Cone.WorldConeRoot;
	if (Direction.SizeSquared() > 1e-8)
	{
		Direction.Normalize();
	}
	const float Dot = float(FVector::DotProduct(Direction, Cone.WorldConeRotation.Vector()));
	return Dot - Cone.CosConeAngle >= -0.005f;
}
}

AReferencePointOnMap::AReferencePointOnMap(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AReferencePointOnMap::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UpdateShootCones();
}

void AReferencePointOnMap::OnOccupied(APawn* Pawn)
{
	Occupant = Pawn;
	bOccupied = true;
}

void AReferencePointOnMap::OnReleased()
{
	Occupant = nullptr;
	bOccupied = false;
	bOccupantInPoint = false;
}

void AReferencePointOnMap::SetInPointState(APawn* /*Pawn*/, bool bInPoint)
{
	bOccupantInPoint = bInPoint;
}

void AReferencePointOnMap::UpdateShootCones()
{
	const USceneComponent* Root = GetRootComponent();
	const FVector Up = Root ? Root->GetUpVector() : FVector::UpVector;
	const FRotator Rotation = Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	for (FShootStyleData* Cone : ShootCones)
	{
		if (!Cone)
		{
			continue;
		}
		Cone->WorldConeRoot = GetActorLocation() + Cone->ConeRootPointOffset.RotateAngleAxis(Rotation.Yaw, Up);
		Cone->WorldConeRotation = FRotator(Rotation.Pitch + Cone->ShootingConeDirection.Pitch, Rotation.Yaw + Cone->ShootingConeDirection.Yaw,
			Rotation.Roll + Cone->ShootingConeDirection.Roll).GetNormalized();
		Cone->CosConeAngle = FMath::Cos(FMath::DegreesToRadians(Cone->ShootingConeAngle));
	}
}

bool AReferencePointOnMap::IsTargetInShootCone(const AActor* Target, bool bRequireLineOfSight) const
{
	if (!Target)
	{
		return false;
	}
	if (ShootCones.IsEmpty())
	{
		return true;
	}
	for (const FShootStyleData* Cone : ShootCones)
	{
		if (Cone && ReferencePointOnMapPrivate::IsInCone(*Cone, *Target) && (!bRequireLineOfSight || HasLineOfSightToTarget(Target, Cone->WorldConeRoot)))
		{
			return true;
		}
	}
	return false;
}

bool AReferencePointOnMap::HasLineOfSightToTarget(const AActor* Target, const FVector& Start) const
{
	UWorld* World = GetWorld();
	if (!Target || !World)
	{
		return false;
	}
	APawn* Holder = Occupant.Get();
	FVector AimLocation = FVector::ZeroVector;
	bool bHasAim = false;
	if (UTargetPointComponent* Points = Target->FindComponentByClass<UTargetPointComponent>(); Points && !Points->TargetPointsList.IsEmpty())
	{
		const UAIComponent* HolderAI = Holder ? Holder->FindComponentByClass<UAIComponent>() : nullptr;
		bHasAim = Points->GetTargetPointForActor(Holder, HolderAI ? HolderAI->AIParams.AIType : EAIType::Default, AimLocation);
	}
	if (!bHasAim)
	{
		const ABaseAIController* HolderController = Holder ? Cast<ABaseAIController>(Holder->GetController()) : nullptr;
		AimLocation = HolderController ? HolderController->GetAimTargetLocation(Target) : Target->GetTargetLocation(Holder);
	}
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Target);
	Params.AddIgnoredActor(Holder);
	return !World->LineTraceTestByChannel(Start, AimLocation, ECC_WorldStatic, Params);
}
